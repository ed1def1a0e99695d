// The hall's messages and the client's answers, keep-alive and the
// network-error box.
#include "startup_fixture.h"

#include "connection/HallWindow.h"
#include "connection/NetErrors.h"

#include <QBuffer>

using namespace torvelle;
using namespace torvelle::testing;
using namespace torvelle::connection;

namespace {

// Tests of the answers to hall messages, the keep-alive and the network-error box, built on the
// start-up fixture. SetUp starts the client, clears the recorded hall messages and socket sends,
// and moves wall tile 0 off its place. deskLaid() can then tell whether a message laid the table
// again. connectSeat() gives the connected, seated, not-logging-in state that the leave and free
// cases depend on. Answers are read back from the fake hall's outgoing list and frames from the
// fake socket.
class HallTest : public StartTest {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(start());
        w.hall().clearOutgoing();
        w.socket().clearSent();
        disturbWall();
    }
    // A wall tile moved away, so that laying the table anew shows.
    void disturbWall() { mf().MJ_Image(0).Move(-1, -1); }
    // The table was laid anew since the wall was last disturbed.
    bool deskLaid()
    {
        // -1 is the mark left by disturbWall, so any other Left means the table was laid since
        // then.
        const bool laid = mf().MJ_Image(0).Left != -1;
        // The tile is moved off again so that later checks see only new layings.
        disturbWall();
        return laid;
    }
    void connectSeat()
    {
        w.socket().accept();
        // SeatBit 2 becomes the seat byte 2 of the stand-up frame checked below.
        c.table.Players[0].SeatBit = 2;
        conn.LoginPending = False;
    }
};

} // namespace

TEST_F(HallTest, InGameQuestionIsAnsweredByTheHandState)
{
    struct Case {
        bool inGame, hall;
        QList<uint32_t> answer;
    };
    // The answer depends only on InGame. With the hall absent nothing is posted, yet receive still
    // returns 0.
    for (const Case& k : {Case{true, true, {0x465}}, Case{false, true, {0x400}}, Case{true, false, {}}}) {
        conn.InGame = k.inGame ? True : False;
        w.hall().setPresent(kHall, k.hall);
        w.hall().clearOutgoing();
        EXPECT_EQ(w.hall().receive(0x465), 0);
        EXPECT_EQ(hallMessages(), k.answer);
    }
}

TEST_F(HallTest, LeaveQuestionDuringLoginOrHandOnlyAnswers)
{
    connectSeat();
    conn.LoginPending = True;
    conn.InGame = True;
    w.hall().receive(0x303);
    // A pending login gives a different answer from a hand in progress. Neither case sends a
    // frame, closes the link or lays the table.
    EXPECT_EQ(hallMessages(), QList<uint32_t>{0x466});
    conn.LoginPending = False;
    w.hall().receive(0x303);
    EXPECT_EQ(hallMessages(), (QList<uint32_t>{0x466, 0x465}));
    EXPECT_TRUE(w.socket().sent().isEmpty());
    EXPECT_EQ(w.socket().state(), Socket::Connected);
    EXPECT_FALSE(deskLaid());
}

TEST_F(HallTest, LeaveWhenFreeStandsUpResetsAndAnswersFree)
{
    connectSeat();
    conn.SessionBytes = {1, 2};
    w.hall().receive(0x303);
    ASSERT_EQ(w.socket().sent().size(), 1);
    MsgFrame standUp;
    // The stand-up frame holds only the type and the seat byte. Its other bytes are zero, so the
    // session bytes set above do not appear in it.
    standUp[3] = 0x10;
    standUp[6] = 0x02;
    EXPECT_EQ(MsgFrame::fromByteArray(w.socket().sent()[0]), standUp);
    EXPECT_EQ(w.socket().state(), Socket::Closed);
    EXPECT_EQ(mf().WindowState, ui::StateMinimized);
    EXPECT_EQ(hallMessages(), QList<uint32_t>{0x400});
    // Leaving stops the TimerBong timer.
    EXPECT_FALSE(conn.TimerBong.enabled());
    EXPECT_TRUE(deskLaid());

    // Disconnected: no frame, still the reset and the answer.
    w.socket().clearSent();
    w.hall().clearOutgoing();
    w.hall().receive(0x303);
    EXPECT_TRUE(w.socket().sent().isEmpty());
    EXPECT_TRUE(deskLaid());
    EXPECT_EQ(hallMessages(), QList<uint32_t>{0x400});
}

