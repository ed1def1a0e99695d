// Leaving the table: the quit confirmation, the table-ended notice, the
// stand-up frame and the return to the hall state.
#include "startup_fixture.h"

#include "window/Leaving.h"
#include "platform/HallLink.h"
#include "support/PlainPictures.h"
#include "view/TableControls.h"

#include <QFile>

using namespace torvelle;
using namespace torvelle::testing;

namespace {

class LeavingTest : public StartTest {
protected:
    LeavingTest()
    {
        PutPlainPictures(w.pictures());
    }

    // Seated at bit 2 in a running hand, the link up.
    void seatedInHand()
    {
        ASSERT_FALSE(start());
        w.socket().accept();
        ASSERT_FALSE(run(200));
        w.socket().clearSent();
        w.hall().clearOutgoing();
        auto& p = c.table.Players;
        p[0].SeatBit = 2; p[1].SeatBit = 1; p[2].SeatBit = 4;
        p[1].Name = "bob";
        conn.InGame = True;
        conn.g_bCanRecon = True;
        c.dispatch.JuNum = 3;
        for (auto& u : c.dispatch.Users) {
            u.AccountName = "acct";
            u.UserId = 77;
            u.NickName = "nick";
            u.Gold = 500;
            u.VipGrade = 2;
        }
        for (int i = 0; i < 3; ++i) {
            mf().Nid(i).setCaption("n");
            mf().Cash(i).setCaption("100");
            mf().Level(i).setCaption("L");
            mf().OK(i).Visible = true;
        }
        mf().lbwealth.setCaption("8");
        mf().lbwealth.Visible = true;
        c.chat.Talk->Text1.AddItem("line");
        for (int k : {connection::SendJob, connection::RecvJob, connection::BlinkJob, connection::TurnCountdown})
            conn.SoftTimers[static_cast<std::size_t>(k)].Flag = True;
    }
    bool click(ui::Control& button)
    {
        try {
            button.onClick();
        } catch (const fake::ProgramEnded&) {
            return true;
        }
        return false;
    }
    void checkHallState()
    {
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& u = c.dispatch.Users[i];
            EXPECT_EQ(u.AccountName, QStringLiteral("acct"));
            EXPECT_EQ(u.UserId, 77);
            EXPECT_TRUE(u.NickName.isEmpty());
            EXPECT_EQ(u.Gold, 0);
            EXPECT_EQ(u.VipGrade, 0);
            const int k = int(i);
            EXPECT_TRUE(mf().Nid(k).caption().isEmpty());
            EXPECT_TRUE(mf().Cash(k).caption().isEmpty());
            EXPECT_TRUE(mf().Level(k).caption().isEmpty());
            EXPECT_FALSE(mf().OK(k).Visible);
            EXPECT_TRUE(mf().Tou(k).picture().isNull());
        }
        EXPECT_EQ(c.chat.Talk->Text1.ListCount(), 0);
        EXPECT_EQ(c.dispatch.JuNum, 0);
        EXPECT_EQ(mf().AnNiu(2).picture().resourceId, c.view.Ids.AnNiuResId[4].toInt());
        for (const auto& t : conn.SoftTimers)
            EXPECT_FALSE(t.Flag);
        EXPECT_FALSE(conn.TimerBong.enabled());
        EXPECT_FALSE(conn.TimerKeepAlive.enabled());
        EXPECT_FALSE(mf().lbwealth.Visible);
        EXPECT_EQ(mf().WindowState, ui::StateMinimized);
        EXPECT_EQ(w.socket().state(), Socket::Closed);
        EXPECT_FALSE(conn.InGame);
    }
};

TEST_F(LeavingTest, ConfirmingDuringAHandStandsUpOnceAndReturnsToTheHall)
{
    seatedInHand();
    c.frmExit.Show();
    const int64_t t0 = w.clock().monotonicMs();
    const int closesBefore = w.socket().closes();
    EXPECT_FALSE(click(c.frmExit.pbCloseMe));
    ASSERT_EQ(w.socket().sent().size(), 1);
    MsgFrame standUp;
    standUp[3] = 0x10;
    standUp[6] = 2;
    EXPECT_EQ(w.socket().sent().front(), standUp.toByteArray());
    EXPECT_GT(w.socket().closes(), closesBefore);
    EXPECT_GE(w.clock().monotonicMs() - t0, 400);
    EXPECT_LT(w.clock().monotonicMs() - t0, 800);
    EXPECT_EQ(conn.StopDownload, True);
    EXPECT_FALSE(c.frmExit.isLoaded());
    EXPECT_EQ(conn.g_bCanRecon, False);
    EXPECT_TRUE(hallMessages().contains(hallmsg::SysCommand));
    EXPECT_EQ(w.hall().outgoing().last().wParam, hallmsg::ScRestore);
    checkHallState();
}

