// The stand-in server's chat: the client's frames checked and sent back to
// it unchanged, and the robots' own chat on their turns.
#include "Robot.h"
#include "TableGame.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstring>
#include <random>

using namespace tableserver;

namespace {

// Converts a message type to its type byte.
int T(MsgType t) { return torvelle::TypeByte(t); }

// A login frame: type at 3, byte 14 set to 1, account at 16 and a password at 32.
Frame login(const char* account)
{
    Frame f{};
    f[3] = static_cast<std::uint8_t>(T(MsgType::Login));
    f[14] = 1;
    std::memcpy(&f[16], account, std::strlen(account));
    std::memcpy(&f[32], "pw", 2);
    return f;
}

struct ChatTable : ::testing::Test {
    std::unique_ptr<ManualScheduler> jobs;
    std::vector<Frame> sent;
    std::unique_ptr<TableGame> game;

    // The old game is destroyed before the scheduler it was built on is replaced. Frames sent
    // during the login are cleared, so chats() sees only later traffic.
    void open(ChatOptions chat = {}, std::uint64_t seed = 7)
    {
        GameOptions o{.seed = seed, .robotDelayMs = 0, .startDelayMs = 0};
        o.chat = std::move(chat);
        game.reset();
        jobs = std::make_unique<ManualScheduler>();
        game = std::make_unique<TableGame>(o, *jobs, [this](const Frame& f) { sent.push_back(f); });
        game->onClientFrame(login("alice"));
        sent.clear();
    }
    // A chat frame of the client: kind, words, text, the account at 217.
    Frame chat(int kind, int number, const char* text, const char* account = "alice", int seat = 1)
    {
        Frame f{};
        f[3] = static_cast<std::uint8_t>(T(MsgType::Chat));
        f[6] = static_cast<std::uint8_t>(seat);
        f.setWord(0, kind);
        f.setWord(3, number);
        std::memcpy(&f[16], text, std::strlen(text));
        std::memcpy(&f[217], account, std::strlen(account));
        f.setToken(game->token());
        return f;
    }
    std::vector<Frame> chats() const
    {
        std::vector<Frame> out;
        for (const Frame& f : sent)
            if (isType(f, MsgType::Chat))
                out.push_back(f);
        return out;
    }
};

TEST_F(ChatTable, TheClientsLinesComeBackUnchanged)
{
    open();
    // A whisper sets word 1 to 4.
    Frame whisper = chat(0, 0, "hey");
    whisper.setWord(1, 4);
    Frame phrase = chat(2, 3, "x");
    phrase.setWord(2, 97);
    // An empty account with seat 0.
    Frame unseated = chat(0, 0, "early", "", 0);
    for (const Frame& f : {chat(0, 0, "hey"), whisper, phrase, chat(3, 5, ""), unseated}) {
        sent.clear();
        game->onClientFrame(f);
        ASSERT_EQ(sent.size(), 1u);
        Frame expected = f;
        // The echo always carries seat byte 1, even for the unseated frame. The first 260 bytes
        // must otherwise match the client's frame.
        expected[6] = 1;
        EXPECT_TRUE(std::equal(sent[0].bytes.begin(), sent[0].bytes.begin() + 260, expected.bytes.begin()));
        EXPECT_EQ(sent[0].token(), game->token());
    }
    EXPECT_EQ(game->rejectedFrames(), 0);
}

TEST_F(ChatTable, FramesTheClientMayNotSendAreCountedAndDropped)
{
    open();
    Frame badToken = chat(0, 0, "x");
    badToken.setToken({0, 0});
    Frame wrongList = chat(4, 0, "x");
    // Refused frames: the wrong seat, a zero token, kind 4, kind 3 with numbers 0 and 19, and the
    // accounts of other players. Each is counted once.
    const std::vector<Frame> bad{chat(0, 0, "x", "alice", 2), badToken, wrongList, chat(3, 0, ""), chat(3, 19, ""),
                                 chat(1, 1, "x", "bob"), chat(3, 2, "", "carol")};
    for (const Frame& f : bad)
        game->onClientFrame(f);
    EXPECT_TRUE(chats().empty());
    EXPECT_EQ(game->rejectedFrames(), int(bad.size()));

    // 2000 random chat-typed frames, half with the right token. The loop checks only that handling
    // them returns.
    std::mt19937 rng(3);
    for (int i = 0; i < 2000; ++i) {
        Frame f{};
        for (auto& b : f.bytes)
            b = static_cast<std::uint8_t>(rng());
        f[2] = 0;
        f[3] = static_cast<std::uint8_t>(T(MsgType::Chat));
        if (i % 2)
            f.setToken(game->token());
        game->onClientFrame(f);
    }
}

// Plays hands until the robots have taken some turns; the client throws
// what a robot would.
void playSome(ChatTable& t)
{
    // Up to 400 steps, stopping at HandOver. Each step runs one pending job. When no job is
    // pending, the client passes during claims and otherwise discards as a robot would.
    for (int step = 0; step < 400 && t.game->phase() != Phase::HandOver; ++step) {
        if (t.jobs->runOne())
            continue;
        Frame f{};
        if (t.game->phase() == Phase::AwaitClaims) {
            f[3] = static_cast<std::uint8_t>(T(MsgType::Claim));
            f.setWord(0, action::Pass);
        } else {
            f[3] = static_cast<std::uint8_t>(T(MsgType::Discard));
            f.setWord(3, 0x4000 | robotDiscard(t.game->seat(0).concealed));
        }
        f[6] = 1;
        // Copies b4 from the latest turn prompt whose low four seat bits are 1 into byte 7.
        for (auto it = t.sent.rbegin(); it != t.sent.rend(); ++it)
            if (isType(*it, MsgType::TurnPrompt) && (it->seat() & 15) == 1) {
                f[7] = it->b4();
                break;
            }
        f.setToken(t.game->token());
        t.game->onClientFrame(f);
    }
}

TEST_F(ChatTable, RobotsSpeakOnTheirTurnsAsTheSeedSays)
{
    // The empty second phrase in the first list must not break the robots' chat.
    ChatOptions options{.everyTurns = 1, .phrases1 = {"大家好", "", "再见"}, .phrases2 = {"你好", "慢点"}};
    open(options);
    playSome(*this);
    const std::vector<Frame> first = chats();
    ASSERT_GE(first.size(), 4u);
    std::set<int> kinds;
    for (const Frame& f : first) {
        SCOPED_TRACE(f.word(0));
        const wire::ChatLine line = wire::DecodeChatLine(f);
        const QString robot = f.seat() == 2 ? QStringLiteral("bob") : QStringLiteral("carol");
        ASSERT_TRUE(f.seat() == 2 || f.seat() == 4);
        kinds.insert(line.kind);
        EXPECT_TRUE(line.text.startsWith(robot));
        // Kind 0 lines carry no sender name.
        EXPECT_EQ(line.senderName, line.kind ? robot : QString());
        if (line.kind == 1 || line.kind == 2) {
            const QStringList& list = line.kind == 1 ? options.phrases1 : options.phrases2;
            ASSERT_TRUE(line.number >= 1 && line.number <= list.size());
            // Phrase numbers are 1-based, so number 1 gives the list's first entry.
            EXPECT_EQ(line.text, robot + QStringLiteral("说道: ") + list[line.number - 1]);
            EXPECT_EQ(f.word(2), line.kind == 2 ? 97 : 0);
        } else {
            // Word 1 is nonzero only on lines addressed to alice, and it is always 0 or 1.
            EXPECT_EQ(f.word(1) != 0, line.text.contains(QStringLiteral("对alice说: ")));
            EXPECT_EQ(f.word(1) == 0 || f.word(1) == 1, true);
        }
    }
    EXPECT_GE(kinds.size(), 2u);

    // The same seed, the same frames; none without --chat; no phrases without a file.
    sent.clear();
    // The same seed (7) must give exactly the same chat frames.
    open(options);
    playSome(*this);
    EXPECT_EQ(chats(), first);
    sent.clear();
    // Default options give no robot chat at all.
    open({});
    playSome(*this);
    EXPECT_TRUE(chats().empty());
    sent.clear();
    // With both lists empty, robots still chat, but only with kind 0.
    open({.everyTurns = 1, .phrases1 = {}, .phrases2 = {}});
    playSome(*this);
    ASSERT_FALSE(chats().empty());
    for (const Frame& f : chats())
        EXPECT_EQ(f.word(0), 0);
}

TEST(ChatPhrases, TheFileGivesBothListsAndAMissingOneNone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chat.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Phrase1 lists two entries and gets both. Phrase2 claims 99999 entries but has one, and ends
    // up empty.
    file.write("[Phrase1]\r\nnum=2\r\n1=a\r\n2=b\r\n[Phrase2]\r\nnum=99999\r\n1=c\r\n");
    file.close();
    ChatOptions o;
    loadChatPhrases(path, o);
    EXPECT_EQ(o.phrases1, (QStringList{"a", "b"}));
    EXPECT_TRUE(o.phrases2.isEmpty());
    // A missing file empties lists that an earlier load had filled.
    loadChatPhrases(dir.filePath(QStringLiteral("none.ini")), o);
    EXPECT_TRUE(o.phrases1.isEmpty());
}

} // namespace
