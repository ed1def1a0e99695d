// Leaving the table: the quit confirmation, the table-ended notice, the
// stand-up frame and the return to the hall state.
#include "startup_fixture.h"

#include "window/Leaving.h"
#include "platform/HallLink.h"
#include "support/PlainPictures.h"
#include "ui/Input.h"
#include "fake/FakePropPlugin.h"
#include "view/TableControls.h"

#include "input/TableKeys.h"
#include "play/Countdowns.h"
#include "window/WindowFrame.h"

#include <QBuffer>
#include <QFile>

using namespace torvelle;
using namespace torvelle::testing;

namespace {

// The design pictures of both windows, each one pixel of its own colour.
const char* const kDesigns[] = {"exit-panel", "exit-ask",    "exit-in-hand", "exit-starting",
                                "exit-ok",    "exit-cancel", "otherexit-ok", "otherexit-cancel"};

// Gives each design index a distinct pixel colour, because 10 * design differs for every index;
// design 3 is (30, 170, 77). designOf maps the colour back to the index.
QRgb colourOf(int design) { return qRgb(10 * design, 200 - 10 * design, 77); }

class LeavingTest : public StartTest {
protected:
    LeavingTest()
    {
        // The plain pictures go in first, and the loop then overrides the exit-window designs with
        // one-pixel PNGs, so each control's picture can be traced to its design.
        PutPlainPictures(w.pictures());
        for (int i = 0; i < int(std::size(kDesigns)); ++i) {
            QImage dot(1, 1, QImage::Format_RGB32);
            dot.fill(colourOf(i));
            QByteArray png;
            QBuffer out(&png);
            out.open(QIODevice::WriteOnly);
            dot.save(&out, "PNG");
            w.pictures().putDesign(QString::fromLatin1(kDesigns[i]), png);
        }
    }

    // The design picture a picture was made from, or -1.
    static int designOf(const ui::Picture& p)
    {
        // A null image has no pixel to read, so it maps to -1 before pixel() is called.
        if (p.image.isNull())
            return -1;
        for (int i = 0; i < int(std::size(kDesigns)); ++i)
            if (p.image.pixel(0, 0) == colourOf(i))
                return i;
        return -1;
    }

