// Watchers of the stand-in server's table, over loopback links.
#include "TableServer.h"
#include "Watchers.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

#include <cstring>
#include <functional>
#include <memory>

using namespace tableserver;

namespace {

// Builds a login frame with type 18 at byte 3, the account copied from byte 16 and a two-byte
// password at byte 32, so the account must fit in the 16 bytes before the password.
Frame loginFrame(const char* account)
{
    Frame f{};
    f[3] = 18;
    f[14] = 1;
    std::memcpy(&f[16], account, std::strlen(account));
    std::memcpy(&f[32], "pw", 2);
    return f;
}

// Copies all kFrameSize bytes of the frame, ready to be written to a socket.
QByteArray bytes(const Frame& f) { return QByteArray(reinterpret_cast<const char*>(f.data()), kFrameSize); }

// A link to the server that keeps every whole frame it receives.
struct Link {
    QTcpSocket socket;
    // Bytes that have arrived but do not yet make up a whole frame.
    QByteArray pending;
    std::vector<Frame> frames;
    std::vector<int> types() const
    {
        std::vector<int> t;
        for (const Frame& f : frames)
            t.push_back(f.type());
        return t;
    }
    // Appends everything readable, then cuts whole frames off the front; a partial tail stays in
    // `pending` until the next read completes it.
    void take()
    {
        pending += socket.readAll();
        while (pending.size() >= kFrameSize) {
            Frame f;
            std::memcpy(f.data(), pending.constData(), kFrameSize);
            frames.push_back(f);
            pending.remove(0, kFrameSize);
        }
    }
};

class Watching : public ::testing::Test {
protected:
    // The table's deferred jobs wait here and run only when a test steps them with runOne.
    ManualScheduler scheduler;
    std::unique_ptr<TableServer> server;
    QEventLoop loop;

