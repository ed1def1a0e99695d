// The 50 ms tick: frames out and in, the login attempts, the blink and the
// link watch, and a failing step contained.
#include "startup_fixture.h"

#include "connection/Senders.h"
#include "platform/Faults.h"
#include "support/ExpectFaults.h"
#include "support/PlainPng.h"
#include "wire/ClientMessages.h"

#include <stdexcept>

using namespace torvelle;
using namespace torvelle::testing;
using namespace torvelle::connection;

namespace {

// Runs a started client on the fake world's clock. Dispatch is seen through SessionBytes, which
// takes each handled frame's token.
class TickTest : public StartTest {
protected:
    // Started, connected and logged in: the login frame is on the wire.
    void startLoggedIn()
    {
        ASSERT_FALSE(start());
        // Accepting the connect lets the next login attempt send. 200 ms covers it, and the one
        // write is the login frame.
        w.socket().accept();
        ASSERT_FALSE(run(200));
        ASSERT_EQ(w.socket().sent().size(), 1);
        w.socket().clearSent();
        w.hall().clearOutgoing();
    }
    // A received frame whose token bytes name its type: the dispatcher
    // adopts the token of every frame it handles, so the token shows which
    // frame was dispatched last.
    static QByteArray marked(int type, int seat = 0)
    {
        // The token bytes at 260 begin with the type, so SessionBytes[0] names the last frame
        // dispatched.
        return F({.type = type, .seat = seat, .body = {{260, type}}}).toByteArray();
    }
    // Dispatched frame types with the time of their dispatch, seen tick by
    // tick through the adopted token.
    QList<std::pair<int, int64_t>> dispatched;
    // Steps the world one 50 ms tick at a time and records SessionBytes[0] with the time whenever
    // it changes. Two same-type frames in a row would show as one.
    bool runRecording(int ms)
    {
        for (int t = 0; t < ms; t += 50) {
            const auto before = conn.SessionBytes;
            if (run(50))
                return true;
            if (conn.SessionBytes != before)
                dispatched.append({conn.SessionBytes[0], w.clock().monotonicMs()});
        }
        return false;
    }
};

} // namespace

TEST_F(TickTest, LoginAttemptsPostToTheHallUntilConnectedThenSendTheLoginOnce)
{
    ASSERT_FALSE(start());
    // Set so the login frame's bytes 260..261 can be checked to carry them.
    conn.SessionBytes = {0xAB, 0xCD};
    w.hall().clearOutgoing();
    ASSERT_FALSE(run(200 * 3));
    // One 0x16 post per 200 ms login attempt while unconnected, and nothing is written.
    EXPECT_EQ(hallMessages(), (QList<uint32_t>{0x16, 0x16, 0x16}));
    EXPECT_TRUE(w.socket().sent().isEmpty());
    w.socket().accept();
    ASSERT_FALSE(run(200 * 3));
    ASSERT_EQ(w.socket().sent().size(), 1);
    MsgFrame sent = MsgFrame::fromByteArray(w.socket().sent()[0]);
    EXPECT_EQ(sent.type(), 18);
    EXPECT_EQ(slice(sent, 260, 2), bytesOf({0xAB, 0xCD}));
    EXPECT_TRUE(conn.LoginPending);
    EXPECT_TRUE(conn.SoftTimers[LinkWatchJob].Flag);
    EXPECT_FALSE(conn.SoftTimers[LoginJob].Flag);
    // One more post comes after the accept, with the attempt that sends. Then the login job is
    // disarmed and the link watch armed.
    EXPECT_EQ(hallMessages().count(0x16), 4);
}

TEST_F(TickTest, QueuedFramesLeaveOnePerTick)
{
    startLoggedIn();
    MsgHead a{.type = 2}, b{.type = 7};
    SendFrame(c, wire::EncodeHead(a));
    SendFrame(c, wire::EncodeHead(b));
    // One tick lets one frame out.
    ASSERT_FALSE(run(50));
    EXPECT_EQ(w.socket().sent().size(), 1);
    ASSERT_FALSE(run(50));
    ASSERT_EQ(w.socket().sent().size(), 2);
    EXPECT_EQ(MsgFrame::fromByteArray(w.socket().sent()[1]).type(), 7);
}