    // Seated at bit 2 in a running hand, the link up.
    void seatedInHand()
    {
        ASSERT_FALSE(start());
        w.socket().accept();
        ASSERT_FALSE(run(200));
        // The start-up traffic is cleared, so later checks on sent() and outgoing() see only what
        // leaving produces.
        w.socket().clearSent();
        w.hall().clearOutgoing();
        auto& p = c.table.Players;
        // The local player's seat bit 2 is the value the stand-up frame carries at byte 6.
        p[0].SeatBit = 2; p[1].SeatBit = 1; p[2].SeatBit = 4;
        p[1].Name = "bob";
        conn.InGame = True;
        conn.g_bCanRecon = True;
        c.dispatch.JuNum = 3;
        // Each field filled here is one that checkHallState expects back at its reset value, so
        // the return to the hall has something to clear.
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
        // Four soft timers are raised, and the hall state requires every timer flag to be down.
        for (int k : {connection::SendJob, connection::RecvJob, connection::BlinkJob, connection::TurnCountdown})
            conn.SoftTimers[static_cast<std::size_t>(k)].Flag = True;
    }
    // Returns true when the click ended the program, which the fake signals by throwing
    // ProgramEnded, and false when it returned normally.
    bool click(ui::Control& button)
    {
        try {
            button.onClick();
        } catch (const fake::ProgramEnded&) {
            return true;
        }
        return false;
    }
    // After the reset the account name and id survive, while the per-hand user fields, captions,
    // chat lines, hand count, timers and link are cleared and the table window is minimised.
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
    // The clock is read before the click so that the wait inside the leave can be measured.
    const int64_t t0 = w.clock().monotonicMs();
    const int closesBefore = w.socket().closes();
    EXPECT_FALSE(click(c.frmExit.pbCloseMe));
    // Exactly one frame goes out: 0x10 at byte 3 and the seat bit at byte 6, with everything else
    // zero.
    ASSERT_EQ(w.socket().sent().size(), 1);
    MsgFrame standUp;
    standUp[3] = 0x10;
    standUp[6] = 2;
    EXPECT_EQ(w.socket().sent().front(), standUp.toByteArray());
    EXPECT_GT(w.socket().closes(), closesBefore);
    // The leave waits between 400 and 800 ms of test clock before it carries on.
    EXPECT_GE(w.clock().monotonicMs() - t0, 400);
    EXPECT_LT(w.clock().monotonicMs() - t0, 800);
    EXPECT_EQ(conn.StopDownload, True);
    EXPECT_FALSE(c.frmExit.isLoaded());
    EXPECT_EQ(conn.g_bCanRecon, False);
    EXPECT_TRUE(hallMessages().contains(hallmsg::SysCommand));
    // The hall is asked to restore its window, and the restore code is the last message sent to
    // it.
    EXPECT_EQ(w.hall().outgoing().last().wParam, hallmsg::ScRestore);
    checkHallState();
}

TEST_F(LeavingTest, LeavingDuringTheTripletChoiceStopsItsSeconds)
{
    seatedInHand();
    // A warning sound and a 10-second triplet-choice countdown are armed, so that any stepping
    // left over after the leave would play the sound or send a choice.
    c.play.SoundFile[6] = QStringLiteral("warn.wav");
    c.play.FuncSoundOn = True;
    c.table.AnDaoTimer = True;
    c.play.CountDown = 10;
    c.play.AnDaoStamp = w.clock().secondsSinceMidnight();
    c.frmAnDao->Show();
    c.frmExit.Show();
    EXPECT_FALSE(click(c.frmExit.pbCloseMe));
    EXPECT_FALSE(c.frmAnDao.isLoaded());
    // Back at a table before its next hand: no warning, no choice sent.
    conn.HandRunning = True;
    w.sound().clear();
    w.socket().accept();
    w.socket().clearSent();
    // Twelve one-second steps at a new table would run the old countdown out if it still ran.
    for (int s = 0; s < 12; ++s) {
        w.clock().step(1000);
        play::StepAnDaoCountdown(c);
    }
    EXPECT_TRUE(w.sound().calls().isEmpty());
    EXPECT_TRUE(w.socket().sent().isEmpty());
    // CountDown is unchanged at 10, so the steps did nothing.
    EXPECT_EQ(c.play.CountDown, 10);
}

// A second click on 确定 while the leave waits finds the window hidden and
// its buttons dead: one stand-up frame goes.
TEST_F(LeavingTest, ASecondClickDuringTheLeavesWaitLeavesNoSecondTime)
{
    seatedInHand();
    c.frmExit.Show();
    const auto& ok = c.frmExit.pbCloseMe;
    // The centre of the OK button in form coordinates, used for both the first click and the
    // posted one.
    const double x = ok.Left + ok.Width / 2, y = ok.Top + ok.Height / 2;
    bool shownDuringWait = true;
    // The posted task runs during the leave's wait. It records whether the window is still shown,
    // then clicks OK again.
    w.loop().post([&] {
        shownDuringWait = c.frmExit.Visible;
        ui::click(c.frmExit, x, y);
    });
    // By the time the first click returns, the posted second click has also run.
    EXPECT_EQ(ui::click(c.frmExit, x, y).control, &ok);
    EXPECT_FALSE(shownDuringWait);
    EXPECT_EQ(w.socket().sent().size(), 1);
    EXPECT_EQ(hallMessages().count(hallmsg::SysCommand), 1);
    checkHallState();
    // Opened again at the next table, the window answers clicks again.
    c.frmExit.Show();
    EXPECT_TRUE(c.frmExit.pbCloseMe.Enabled);
    EXPECT_EQ(ui::click(c.frmExit, c.frmExit.pbCancel.Left + 10, c.frmExit.pbCancel.Top + 10).control, &c.frmExit.pbCancel);
    EXPECT_FALSE(c.frmExit.isLoaded());
}

// A hand start takes away a quit question asked between hands (it would not
// warn of the hand) and the last result sheet.
TEST_F(LeavingTest, AHandStartUnloadsTheQuitQuestionAndHidesTheResultSheet)
{
    seatedInHand();
    // Between hands the question opens without the in-hand warning Label2.
    conn.InGame = False;
    view::ToggleExitDialog(c);
    ASSERT_TRUE(c.frmExit.Visible);
    EXPECT_FALSE(c.frmExit.Label2.Visible);
    c.boards.Score.Show(0, &mf());
    // A type-4 frame from the server starts the hand while the question is open.
    w.socket().deliver(F({.type = 4, .seat = 1, .w = {3, 4, 2, 5}}).toByteArray());
    ASSERT_FALSE(run(3000));
    EXPECT_EQ(conn.InGame, True);
    EXPECT_FALSE(c.frmExit.isLoaded());
    EXPECT_FALSE(c.frmExit.Visible);
    EXPECT_FALSE(c.boards.Score.Visible);
    // Reopened during the hand, the question carries the warning.
    view::ToggleExitDialog(c);
    EXPECT_TRUE(c.frmExit.Label2.Visible);
}

TEST_F(LeavingTest, ALeaveTakenOverDuringTheQuitWindowsWaitIsDoneOnce)
{
    // The player confirms the quit window while the plug-in runs; during the
    // plug-in's pause the table ends and he confirms its notice: that leave
    // is the one done, the quit window's goes no further.
    seatedInHand();
    // With a fake prop plug-in in state 1, the confirmation calls it, and that call is where the
    // pause happens.
    fake::FakePropPlugin prop;
    w.plugins().install(prop);
    c.rewards.PropObj = w.plugins().create();
    c.rewards.PropState = 1;
    c.frmExit.Show();
    c.frmOtherExit.Show();
    // Posted to run during that pause: the player confirms the table-ended notice.
    w.post([&] { click(c.frmOtherExit.imgOK); });
    EXPECT_FALSE(click(c.frmExit.pbCloseMe));
    EXPECT_EQ(prop.callsOf("UpdataMyProp"), QStringList{"UpdataMyProp False"});
    // No stand-up frame goes out and the hall gets one restore, so only the notice's leave ran to
    // the end.
    EXPECT_TRUE(w.socket().sent().isEmpty());
    int restores = 0;
    for (const auto& m : w.hall().outgoing())
        restores += m.wParam == hallmsg::ScRestore;
    EXPECT_EQ(restores, 1);
    EXPECT_FALSE(c.frmExit.isLoaded());
    checkHallState();
}

TEST_F(LeavingTest, DisconnectedSendsNothingAndWaitsLongerWhileReconnecting)
{
    seatedInHand();
    // The link is already closed and a reconnect is under way, so nothing can be sent and the wait
    // stretches to at least 800 ms.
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
    // Both files sit in the application path, where the return to the hall looks for them.
    for (const char* name : {"info.qx", "tmp"}) {
        QFile f(dir + '/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    connection::BackToHall(c);
    checkHallState();
    // The wealth label is set to "0", not emptied.
    EXPECT_EQ(mf().lbwealth.caption(), QStringLiteral("0"));
    EXPECT_FALSE(QFile::exists(dir + "/info.qx"));
    EXPECT_FALSE(QFile::exists(dir + "/tmp"));
    // A second call with the files already gone must not throw.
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
        // Cancel unloads the window each time, so the next Show starts afresh.
        EXPECT_FALSE(click(c.frmExit.pbCancel));
        EXPECT_FALSE(c.frmExit.isLoaded());
    }
}

TEST_F(LeavingTest, EveryControlOfBothWindowsShowsItsOwnPicture)
{
    ASSERT_FALSE(start());
    c.frmExit.Show();
    const auto& e = c.frmExit;
    // The panel takes design 0, the five controls take designs 1 to 5 in kDesigns order, and the
    // notice's buttons take 6 and 7.
    EXPECT_EQ(designOf(e.Picture), 0);
    const ui::Image* exitControls[] = {&e.Label1, &e.Label2, &e.Label3, &e.pbCloseMe, &e.pbCancel};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(designOf(exitControls[i]->picture()), i + 1) << exitControls[i]->name().toStdString();
    c.frmOtherExit.Show();
    const auto& o = c.frmOtherExit;
    EXPECT_EQ(designOf(o.Picture), 0);
    EXPECT_EQ(designOf(o.imgOK.picture()), 6);
    EXPECT_EQ(designOf(o.imgCancel.picture()), 7);
    // The two buttons side by side below the notice, inside the window.
    EXPECT_GT(o.imgOK.Top, o.Label1.Top + o.Label1.Height);
    EXPECT_GT(o.imgCancel.Left, o.imgOK.Left + o.imgOK.Width);
    EXPECT_LE(o.imgCancel.Left + o.imgCancel.Width, o.Width);
    EXPECT_LE(o.imgOK.Top + o.imgOK.Height, o.Height);
}

// The exit button's texts: the start warning alone during the 3-2-1, the
// plain question again at the next opening once the window was closed.
TEST_F(LeavingTest, TheExitButtonsTextsFollowTheMomentAtEachOpening)
{
    ASSERT_FALSE(start());
    const auto& d = c.frmExit;
    const struct Case {
        int16_t inGame, animation;
        bool label1, label2, label3;
    } cases[] = {{True, True, false, false, true}, {True, False, true, true, false},
                 {False, True, false, false, true}, {False, False, true, false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "in game " << k.inGame << ", animation " << k.animation);
        conn.InGame = k.inGame;
        c.view.AniOn = k.animation;
        view::ToggleExitDialog(c);
        EXPECT_EQ(d.Label1.Visible, k.label1);
        EXPECT_EQ(d.Label2.Visible, k.label2);
        EXPECT_EQ(d.Label3.Visible, k.label3);
        // Closing between cases makes each ToggleExitDialog an opening.
        EXPECT_FALSE(click(c.frmExit.pbCancel));
    }
}

// The exit button's window stands centred over the table window, at both
// scales, and inside the screen when the table window is partly off it.
TEST_F(LeavingTest, TheQuitConfirmationOpensOverTheTableInsideTheScreen)
{
    // The window is 320 by 182 pixels. On the 1280x1024 screen the table is 1040 by 796, so a
    // table at (0,0) puts the window at (360, 307). A table at (1100,950) is clamped to (960, 842)
    // and one far off the top left to (0,0). The 800x600 case gives (240, 209).
    const struct Case {
        QSize screen;
        QPoint table;   // where the player moved the table window, pixels
        QPoint expected;
    } cases[] = {
        {{1280, 1024}, {0, 0}, {(1040 - 320) / 2, (796 - 182) / 2}},
        {{1280, 1024}, {100, 50}, {100 + (1040 - 320) / 2, 50 + (796 - 182) / 2}},
        {{1280, 1024}, {1100, 950}, {1280 - 320, 1024 - 182}},
        {{1280, 1024}, {-900, -700}, {0, 0}},
        {{800, 600}, {0, 0}, {(800 - 320) / 2, (600 - 182) / 2}},   // the small table
    };
    ASSERT_FALSE(start());
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.screen.width() << "x" << k.screen.height() << " table at "
                                          << k.table.x() << "," << k.table.y());
        w.screen().setSize(k.screen.width(), k.screen.height());
        // FitToScreen sizes the table for the new screen before the move.
        connection::FitToScreen(c);
        // Positions use 15 units per pixel, so pixels are multiplied by 15 here and divided back
        // when compared.
        mf().Move(k.table.x() * 15, k.table.y() * 15);
        view::ToggleExitDialog(c);
        ASSERT_TRUE(c.frmExit.Visible);
        EXPECT_EQ(QPoint(qRound(c.frmExit.Left / 15), qRound(c.frmExit.Top / 15)), k.expected);
        // The second toggle closes the window, so the next case opens it fresh.
        view::ToggleExitDialog(c);
        EXPECT_FALSE(c.frmExit.Visible);
    }
}

