/*
 * Runs the table chat box. It composes a line from the box's text, takes in an optional whisper
 * prefix and sends the line as a chat frame. A flag limits Enter to one line per lock;
 * TimerChat_Timer clears that flag again. Chat_KeyPress records the text and caret before the box
 * applies a Backspace, and Chat_Change then replaces the edited text with the recorded text minus
 * the prefix. Tou_Click sets the prefix and the target seat bit, which ComposeBoxLine and the
 * emoticon sender read.
 */
#include "chat/ChatBox.h"

#include "chat/SysMessages.h"
#include "client/Client.h"
#include "connection/Senders.h"
#include "input/TableKeys.h"

namespace torvelle::chat {

namespace {

constexpr int KeyEnter = 13;
constexpr int KeyBackspace = 8;
constexpr int HistoryKeptLines = 100;

const QString Says = QStringLiteral("说道: ");

// False when the full send ring refused the frame.
bool send(Client& c, const wire::ChatOut& out)
{
    const auto frame = wire::EncodeChat(out);
    // When the encoder gives no frame, the line counts as sent; only a refusal by SendFrame
    // returns false.
    return !frame || connection::SendFrame(c, *frame);
}

// Enter with the lock open: the box's line, the lock for 800 ms. A line the
// full send ring refused stays in the box, the lock open.
void sendWithEnter(Client& c)
{
    auto& box = c.view.MainForm.Chat;
    const auto out = ComposeBoxLine(c, box.text());
    // An empty box, or one holding only the prefix, still takes the lock and is emptied; only a
    // refused frame leaves everything untouched.
    if (out && !send(c, *out))
        return;
    c.view.ChatReady = False;
    c.view.MainForm.TimerChat.setEnabled(true);
    box.setText(QString());
    if (out)
        c.chat.WhisperPrefix.clear();
}

void refuseTooFast(Client& c)
{
    auto& history = c.chat.Talk->Text1;
    history.AddItem(QStringLiteral("（发送消息太快！）"));
    // Scrolls the history so the refusal notice is the last visible line.
    history.setTopIndex(history.ListCount() - 1);
}

void pressEnter(Client& c)
{
    // Players in watch mode can neither send nor get the refusal notice.
    if (c.conn.WatchMode)
        return;
    if (c.view.ChatReady)
        sendWithEnter(c);
    else if (!c.view.MainForm.Chat.text().isEmpty())
        refuseTooFast(c);
}

// Backspace while a target is chosen: whether the caret stands at the end
// of the prefix or inside it, so that the deletion takes a prefix character.
void markPrefixEdit(Client& c)
{
    auto& chat = c.chat;
    const auto& box = c.view.MainForm.Chat;
    chat.PrefixEditText = box.text();
    const qsizetype at = box.text().indexOf(chat.WhisperPrefix);
    const int caret = box.selStart();
    // Example: with the prefix at index 0 and 10 characters long, a caret from 1 to 10 marks the
    // edit, while a caret at 0 or at 11 and beyond does not.
    chat.PrefixEditPending = at >= 0 && caret > at && caret <= at + chat.WhisperPrefix.size() ? True : False;
}

} // namespace

QString CutOnce(const QString& text, const QString& part)
{
    // An empty part is handled before indexOf, which would otherwise report a match at 0.
    const qsizetype at = part.isEmpty() ? -1 : text.indexOf(part);
    return at < 0 ? text : text.left(at) + text.mid(at + part.size());
}

wire::ChatOut OwnChat(const Client& c, int16_t kind)
{
    return {.seat = c.table.Players[0].SeatBit, .kind = kind, .ownName = c.table.Players[0].Name};
}

std::optional<wire::ChatOut> ComposeBoxLine(const Client& c, const QString& text)
{
    const auto& chat = c.chat;
    // Both sides are trimmed, so a box holding only the prefix plus blanks sends nothing.
    if (text.isEmpty() || text.trimmed() == chat.WhisperPrefix.trimmed())
        return std::nullopt;
    const QString& own = c.dispatch.Users[0].NickName;
    wire::ChatOut out = OwnChat(c, wire::ChatKindLine);
    if (!chat.WhisperPrefix.isEmpty() && text.contains(chat.WhisperPrefix)) {
        out.whisperSeat = chat.WhisperSeat;
        // mid(1) drops the prefix's first character. The line reads nickname, then "对…说: ", then
        // the text with the prefix cut out wherever it stood.
        out.text = own + chat.WhisperPrefix.mid(1) + CutOnce(text, chat.WhisperPrefix);
    } else {
        out.text = own + Says + text;
    }
    return out;
}

void Chat_KeyPress(Client& c, int& keyAscii)
{
    if (!c.conn.HandRunning)
        return;
    c.platform.random.randomize();
    auto& history = c.chat.Talk->Text1;
    // Past 100 lines the whole history is wiped, not trimmed.
    if (history.ListCount() > HistoryKeptLines)
        history.Clear();
    if (keyAscii == KeyEnter)
        pressEnter(c);
    if (!c.chat.WhisperPrefix.isEmpty() && keyAscii == KeyBackspace)
        markPrefixEdit(c);
}

void Chat_Change(Client& c)
{
    auto& chat = c.chat;
    if (!chat.PrefixEditPending)
        return;
    // The flag is cleared before setText, so a later Chat_Change finds nothing pending.
    chat.PrefixEditPending = False;
    // The text is rebuilt from the text as it was before the Backspace, so the single deleted
    // character is discarded along with the whole prefix.
    const QString kept = CutOnce(chat.PrefixEditText, chat.WhisperPrefix);
    chat.WhisperPrefix.clear();
    chat.WhisperSeat = 0;
    chat.WhisperKeptText.clear();
    auto& box = c.view.MainForm.Chat;
    box.setText(kept);
    box.setSelStart(int(kept.size()));
}

void TimerChat_Timer(Client& c)
{
    // The timer is one-shot: it switches itself off and opens the lock.
    c.view.MainForm.TimerChat.setEnabled(false);
    c.view.ChatReady = True;
}

void SendChatLine(Client& c)
{
    if (!c.conn.HandRunning)
        return;
    auto& box = c.view.MainForm.Chat;
    const auto out = ComposeBoxLine(c, box.text());
    if (!out || !send(c, *out))
        return;
    // WhisperSeat is kept, but it is only read while a prefix stands, so clearing the prefix ends
    // the whisper.
    c.chat.WhisperPrefix.clear();
    box.setText(QString());
}

void Tou_Click(Client& c, int seat)
{
    // Only the two neighbour seats can be whisper targets.
    if (!c.conn.HandRunning || (seat != 1 && seat != 2))
        return;
    const QString& nick = c.dispatch.Users[std::size_t(seat)].NickName;
    if (nick.isEmpty())
        return;
    auto& chat = c.chat;
    auto& box = c.view.MainForm.Chat;
    // Any older prefix is cut first, so a second click replaces the target instead of stacking
    // prefixes.
    chat.WhisperKeptText = CutOnce(box.text(), chat.WhisperPrefix);
    chat.WhisperSeat = c.table.Players[std::size_t(seat)].SeatBit;
    chat.WhisperPrefix = QStringLiteral("你对") + nick + QStringLiteral("说: ");
    box.setText(chat.WhisperPrefix + chat.WhisperKeptText);
    box.setSelStart(int(box.text().size()));
    box.SetFocus();
}

void WireChatBox(Client& c)
{
    auto& f = c.view.MainForm;
    Client* cl = &c;
    f.Chat.onKeyPress = [cl](int& key) { Chat_KeyPress(*cl, key); };
    f.Chat.onChange = [cl] { Chat_Change(*cl); };
    f.TimerChat.onTimer = [cl] { TimerChat_Timer(*cl); };
    f.Tou.onClick = [cl](int i) { Tou_Click(*cl, i); };
}

} // namespace torvelle::chat