TEST_F(TickTest, FrameQueuedWhileConnectingLeavesAfterTheConnection)
{
    ASSERT_FALSE(start());
    MsgHead early{.type = 24};
    SendFrame(c, wire::EncodeHead(early));
    ASSERT_FALSE(run(50));
    // While connecting, the send job is not armed, so the early frame waits in the ring.
    EXPECT_FALSE(conn.SoftTimers[SendJob].Flag);
    w.socket().accept();
    ASSERT_FALSE(run(400));   // the login goes out directly, not through the ring
    w.socket().clearSent();
    MsgHead late{.type = 2};
    SendFrame(c, wire::EncodeHead(late));
    ASSERT_FALSE(run(100));
    // Two ticks let two frames out, the early one first.
    ASSERT_EQ(w.socket().sent().size(), 2);
    EXPECT_EQ(MsgFrame::fromByteArray(w.socket().sent()[0]).type(), 24);
    EXPECT_EQ(MsgFrame::fromByteArray(w.socket().sent()[1]).type(), 2);
}

TEST_F(TickTest, ReceivedBurstIsDispatchedOnePerTick)
{
    startLoggedIn();
    QByteArray burst;
    for (int t : {31, 32, 33, 34})
        burst += marked(t);
    // Four 272-byte frames make 1088 bytes. Cutting to 1000 leaves three whole frames (816) and
    // 184 bytes of the fourth.
    burst.truncate(1000);
    const int64_t t0 = w.clock().monotonicMs();
    w.socket().deliver(burst);
    ASSERT_FALSE(runRecording(300));
    ASSERT_EQ(dispatched.size(), 3);
    // Dispatch starts two ticks after delivery and then goes one frame per 50 ms tick.
    EXPECT_EQ(dispatched[0], std::make_pair(31, t0 + 100));
    EXPECT_EQ(dispatched[1], std::make_pair(32, t0 + 150));
    EXPECT_EQ(dispatched[2], std::make_pair(33, t0 + 200));
    EXPECT_FALSE(conn.RecvPending);
    // The partial fourth frame stays waiting, and RecvPending is off because no whole frame
    // remains.
    EXPECT_EQ(conn.RecvRing.waiting(), 184);
}

TEST_F(TickTest, HeldDepartureBlocksTheRingAndStartsTheKeepAlive)
{
    startLoggedIn();
    // The own seat bit is 2. The departure frame names seat 4, another player's.
    c.table.Players[0].SeatBit = 2;
    conn.Hold21 = True;
    w.socket().deliver(marked(21, 4) + marked(5));
    ASSERT_FALSE(runRecording(500));
    // The held departure also blocks the frame behind it, and the keep-alive timer runs meanwhile.
    EXPECT_TRUE(dispatched.isEmpty());
    EXPECT_TRUE(conn.TimerKeepAlive.enabled());
    conn.Hold21 = False;
    ASSERT_FALSE(runRecording(150));
    // Once released, both frames are dispatched in order.
    ASSERT_EQ(dispatched.size(), 2);
    EXPECT_EQ(dispatched[0].first, 21);
    EXPECT_EQ(dispatched[1].first, 5);
}

TEST_F(TickTest, HeldPluginFramesAreKeptInsteadOfSent)
{
    startLoggedIn();
    conn.Hold81 = True;
    conn.Hold182 = True;
    MsgFrame first = F({.type = 45, .w = {0x0408}});
    MsgFrame second = F({.type = 45, .w = {0x040F}});
    MsgFrame third = F({.type = 45, .w = {0x0C17}});
    for (MsgFrame* f : {&first, &second, &third})
        SendFrame(c, *f);
    ASSERT_FALSE(run(200));
    // 0x0408 and 0x0C17 are each the first of their range and are kept. 0x040F comes second in the
    // first range and is the only write.
    EXPECT_EQ(conn.HoldFrame1, first);
    EXPECT_EQ(conn.HoldFrame2, third);
    ASSERT_EQ(w.socket().sent().size(), 1);
    EXPECT_EQ(MsgFrame::fromByteArray(w.socket().sent()[0]), second);
}

