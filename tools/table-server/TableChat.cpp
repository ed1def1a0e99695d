/*
 * Checks the client's chat frames and echoes them back, and makes the robots' chat. relay is
 * static and only filters. It needs a chat frame of this session's token from seat 0 or the
 * client's bit. Its kind and number must match the raw words, and any kind other than 0 must name
 * the client as sender. The copy goes back with the client's seat bit. robotTurn uses the table's
 * own chat generator to decide whether a robot speaks, and then whether it says a line, whispers
 * one to the client or uses a quick phrase. The quick phrases are the chat.ini lists that
 * ChatCommandLine loads.
 */
#include "TableChat.h"

#include "wire/IniFile.h"
#include "wire/NumberText.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace tableserver {

namespace {

constexpr int kChatNameAt = 217;
// Kind 3 lines carry a number from 1 to this.
constexpr int kMaxEmoticon = 18;

// What robots say and whisper when they do not use a quick phrase.
const QStringList kLines{QStringLiteral("这把牌不错"), QStringLiteral("该我了"), QStringLiteral("大家好运"),
                         QStringLiteral("稍等一下")};

// Draws 0 to n - 1 by modulo, so n must be positive.
int draw(std::mt19937_64& rng, int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); }

// The section's num value, clamped to 0 to 32767, gives how many keys 1 to num are read. When it
// yields no number, the list is empty.
QStringList phraseList(const torvelle::IniFile& ini, const QString& section)
{
    const torvelle::IniSection keys = ini.GetIniSection(section);
    const auto n = torvelle::RoundToRange(torvelle::LeadingNumber(keys.value(QStringLiteral("num"))), 0, 32767);
    QStringList out;
    for (int i = 1; n && i <= *n; ++i)
        out << keys.value(QString::number(i));
    return out;
}

bool validKind(const wire::ChatLine& line)
{
    if (line.kind < 0 || line.kind > 3)
        return false;
    // Kinds 0 to 3 pass; kind 3 also needs its number in range.
    return line.kind != 3 || (line.number >= 1 && line.number <= kMaxEmoticon);
}

Frame chatFrame(const ChatSeat& robot, int kind, int number, const QString& text)
{
    // Kind 0 lines carry no sender name; the others carry the robot's account.
    return wire::EncodeChatLine(
        {.kind = kind, .number = number, .text = text, .senderName = kind ? robot.account : QString(), .seatBit = robot.bit});
}

} // namespace

void loadChatPhrases(const QString& path, ChatOptions& options)
{
    torvelle::IniFile ini;
    ini.setINIFileName(path);
    options.phrases1 = phraseList(ini, QStringLiteral("Phrase1"));
    options.phrases2 = phraseList(ini, QStringLiteral("Phrase2"));
}

// The seed is mixed with a constant, so the chat's draws differ from those of a generator seeded
// with the plain seed.
TableChat::TableChat(ChatOptions options, std::uint64_t seed) : options_(std::move(options)), rng_(seed ^ 0xC4A7u) {}

std::optional<Frame> TableChat::relay(const Frame& f, const Token& token, const ChatSeat& client)
{
    // The seat byte may be 0 before the client has learned its bit.
    if (!isType(f, MsgType::Chat) || f.token() != token || (f.seat() != 0 && f.seat() != client.bit))
        return std::nullopt;
    const wire::ChatLine line = wire::DecodeChatLine(f);
    // The decoded kind and number must equal raw words 0 and 3.
    if (f.word(0) != line.kind || f.word(3) != line.number || !validKind(line))
        return std::nullopt;
    if (line.kind != 0 && line.senderName != client.account)
        return std::nullopt;
    // The copy keeps every byte as sent except the seat byte.
    Frame back = f;
    back[torvelle::frameoff::Seat] = client.bit;
    return back;
}

std::optional<Frame> TableChat::robotTurn(const ChatSeat& robot, const ChatSeat& client)
{
    // With everyTurns at 0 or below the robot never speaks. With 4, one draw in four passes.
    if (options_.everyTurns <= 0 || draw(rng_, options_.everyTurns) != 0)
        return std::nullopt;
    const bool phrases = !options_.phrases1.isEmpty() || !options_.phrases2.isEmpty();
    // Without any phrases only choices 0 (a line) and 1 (a whisper) exist.
    const int choice = draw(rng_, phrases ? 3 : 2);
    const QString said = kLines[draw(rng_, int(kLines.size()))];
    if (choice == 0)
        return chatFrame(robot, 0, 0, robot.account + QStringLiteral("说道: ") + said);
    if (choice == 1) {
        Frame f = chatFrame(robot, 0, 0, robot.account + QStringLiteral("对") + client.account + QStringLiteral("说: ") + said);
        // Word 1 carries the client's seat bit, which makes the line the whisper.
        f.setWord(1, client.bit);
        return f;
    }
    return phrase(robot);
}

Frame TableChat::phrase(const ChatSeat& robot)
{
    // The second list is used when the first is empty; otherwise it is used on half the draws,
    // provided it has phrases.
    const bool second = options_.phrases1.isEmpty() || (!options_.phrases2.isEmpty() && draw(rng_, 2) == 1);
    const QStringList& list = second ? options_.phrases2 : options_.phrases1;
    // Phrase numbers are 1-based, like the ini keys.
    const int n = 1 + draw(rng_, int(list.size()));
    Frame f = chatFrame(robot, second ? 2 : 1, n, robot.account + QStringLiteral("说道: ") + list[n - 1]);
    // Phrases from the second list are marked in word 2.
    if (second)
        f.setWord(2, wire::ChatListTwoMark);
    return f;
}

ChatCommandLine::ChatCommandLine(QCommandLineParser& parser)
    : every_(QStringLiteral("chat"), QStringLiteral("Each robot chats on about one turn in N (0 never, the default)."),
             QStringLiteral("N"), QStringLiteral("0")),
      ini_(QStringLiteral("chat-ini"), QStringLiteral("The quick phrases the robots use (a chat.ini file)."),
           QStringLiteral("file"))
{
    parser.addOptions({every_, ini_});
}

void ChatCommandLine::apply(const QCommandLineParser& parser, ChatOptions& options) const
{
    // A negative N counts as 0.
    options.everyTurns = qMax(0, parser.value(every_).toInt());
    if (!parser.isSet(ini_))
        return;
    const QString path = parser.value(ini_);
    // An unreadable file is reported, and loading still goes ahead.
    if (!QFileInfo(path).isReadable())
        std::fprintf(stderr, "table-server: cannot read %s: the robots use no phrases\n", qPrintable(path));
    loadChatPhrases(path, options);
}

} // namespace tableserver