TEST_F(HallTest, FreeLeavesEvenDuringAHandAndAnswersNobody)
{
    connectSeat();
    conn.InGame = True;
    conn.LoginPending = True;
    w.hall().receive(0x400);
    EXPECT_EQ(w.socket().sent().size(), 1);
    // Free clears both flags and closes the link, but does not lay the table.
    EXPECT_FALSE(conn.InGame);
    EXPECT_FALSE(conn.LoginPending);
    EXPECT_EQ(w.socket().state(), Socket::Closed);
    EXPECT_FALSE(deskLaid());
    EXPECT_TRUE(w.hall().outgoing().isEmpty());
}

TEST_F(HallTest, ConnectRequestStartsAFreshDirectLogin)
{
    connectSeat();
    conn.LoginFrame[3] = 28;
    // Both rings are filled beforehand to show that the connect request empties them.
    conn.SendRing.appendFrame(F({.type = 2}));
    conn.RecvRing.putByte(1);
    mf().Time_Img.Visible = mf().Number.Visible = true;
    w.hall().receive(0x16);
    EXPECT_TRUE(conn.SendRing.empty());
    EXPECT_TRUE(conn.RecvRing.empty());
    EXPECT_EQ(w.socket().closes(), 1);
    EXPECT_EQ(w.socket().connects().last(), std::make_pair(QString("127.0.0.1"), 8000));
    // The login frame's type byte is rewritten to 18.
    EXPECT_EQ(conn.LoginFrame[3], 18);
    EXPECT_TRUE(conn.TimerBong.enabled());
    EXPECT_TRUE(conn.SoftTimers[LoginJob].Flag);
    EXPECT_FALSE(mf().Time_Img.Visible);
    EXPECT_FALSE(mf().Number.Visible);
    EXPECT_FALSE(c.view.AnNiuOn[2]);
    EXPECT_TRUE(conn.LinkReady);
    EXPECT_TRUE(conn.LoginPending);
}

TEST_F(HallTest, OtherMessagesPassUntouched)
{
    for (uint32_t m : {0x466u, 0x467u, 0x112u})
        EXPECT_EQ(w.hall().receive(m), 0);
    EXPECT_TRUE(w.hall().outgoing().isEmpty());
    EXPECT_TRUE(w.socket().sent().isEmpty());
}

TEST_F(HallTest, BlankTitleMakesTheHallCallsDoNothing)
{
    // A title of spaces alone counts as blank.
    conn.HallTitle = "   ";
    w.hall().setPresent(kHall, false);
    EXPECT_NO_THROW(RestoreHall(c));
    EXPECT_NO_THROW(MinimizeHall(c));
    EXPECT_NO_THROW(PostToHall(c, 0x16));
    EXPECT_TRUE(w.hall().outgoing().isEmpty());
    conn.HallTitle = kHall;
    // With the real title and the hall absent, RestoreHall ends the program.
    EXPECT_THROW(RestoreHall(c), fake::ProgramEnded);
}

TEST_F(HallTest, NetworkErrorBoxForKnownNumbersOnly)
{
    connectSeat();
    // Error 10053 shows no box and does not end the program.
    w.socket().fail(10053);
    EXPECT_TRUE(w.boxes().shown().isEmpty());
    EXPECT_FALSE(w.process().ended());

    EXPECT_THROW(w.socket().fail(10058), fake::ProgramEnded);
    ASSERT_EQ(w.boxes().shown().size(), 1);
    const auto& box = w.boxes().shown()[0];
    EXPECT_EQ(box.text, "尊敬的用户，连接已被关闭，请您退出游戏并重新登陆，\r\n感谢您对Vemba游戏中心的支持！");
    EXPECT_EQ(box.buttonsAndIcon, MessageBoxes::Information);
    EXPECT_EQ(box.title, "Torvelle- 网络连接提示");
    ASSERT_EQ(w.hall().outgoing().size(), 2);
    // The hall is minimized and then restored, in that order, before the program ends.
    EXPECT_EQ(w.hall().outgoing()[0].wParam, hallmsg::ScMinimize);
    EXPECT_EQ(w.hall().outgoing()[1].wParam, hallmsg::ScRestore);
}

