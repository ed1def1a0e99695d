// The reconnect controller: the reconnect frame, the attempt schedule after
// a lost link, giving up, and the partial frame a loss leaves behind.
#include "startup_fixture.h"

#include "window/Reconnect.h"
#include "connection/Senders.h"
#include "platform/HallLink.h"
#include "view/TableControls.h"

using namespace torvelle;
using namespace torvelle::testing;
using connection::ReconnectWindow;

namespace {

class ReconnectTest : public StartTest {
protected:
    // A client logged in on the fake socket, with a table to come back to.
    void loggedIn()
    {
        // start() and run() return false while the program keeps going. The give-up test shows
        // run() turning true once the program ends.
        ASSERT_FALSE(start());
        w.socket().accept();
        ASSERT_FALSE(run(200));
        // These values feed the reconnect frame: SessionBytes go into bytes 260–261 and
        // ReconnectId into bytes 268–271. clearSent lets later checks see only new frames.
        conn.g_bCanRecon = True;
        conn.SessionBytes = {0x5A, 0xA5};
        c.dispatch.ReconnectId = {0x80, 0x01, 0x00, 0x00};
        w.socket().clearSent();
    }
    // The server drops the link; the next link watch loads the controller.
    void loseLink()
    {
        w.socket().peerClose();
        w.socket().setState(Socket::Closed);
        // 50 ms is enough for the link watch to notice the closed socket.
        ASSERT_FALSE(run(50));
        ASSERT_NE(ReconnectWindow(c), nullptr);
    }
    int connects() { return int(w.socket().connects().size()); }
    // Returns the first line of ticker list i, or an empty string when the list is empty.
    QString ticker(int i) { return mf().Sysmsg(i).ListCount() ? mf().Sysmsg(i).List(0) : QString(); }
};

TEST(ReconnectFrame, CarriesTokenAndIdAndKeepsEverythingElse)
{
    struct Case {
        std::array<uint8_t, 4> id;
    } cases[] = {{{0x80, 0x01, 0x00, 0x00}}, {{0xFF, 0xFF, 0xFF, 0x7F}}};
    for (const Case& k : cases) {
        fake::FakeWorld w;
        Client c{w.platform()};
        ASSERT_TRUE(connection::BuildLoginFrame(c, "alice", "secret"));
        c.conn.SessionBytes = {0x12, 0x34};
        c.dispatch.ReconnectId = k.id;
        // The copy is taken before MakeReconnectFrame rewrites LoginFrame in place. The reconnect
        // frame differs from it only in byte 3 (28), bytes 260–261 and bytes 268–271, which hold
        // the id bytes in stored order.
        const MsgFrame login = c.conn.LoginFrame;
        connection::MakeReconnectFrame(c, c.conn.LoginFrame);
        const MsgFrame& r = c.conn.LoginFrame;
        for (int i = 0; i < FrameSize; ++i) {
            const auto b = static_cast<std::size_t>(i);
            if (i == 3)
                EXPECT_EQ(r[b], 28);
            else if (i == 260 || i == 261)
                EXPECT_EQ(r[b], i == 260 ? 0x12 : 0x34);
            else if (i >= 268)
                EXPECT_EQ(r[b], k.id[b - 268]);
            else
                EXPECT_EQ(r[b], login[b]) << i;
        }
    }
}

TEST_F(ReconnectTest, AttemptsStartAfterFourSecondsAndEveryThreeAfter)
{
    loggedIn();
    const int before = connects();
    loseLink();
    auto* f = ReconnectWindow(c);
    EXPECT_FALSE(f->Visible);
    EXPECT_EQ(f->lbTime.caption(), QStringLiteral("1 秒后自动重连"));
    EXPECT_EQ(conn.HandRunning, False);
    EXPECT_FALSE(conn.SoftTimers[connection::LinkWatchJob].Flag);
    // Timeline from the loss at 0 ms: no attempt up to 3950. Attempt 1 comes at 4000, closing the
    // socket first, clearing ticker 1 and arming the login job. Attempt 2 comes at 7000.
    ASSERT_FALSE(run(1000));
    EXPECT_TRUE(f->TimerCount.enabled());
    EXPECT_FALSE(f->TimerReconnect.enabled());
    EXPECT_EQ(connects(), before);
    mf().Sysmsg(1).AddItem("old");
    const int closesBefore = w.socket().closes();
    ASSERT_FALSE(run(2950));
    EXPECT_EQ(connects(), before);
    ASSERT_FALSE(run(50));   // 4 s after the loss
    EXPECT_EQ(connects(), before + 1);
    EXPECT_EQ(w.socket().connects().back(), (std::pair<QString, int>{"127.0.0.1", 8000}));
    EXPECT_EQ(w.socket().closes(), closesBefore + 1);
    EXPECT_EQ(ticker(0), QStringLiteral("正在重新连接服务器..."));
    EXPECT_EQ(mf().Sysmsg(1).ListCount(), 0);
    EXPECT_TRUE(conn.SoftTimers[connection::LoginJob].Flag);
    EXPECT_EQ(f->ReconnectTries, 1);
    ASSERT_FALSE(run(3000));
    EXPECT_EQ(connects(), before + 2);

    // Connected: the login job sends the reconnect frame, the next attempt
    // tick unloads the controller.
    w.socket().accept();
    ASSERT_FALSE(run(200));
    const MsgFrame sent = MsgFrame::fromByteArray(w.socket().sent().last());
    EXPECT_EQ(sent.type(), 28);
    EXPECT_EQ(slice(sent, 260, 2), bytesOf({0x5A, 0xA5}));
    EXPECT_EQ(slice(sent, 268, 4), bytesOf({0x80, 0x01, 0, 0}));
    EXPECT_TRUE(conn.SoftTimers[connection::LinkWatchJob].Flag);
    ASSERT_FALSE(run(3000));
    EXPECT_EQ(ReconnectWindow(c), nullptr);
    EXPECT_EQ(connects(), before + 2);
}

TEST_F(ReconnectTest, AlreadyConnectedAtTheFirstAttemptUnloads)
{
    loggedIn();
    const int before = connects();
    loseLink();
    // Already connected at the 4000 ms tick, so the controller unloads without trying.
    w.socket().setState(Socket::Connected);
    ASSERT_FALSE(run(4000));
    EXPECT_EQ(ReconnectWindow(c), nullptr);
    EXPECT_EQ(connects(), before);
}

TEST_F(ReconnectTest, GivesUpAfter2001Attempts)
{
    loggedIn();
    loseLink();
    conn.TimerBong.setEnabled(false);   // only the controller runs
    const int before = connects();
    // Attempts come at 4000 + 3000·k ms. Up to 6,003,900 ms, k = 0…1999 gives 2000 attempts.
    // Attempt 2001 comes at 6,004,000. 3000 ms later the failure box shows, the hall gets
    // SysCommand and the program ends.
    ASSERT_FALSE(run(4000 + 2000 * 3000 - 100));
    EXPECT_EQ(connects(), before + 2000);
    ASSERT_FALSE(run(100));   // ≈ 6,004 s
    EXPECT_EQ(connects(), before + 2001);
    w.hall().clearOutgoing();
    ASSERT_FALSE(run(2900));
    EXPECT_TRUE(w.boxes().shown().isEmpty() || w.boxes().shown().last().text != QStringLiteral("重连失败，请检查您的网络！"));
    EXPECT_TRUE(run(100));    // ≈ 6,007 s
    ASSERT_FALSE(w.boxes().shown().isEmpty());
    EXPECT_EQ(w.boxes().shown().last().text, QStringLiteral("重连失败，请检查您的网络！"));
    EXPECT_TRUE(w.boxes().shown().last().title.isEmpty());
    EXPECT_TRUE(hallMessages().contains(hallmsg::SysCommand));
    EXPECT_EQ(connects(), before + 2001);
}

TEST_F(ReconnectTest, GivingUpShowsItsBoxOnceWhileTheBoxLetsEventsRun)
{
    loggedIn();
    loseLink();
    conn.TimerBong.setEnabled(false);
    ReconnectWindow(c)->ReconnectTries = int16_t(connection::MaxReconnectTries);
    // The real box runs the program's timers while it waits for the click.
    w.boxes().whileShown = [&](const fake::FakeMessageBoxes::Box&) {
        if (w.boxes().shown().size() == 1)
            w.advance(10000);
    };
    EXPECT_TRUE(run(7000));
    EXPECT_EQ(w.boxes().texts(), QStringList{QStringLiteral("重连失败，请检查您的网络！")});
}

TEST_F(ReconnectTest, OtherConnectionModesOnlyCloseTheSocket)
{
    loggedIn();
    conn.Args.ProxyType = 3;
    loseLink();
    conn.TimerBong.setEnabled(false);
    const int before = connects(), closes = w.socket().closes();
    // With ProxyType 3, the ticks at 4000 and 7000 ms each close the socket, and neither connects.
    ASSERT_FALSE(run(7000));
    EXPECT_EQ(connects(), before);
    EXPECT_EQ(w.socket().closes(), closes + 2);
    EXPECT_EQ(ticker(0), QStringLiteral("正在重新连接服务器..."));
}

TEST_F(ReconnectTest, GivingUpWhileDisconnectedReturnsToTheHall)
{
    loggedIn();
    loseLink();
    w.hall().clearOutgoing();
    // Cancel while disconnected unloads the controller, minimizes the main form, signals the hall
    // and stops TimerBong. It also runs the per-hand reset, shown by MeldEnd 4.
    connection::pbCancel_Click(c);
    EXPECT_EQ(ReconnectWindow(c), nullptr);
    EXPECT_EQ(mf().WindowState, ui::StateMinimized);
    EXPECT_TRUE(hallMessages().contains(hallmsg::SysCommand));
    EXPECT_FALSE(conn.TimerBong.enabled());
    EXPECT_EQ(c.table.Players[0].SeatBit, 0);
    EXPECT_EQ(c.table.Players[1].MeldEnd, 4);   // the per-hand reset ran
}

TEST_F(ReconnectTest, APartialFrameIsDroppedSoTheReconnectFrameGoesOut)
{
    loggedIn();
    // A whole frame and the first 100 bytes of the next, then the loss.
    w.socket().deliver(F({.type = 3, .seat = 1, .body = {{16, 'x'}}}).toByteArray()
                       + F({.type = 3, .seat = 1, .body = {{16, 'y'}}}).toByteArray().left(100));
    w.socket().peerClose();
    w.socket().setState(Socket::Closed);
    conn.TimerBong.setEnabled(false);
    connection::LoadReconnectWindow(c);
    ASSERT_FALSE(run(4000));
    // After the first attempt, the ring holds whole frames only; the cut 100 bytes are gone.
    EXPECT_EQ(conn.RecvRing.waiting() % FrameSize, 0);
    conn.TimerBong.setEnabled(true);
    w.socket().accept();
    ASSERT_FALSE(run(400));
    // The whole frame from before the loss is still decoded, and the reconnect frame goes out.
    EXPECT_EQ(conn.SeatNames[0], QStringLiteral("x"));
    ASSERT_FALSE(w.socket().sent().isEmpty());
    EXPECT_EQ(MsgFrame::fromByteArray(w.socket().sent().last()).type(), 28);
}

} // namespace