TEST_F(TickTest, FailureInsideTheDispatcherIsContained)
{
    startLoggedIn();
    int calls = 0;
    // The handler throws on its first call, which is for frame 72.
    c.tableEvents.matchFrame.listen([&](const MatchFrameReceived&) {
        if (++calls == 1)
            throw std::runtime_error("handler failed");
    });
    w.socket().deliver(F({.type = 72}).toByteArray() + F({.type = 73}).toByteArray());
    {
        test::ExpectFaults expect(1);
        ASSERT_FALSE(run(100));
    }
    EXPECT_EQ(LastFault(), QStringLiteral("torvelle.table message 72: handler failed"));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(conn.TimerBong.enabled());
    // Frame 72's 272 bytes are consumed despite the throw, and the tick keeps running with one
    // frame of backlog.
    EXPECT_EQ(conn.RecvRing.readPos(), 272);
    EXPECT_EQ(conn.SoftTimers[RecvJob].Count, 1);   // the backlog is still served
    ASSERT_FALSE(run(50));
    // The next tick dispatches 73.
    EXPECT_EQ(calls, 2);
}

TEST_F(TickTest, BlinkOfTheLastDiscardAndTheChatButton)
{
    // Resource ids 103 and 104 are the two pictures the chat button alternates between.
    w.pictures().put(101 + 2, PlainPng({4, 4}, Qt::red));     // AnNiuResId(2)
    w.pictures().put(101 + 3, PlainPng({4, 4}, Qt::green));   // AnNiuResId(3)
    startLoggedIn();
    if (!mf().AnNiu.exists(1))
        mf().AnNiu.Load(1);
    auto& tile = mf().MJ_Image(0);
    tile.Visible = true;
    c.table.LastDiscardImg = 0;
    // Counts for the tile blink and the chat blink. Each sample below is read after a 400 ms run.
    c.play.BlinkLeft = 3;
    c.play.ChatBlink = 8;
    ArmJob(conn, BlinkJob);
    QList<bool> seen;
    QList<int> chat;
    for (int i = 0; i < 8; ++i) {
        ASSERT_FALSE(run(400));
        seen.append(tile.Visible);
        chat.append(mf().AnNiu(1).picture().resourceId);
    }
    // The tile toggles from its visible start. Only the first four samples are checked.
    EXPECT_EQ(seen.mid(0, 4), (QList<bool>{false, true, false, true}));
    // The chat button alternates for six samples, then rests on 103.
    EXPECT_EQ(chat, (QList<int>{103, 104, 103, 104, 103, 104, 103, 103}));
}

TEST_F(TickTest, LinkWatch)
{
    startLoggedIn();
    w.socket().peerClose();
    ASSERT_FALSE(run(200));   // hall there, no reconnection: keeps running
    EXPECT_TRUE(conn.SoftTimers[LinkWatchJob].Flag);

    int reconnectWindows = 0;
    c.events.reconnectNeeded.listen([&](const connection::ReconnectNeeded&) { ++reconnectWindows; });
    // With reconnection allowed and a hand running, one reconnect event is raised, the hand flag
    // cleared and the link watch disarmed.
    conn.g_bCanRecon = True;
    conn.HandRunning = True;
    ASSERT_FALSE(run(50));
    EXPECT_EQ(reconnectWindows, 1);
    EXPECT_FALSE(conn.HandRunning);
    EXPECT_FALSE(conn.SoftTimers[LinkWatchJob].Flag);

    ArmJob(conn, LinkWatchJob);
    w.hall().setPresent(kHall, false);
    // With the watch re-armed and the hall gone, the next tick ends the program.
    EXPECT_TRUE(run(50));
}

TEST_F(TickTest, HeldOwnDepartureLeavesTheKeepAliveOff)
{
    startLoggedIn();
    c.table.Players[0].SeatBit = 2;
    conn.Hold21 = True;
    // Seat 2 matches the own seat bit, so the held departure is the client's own and the
    // keep-alive stays off.
    w.socket().deliver(marked(21, 2));
    ASSERT_FALSE(runRecording(500));
    EXPECT_TRUE(dispatched.isEmpty());
    EXPECT_FALSE(conn.TimerKeepAlive.enabled());
}