// The box lets the program's timers and the hall's messages run until it is
// answered: the tick and the heartbeat stop before it, and the hall's connect
// request makes no new link, so nothing acts on the dead link meanwhile.
TEST_F(HallTest, TheNetworkErrorBoxStopsTheTickAndTheHeartbeatFirst)
{
    connectSeat();
    conn.TimerKeepAlive.setEnabled(true);
    ASSERT_TRUE(conn.TimerBong.enabled());
    const auto connects = w.socket().connects().size();
    // This runs while the box is open. Ten seconds pass and a connect request arrives, yet the
    // timer stays off and no new connect is made.
    w.boxes().whileShown = [&](const fake::FakeMessageBoxes::Box&) {
        w.advance(10000);
        w.hall().receive(0x16);
        EXPECT_FALSE(conn.TimerBong.enabled());
        EXPECT_EQ(w.socket().connects().size(), connects);
    };
    EXPECT_THROW(w.socket().fail(10058), fake::ProgramEnded);
    EXPECT_EQ(w.boxes().shown().size(), 1);
    EXPECT_TRUE(conn.SendRing.empty());
    EXPECT_EQ(w.socket().state(), Socket::Closed);
    ASSERT_EQ(w.hall().outgoing().size(), 2);
    EXPECT_EQ(w.hall().outgoing()[0].wParam, hallmsg::ScMinimize);
    EXPECT_EQ(w.hall().outgoing()[1].wParam, hallmsg::ScRestore);
}

TEST_F(HallTest, KeepAliveSendsAHeartbeatEveryFiveSeconds)
{
    connectSeat();
    conn.SessionBytes = {0x11, 0x22};
    ASSERT_FALSE(run(400));
    w.socket().clearSent();
    conn.TimerKeepAlive.setEnabled(true);
    // 10050 ms with the timer enabled gives two beats, at 5 and 10 seconds.
    ASSERT_FALSE(run(10000 + 50));
    ASSERT_EQ(w.socket().sent().size(), 2);
    MsgFrame beat = MsgFrame::fromByteArray(w.socket().sent()[0]);
    EXPECT_EQ(beat.type(), 0x18);
    EXPECT_EQ(beat.seat(), 2);
    EXPECT_EQ(slice(beat, 8, 8), QByteArray(8, '\0'));
    // The session bytes go at 260 and 261, and the words at 8 to 15 stay zero.
    EXPECT_EQ(slice(beat, 260, 2), bytesOf({0x11, 0x22}));
    conn.TimerKeepAlive.setEnabled(false);
    // Once the timer is disabled, another 10 seconds send no further beat.
    ASSERT_FALSE(run(10000));
    EXPECT_EQ(w.socket().sent().size(), 2);
}

TEST_F(HallTest, ConnectRequestPutsTheConnectingPictureOnTheSecondButton)
{
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    // A blue PNG is stored under the id in slot 4, which the next line checks is 105.
    w.pictures().put(c.view.Ids.AnNiuResId[4].toInt(), bytes);
    ASSERT_EQ(c.view.Ids.AnNiuResId[4], "105");
    // Button slots 1 and 2 are loaded if absent, so the connect request has a second button to
    // change.
    for (int i = 1; i <= 2; ++i)
        if (!mf().AnNiu.exists(i))
            mf().AnNiu.Load(i);
    w.hall().receive(0x16);
    EXPECT_EQ(mf().AnNiu(2).picture().resourceId, 105);
}
