/*
 * Turns a decoded chat frame into what this client shows. It first resolves the sender's seat
 * relative to this client and the sender's index by account name. By kind it then shows a
 * quick-phrase bubble with a voice clip, a seat emoticon or a history line; lines from other seats
 * set the blink counter. A player without a seat bit sees other seats' frames only as lines.
 * Plug-in frames are copied and handed to the running prop plug-in. AttachEmoticons binds the
 * three seat players to their surfaces and clears them when the emoticons-ended event fires.
 */
#include "chat/ChatReception.h"

#include "chat/ChatBox.h"
#include "chat/Emoticons.h"
#include "chat/HistoryWindow.h"
#include "chat/QuickPhrases.h"
#include "chat/SysMessages.h"
#include "play/SoundPlayer.h"
#include "props/PropBridge.h"
#include "client/Client.h"

namespace torvelle::chat {

namespace {

// This is the value given to ChatBlink for a line or emoticon from another seat.
constexpr int BlinkSteps = 8;

// The bubble's fade: opacity ceiling, steps in and out, hold.
constexpr int16_t BubbleAlpha = 210, BubbleFadeIn = 8, BubbleFadeOut = 4, BubbleHold = 2000;

bool validSeat(int s) { return s >= 0 && s < 3; }

// A received chat frame as this client sees it: the sender's seat relative
// to the own one (0 self, 1 left, 2 right), and the first seat whose name is
// the sender's account name (else 0).
struct SeenChat : connection::ReceivedChat {
    int rel = 0;
    int sender = 0;
};

SeenChat seenBy(const Client& c, const connection::ReceivedChat& chat)
{
    const auto& players = c.table.Players;
    SeenChat seen{chat};
    seen.rel = RelativeSeat(players[0].SeatBit, chat.seatBit);
    for (std::size_t i = 0; i < players.size(); ++i) {
        // The first seat whose name matches wins. When no name matches, sender stays 0, so the
        // frame is shown as coming from the own seat.
        if (players[i].Name == chat.senderName) {
            seen.sender = static_cast<int>(i);
            break;
        }
    }
    return seen;
}

// Quick phrase of list 1 or 2: bubble and voice when the table is shown and
// a hand has started. unseated: the variant of a player without a seat bit.
void showQuickPhrase(Client& c, const SeenChat& chat, bool unseated)
{
    const QString phrase = c.chat.huifu->phrase(chat.kind, chat.number);
    const bool shown = c.view.MainForm.WindowState == ui::StateNormal;
    // The bubble and the voice need a phrase, the normal window state and an active table; a
    // minimised or maximised window skips both.
    if (phrase.isEmpty() || !shown || !c.dispatch.TableActive)
        return;
    const int s = chat.sender;
    if (SpeakBox* box = ShowSpeakBox(c, s)) {
        if (unseated)
            c.view.MainForm.Chat.SetFocus();
        box->showMe(BubbleTable(c), s, phrase, BubbleAlpha, BubbleFadeIn, BubbleFadeOut, BubbleHold);
        if (unseated)
            box->Visible = true;
    }
    // The voice still plays when ShowSpeakBox gives no bubble.
    if (c.play.FuncSoundOn)
        play::PlayVoice(c, PhraseVoicePath(c, s, chat.kind, chat.number), s);
}

void showEmoticon(Client& c, const SeenChat& chat, bool unseated)
{
    const int s = chat.sender;
    // The player's own emoticon costs gold, so a notice is shown. A player without a seat bit gets
    // only that notice.
    if (s == 0) {
        QString text = QStringLiteral("您使用动态表情，消耗50金币!");
        AddSysMsg(c, text);
        if (unseated)
            return;
    }
    // The blink counter is set only when the emoticon was actually loaded and came from another
    // relative seat.
    if (ShowSeatEmoticon(c, s, chat.number) && chat.rel != 0)
        c.play.ChatBlink = BlinkSteps;
}

void showChatLine(Client& c, const SeenChat& chat)
{
    const auto& own = c.dispatch.Users[0];
    const QString line = FilterChat(OwnNameAsYou(ShownChatText(chat.text), own.TagText, own.NickName));
    ShowLine(c, line, ChatLineWidth);
    if (chat.rel != 0)
        c.play.ChatBlink = BlinkSteps;
}

bool isPhrase(int kind) { return kind == wire::ChatKindPhrase1 || kind == wire::ChatKindPhrase2; }

} // namespace

QString OwnNameAsYou(const QString& line, const QString& tag, const QString& nick)
{
    const QString you = QStringLiteral("你");
    QString out = line;
    // Every "[tag]nick" is replaced first, and then only the first bare nick. Example with tag T
    // and nick Ann: "[T]Ann说道: hi Ann" becomes "你说道: hi 你".
    out.replace(QStringLiteral("[") + tag + QStringLiteral("]") + nick, you, Qt::CaseSensitive);
    if (!out.startsWith(QStringLiteral("系统提示")) && !nick.isEmpty()) {
        const qsizetype at = out.indexOf(nick, 0, Qt::CaseSensitive);
        if (at >= 0)
            out.replace(at, nick.size(), you);
    }
    return out;
}

QString PhraseVoicePath(const Client& c, int s, int kind, int n)
{
    const auto& u = c.dispatch.Users[static_cast<std::size_t>(s)];
    return c.play.VoicePath + QStringLiteral("v") + u.VoiceLang + u.VoiceCode + QString::number(u.SexByte)
        + QString::number(u.VoiceKind) + (kind == wire::ChatKindPhrase1 ? QStringLiteral("0010") : QStringLiteral("0020"))
        + QString::number(n) + QStringLiteral(".wav");
}

void ShowReceivedChat(Client& c, const connection::ReceivedChat& received)
{
    const SeenChat chat = seenBy(c, received);
    // Both the sender index and the relative seat must fall in 0..2, or the frame is dropped.
    if (!validSeat(chat.sender) || !validSeat(chat.rel))
        return;
    const bool seated = c.table.Players[0].SeatBit != 0;
    // For an unseated player, a frame from another seat becomes a line whatever its kind; only
    // frames at relative seat 0 reach the branches below.
    if (!seated && chat.rel != 0)
        return showChatLine(c, chat);
    if (isPhrase(chat.kind)) {
        showQuickPhrase(c, chat, !seated);
        // Quick phrases also go into the history and the ticker as a line.
        showChatLine(c, chat);
    } else if (chat.kind == wire::ChatKindEmoticon) {
        showEmoticon(c, chat, !seated);
    } else {
        showChatLine(c, chat);
    }
}

void PassPluginChatFrame(Client& c, const MsgFrame& frame)
{
    // The plug-in gets a copy, so the event's frame stays as it was received.
    MsgFrame copy = frame;
    rewards::CallRunningProp(c, "Rec_MSG", [&](PropPlugin& p) { p.Rec_MSG(copy.bytes); });
}

QString ShownChatText(const QString& decoded)
{
    QString text = decoded;
    // U+FFFD, the replacement character left by decoding, is shown as '?'.
    text.replace(QChar(QChar::ReplacementCharacter), QLatin1Char('?'));
    return text;
}

void AttachEmoticons(Client& c)
{
    auto& surfaces = c.view.MainForm.ucAni_BBQS;
    for (int i = 0; i < 3; ++i)
        c.chat.Emoticons[static_cast<std::size_t>(i)].attach(surfaces.exists(i) ? &surfaces(i) : nullptr);
    c.tableEvents.emoticonsEnded.listen([&c](const EmoticonsEnded&) {
        for (auto& e : c.chat.Emoticons)
            e.setAnimatedGIF({});
    });
}

void WireChat(Client& c)
{
    c.events.chatReceived.listen([&c](const connection::ReceivedChat& chat) { ShowReceivedChat(c, chat); });
    c.events.pluginChat.listen([&c](const connection::PluginChatFrame& e) { PassPluginChatFrame(c, e.frame); });
    WireChatBox(c);
    WireChatLabel(c);
    WirePhraseButton(c);
    WireEmoticonButton(c);
}

} // namespace torvelle::chat