    // Port 0 lets the system choose a free port, which `login` later reads back through
    // server->port().
    void start(int watchers)
    {
        server = std::make_unique<TableServer>(GameOptions{.seed = 5, .robotDelayMs = 0, .startDelayMs = 0,
                                                           .watchers = watchers},
                                               scheduler);
        ASSERT_TRUE(server->listen(0));
    }
    // Pumps events in waits of up to 20 ms until `done` holds or the 10-second guard expires;
    // `done` is checked once more at the end, so a success on the last pass still counts.
    bool waitFor(const std::function<bool()>& done)
    {
        QTimer guard;  // a guard, not a pause
        guard.setSingleShot(true);
        guard.start(10000);
        while (!done() && guard.isActive())
            loop.processEvents(QEventLoop::WaitForMoreEvents, 20);
        return done();
    }
    void login(Link& l, const char* account, std::size_t frames)
    {
        l.socket.connectToHost(QHostAddress::LocalHost, server->port());
        ASSERT_TRUE(waitFor([&] { return l.socket.state() == QAbstractSocket::ConnectedState; }));
        // Each readyRead moves the arrived bytes into whole frames in `l.frames`, which the wait
        // below counts.
        QObject::connect(&l.socket, &QTcpSocket::readyRead, [&l] { l.take(); });
        l.socket.write(bytes(loginFrame(account)));
        ASSERT_TRUE(waitFor([&] { return l.frames.size() >= frames; }));
    }
    // Runs the table's deferred jobs until `done` or none is left.
    void runUntil(const std::function<bool()>& done)
    {
        // Runs at most 1000 jobs, processing events after each one so the sockets deliver whatever
        // that job sent.
        for (int i = 0; i < 1000 && !done() && scheduler.runOne(); ++i)
            loop.processEvents();
    }
};

TEST(WatchersCopy, WatchersSeeTheTablesFramesWithTheTilesInHandsHidden)
{
    // Every type below 100 is tried, each with words 0 and 3 set, so both the types that are
    // copied and the types that are dropped are checked.
    for (int type = 0; type < 100; ++type) {
        Frame f{};
        f[3] = static_cast<std::uint8_t>(type);
        f.setWord(0, 0x11);
        f.setWord(3, 0x27);
        const auto copy = Watchers::watchersCopy(f);
        // Only these 15 types are copied for watchers.
        const bool seen = type == 16 || type == 4 || type == 1 || type == 5 || type == 2 || type == 7 || type == 15
                       || type == 9 || type == 17 || type == 23 || type == 21 || type == 12 || type == 13
                       || type == 19 || type == 93;
        ASSERT_EQ(copy.has_value(), seen) << type;
        if (!copy)
            continue;
        // Of the copied types, only 1 and 5 have words 0 and 3 zeroed; the others keep 0x11 and
        // 0x27.
        const bool hidden = type == 1 || type == 5;
        EXPECT_EQ(copy->word(0), hidden ? 0 : 0x11) << type;
        EXPECT_EQ(copy->word(3), hidden ? 0 : 0x27) << type;
    }
}

TEST_F(Watching, AWatcherGetsTheSeatsThenFollowsTheHandAsThePlayerPlaysOn)
{
    start(2);
    Link alice, wendy, xavier;
    login(alice, "alice", 10);
    // Two watchers were asked for, so with only the player in, running every queued job still
    // starts no hand.
    runUntil([] { return false; });
    EXPECT_EQ(server->game().handsStarted(), 0);   // held for the watchers

    login(wendy, "wendy", 4);
    // A watcher's login reply is type 18 followed by one type-20 frame per seat; the seat frames
    // carry seat bit 1 << s at byte 6 and user ids 1000, 1001 and 1002.
    EXPECT_EQ(wendy.types(), (std::vector<int>{18, 20, 20, 20}));
    for (int s = 0; s < 3; ++s) {
        const Frame& f = wendy.frames[static_cast<std::size_t>(1 + s)];
        EXPECT_EQ(f[6], 1 << s);
        const auto record = torvelle::wire::DecodeUserFrame(f).record;
        EXPECT_EQ(record.UserId, 1000 + s);
        // A watcher's seat frames carry a token different from the game's.
        EXPECT_NE(f.token(), server->game().token());
    }
    runUntil([] { return false; });
    EXPECT_EQ(server->game().handsStarted(), 0);

    // The second watcher completes the count, so the jobs now start the hand and run until the
    // table waits for a turn.
    login(xavier, "xavier", 4);
    runUntil([&] { return server->game().phase() == Phase::AwaitTurn; });
    ASSERT_EQ(server->game().handsStarted(), 1);
    // The four login frames plus at least 13 more from the hand.
    ASSERT_TRUE(waitFor([&] { return wendy.frames.size() >= 4 + 13; }));
    EXPECT_EQ(alice.socket.state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(wendy.socket.state(), QAbstractSocket::ConnectedState);
    int deals = 0;
    for (const Frame& f : wendy.frames) {
        EXPECT_NE(f.type(), 6);
        EXPECT_NE(f.type(), 3);
        // Every deal frame a watcher sees (type 1 or 5) has its first four words zeroed, and at
        // least nine of them arrive.
        if (f.type() == 1 || f.type() == 5) {
            ++deals;
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(f.word(i), 0);
        }
    }
    EXPECT_GE(deals, 9);

    // A watcher's own frames change nothing at the table.
    Frame discard{};
    // A type-2 frame with byte 6 set to 1, sent from a watcher's link.
    discard[3] = 2;
    discard[6] = 1;
    const int rejected = server->game().rejectedFrames();
    wendy.socket.write(bytes(discard));
    ASSERT_TRUE(waitFor([&] { return server->watchers().ignoredFrames() == 1; }));
    // The watchers count the frame as ignored, and the game's rejected count is unchanged, so the
    // frame never reached the table.
    EXPECT_EQ(server->game().rejectedFrames(), rejected);

    // Joining in the middle of the hand brings the snapshot, hidden tiles 0.
    Link yvonne;
    // A watcher joining mid-hand gets the seats and then one type-40 snapshot per seat.
    login(yvonne, "yvonne", 7);
    EXPECT_EQ(yvonne.types(), (std::vector<int>{18, 20, 20, 20, 40, 40, 40}));
    for (int s = 0; s < 3; ++s) {
        const Frame& f = yvonne.frames[static_cast<std::size_t>(4 + s)];
        int concealed = 0;
        for (int i = 0; i < 24; ++i)
            if ((f[16 + 2 * i] >> 4) == 1) {
                ++concealed;
                EXPECT_EQ(f[17 + 2 * i], 0);
            }
        EXPECT_EQ(concealed, static_cast<int>(server->game().seat(s).concealed.size())) << s;
    }
    EXPECT_EQ(server->watchers().count(), 3);

    // A watcher that goes leaves the others and the table as they were.
    xavier.socket.disconnectFromHost();
    // One watcher leaving drops the count from 3 to 2 while the player's link stays connected.
    ASSERT_TRUE(waitFor([&] { return server->watchers().count() == 2; }));
    EXPECT_TRUE(server->game().clientConnected());
}

} // namespace