TEST_F(LeavingTest, LookingAtTheTableKeepsTheLinkButStopsItsWatch)
{
    seatedInHand();
    // The link watch job is raised so that its stop can be seen.
    conn.SoftTimers[connection::LinkWatchJob].Flag = True;
    c.frmOtherExit.Show();
    // Cancel on the table-ended notice leaves the link connected and sends nothing, but it marks
    // the exit pending and drops the in-game and link-watch flags.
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
        // Not every score label index exists, so missing ones are skipped both when setting and
        // when checking.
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
    // true exercises the table-ended notice's OK and false the quit window's confirm.
    const bool notice = GetParam();
    seatedInHand();
    w.hall().setPresent(kHall, false);
    ui::Form& form = notice ? static_cast<ui::Form&>(c.frmOtherExit) : c.frmExit;
    form.Show();
    EXPECT_TRUE(click(notice ? static_cast<ui::Control&>(c.frmOtherExit.imgOK) : c.frmExit.pbCloseMe));
    EXPECT_EQ(w.process().ends(), 1);
    EXPECT_EQ(mf().WindowState, ui::StateMinimized);
    // The reset ran before the end, since the seat names are cleared.
    EXPECT_EQ(c.table.Players[1].Name, QString());
    // Only the quit window's leave sends the stand-up frame.
    EXPECT_EQ(w.socket().sent().size(), notice ? 0 : 1);
    EXPECT_EQ(w.socket().state(), Socket::Closed);
}

// Bool() runs the suite once with false and once with true.
INSTANTIATE_TEST_SUITE_P(ExitAndNotice, HallGoneTest, ::testing::Bool());

} // namespace
