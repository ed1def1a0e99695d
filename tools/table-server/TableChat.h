#pragma once
// The table's chat: the client's chat frames checked and relayed back to it
// (robots hear nothing), and the robots' own chat on their turns
// (--chat N): a quick phrase of --chat-ini, a line, or a whisper to the
// client.
#include "Frames.h"

#include <QCommandLineOption>
#include <QStringList>

#include <optional>
#include <random>

class QCommandLineParser;

namespace tableserver {

struct ChatOptions {
    int everyTurns = 0;      // a robot speaks on about one turn in N; 0 never
    QStringList phrases1;    // the quick phrases of the two lists
    QStringList phrases2;
};

// The two phrase lists of a chat.ini file; none when it cannot be read.
void loadChatPhrases(const QString& path, ChatOptions& options);

// Who sits where, as the chat needs it.
struct ChatSeat {
    std::uint8_t bit = 0;
    QString account;   // also the nickname the table gives
};

class TableChat {
public:
    TableChat(ChatOptions options, std::uint64_t seed);

    // The client's frame as it comes back to it (its seat bit put in when it
    // sent 0); nothing when the frame is not a chat line the client may send.
    static std::optional<Frame> relay(const Frame& f, const Token& token, const ChatSeat& client);
    // The robot's chat on one of its turns, when it speaks.
    std::optional<Frame> robotTurn(const ChatSeat& robot, const ChatSeat& client);

private:
    Frame phrase(const ChatSeat& robot);
    ChatOptions options_;
    std::mt19937_64 rng_;
};

// The --chat and --chat-ini options of the command line.
class ChatCommandLine {
public:
    explicit ChatCommandLine(QCommandLineParser& parser);
    // An unreadable phrase file is reported and gives no phrases.
    void apply(const QCommandLineParser& parser, ChatOptions& options) const;

private:
    QCommandLineOption every_;
    QCommandLineOption ini_;
};

} // namespace tableserver