TEST_F(LeavingTest, DisconnectedSendsNothingAndWaitsLongerWhileReconnecting)
{
    seatedInHand();
    w.socket().setState(Socket::Closed);
    conn.Reconnecting = True;
    c.frmExit.Show();
    const int64_t t0 = w.clock().monotonicMs();
    EXPECT_FALSE(click(c.frmExit.pbCloseMe));
    EXPECT_TRUE(w.socket().sent().isEmpty());
    EXPECT_GE(w.clock().monotonicMs() - t0, 800);
    checkHallState();
}

TEST_F(LeavingTest, HistoryAndDownloadFilesAreDeletedWhenPresent)
{
    seatedInHand();
    const QString dir = w.process().appPath();
    for (const char* name : {"info.qx", "tmp"}) {
        QFile f(dir + '/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    connection::BackToHall(c);
    checkHallState();
    EXPECT_EQ(mf().lbwealth.caption(), QStringLiteral("0"));
    EXPECT_FALSE(QFile::exists(dir + "/info.qx"));
    EXPECT_FALSE(QFile::exists(dir + "/tmp"));
    EXPECT_NO_THROW(connection::BackToHall(c));   // nothing there: nothing happens
}

TEST_F(LeavingTest, TheWarningShowsOnlyToAPlayerInAHand)
{
    ASSERT_FALSE(start());
    struct Case {
        int16_t inGame, watch, shuffle;
        bool label2, panel;
    } cases[] = {{False, False, False, false, true}, {True, False, False, true, true},
                 {True, True, False, false, true}, {False, False, True, false, false}};
    for (const Case& k : cases) {
        conn.InGame = k.inGame;
        conn.WatchMode = k.watch;
        c.play.ShuffleShown = k.shuffle;
        c.frmExit.Show();
        EXPECT_TRUE(c.frmExit.Label1.Visible);
        EXPECT_FALSE(c.frmExit.Label3.Visible);
        EXPECT_EQ(c.frmExit.Label2.Visible, k.label2);
        EXPECT_EQ(!c.frmExit.Picture->isNull(), k.panel);
        EXPECT_FALSE(click(c.frmExit.pbCancel));
        EXPECT_FALSE(c.frmExit.isLoaded());
    }
}

TEST_F(LeavingTest, LookingAtTheTableKeepsTheLinkButStopsItsWatch)
{
    seatedInHand();
    conn.SoftTimers[connection::LinkWatchJob].Flag = True;
    c.frmOtherExit.Show();
    EXPECT_FALSE(click(c.frmOtherExit.imgCancel));
    EXPECT_EQ(conn.ExitPending, True);
    EXPECT_FALSE(conn.InGame);
    EXPECT_FALSE(conn.SoftTimers[connection::LinkWatchJob].Flag);
    EXPECT_FALSE(c.frmOtherExit.isLoaded());
    EXPECT_EQ(w.socket().state(), Socket::Connected);
    EXPECT_TRUE(w.socket().sent().isEmpty());
}

TEST_F(LeavingTest, BackToHallClearsTheScoreAndRankLabels)
{
    seatedInHand();
    for (int i = 0; i < 3; ++i) {
        if (!mf().lbl_score.exists(i))
            continue;
        mf().lbl_score(i).setCaption("12");
        mf().lbl_sort(i).setCaption("3");
    }
    connection::BackToHall(c);
    for (int i = 0; i < 3; ++i) {
        if (!mf().lbl_score.exists(i))
            continue;
        EXPECT_TRUE(mf().lbl_score(i).caption().isEmpty()) << i;
        EXPECT_TRUE(mf().lbl_sort(i).caption().isEmpty()) << i;
    }
}

// With the hall window gone, a leave button ends the program after the reset.
class HallGoneTest : public LeavingTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HallGoneTest, TheLeaveButtonEndsAfterTheReset)
{
    const bool notice = GetParam();
    seatedInHand();
    w.hall().setPresent(kHall, false);
    ui::Form& form = notice ? static_cast<ui::Form&>(c.frmOtherExit) : c.frmExit;
    form.Show();
    EXPECT_TRUE(click(notice ? static_cast<ui::Control&>(c.frmOtherExit.imgOK) : c.frmExit.pbCloseMe));
    EXPECT_EQ(w.process().ends(), 1);
    EXPECT_EQ(mf().WindowState, ui::StateMinimized);
    EXPECT_EQ(c.table.Players[1].Name, QString());
    EXPECT_EQ(w.socket().sent().size(), notice ? 0 : 1);
    EXPECT_EQ(w.socket().state(), Socket::Closed);
}

INSTANTIATE_TEST_SUITE_P(ExitAndNotice, HallGoneTest, ::testing::Bool());

} // namespace
