// The quit confirmation and the table-ended notice in real windows on an X
// server: where they stand, what they show and what their buttons do.
#include "play/Countdowns.h"
#include "ui/WrappedText.h"
#include "window/WindowFrame.h"
#include "wire/ServerMessages.h"
#include "xwindow/RealTable.h"

namespace torvelle::testing {
namespace {

// The index of the table's AnNiu button that these tests click to ask to quit.
constexpr int ExitButton = 8;

class ExitWindows : public RealTable {
protected:
    void SetUp() override
    {
        RealTable::SetUp();
        // A skip or fatal failure inside RealTable::SetUp only returns from that function, so this
        // SetUp has to stop on its own.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The table window where the player moved it, away from the corner.
        c.view.MainForm.Move(60 * 15, 40 * 15);
        table = shown(c.view.MainForm);
        ASSERT_NE(table, nullptr);
    }

    // The dialog stands centred over the table window, inside the screen.
    void expectCentredOverTable(widgets::FormView* dialog)
    {
        // frameGeometry includes the window decorations; one pixel of slack allows for
        // QRect::center rounding when the two widths differ in parity.
        const QRect t = table->frameGeometry(), d = dialog->frameGeometry();
        EXPECT_LE(std::abs(d.center().x() - t.center().x()), 1) << "dialog " << d.x() << "," << d.y();
        EXPECT_LE(std::abs(d.center().y() - t.center().y()), 1) << "dialog " << d.x() << "," << d.y();
        // The whole dialog frame must lie on the primary screen, not just its centre.
        EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(d));
    }
};

TEST_F(ExitWindows, TheQuitConfirmationShowsItsQuestionAndButtonsOverTheTable)
{
    enum Moment { InHand, SeatChange, BetweenHands, StartAnimation };
    // Each case gives the expected visibility of the three labels and whether the dialog has a
    // background picture at that moment.
    const struct Case {
        Moment moment;
        const char* shot;
        bool label1, label2, label3, panel;
    } cases[] = {
        {InHand, "exit-window.png", true, true, false, true},
        {BetweenHands, nullptr, true, false, false, true},
        {StartAnimation, nullptr, false, false, true, true},
        {SeatChange, "exit-window-shuffle.png", true, false, false, false},   // last: it stays
    };
    const auto& d = c.frmExit;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.moment);
        // The model uses its own True/False values, not bool.
        c.conn.InGame = k.moment == InHand || k.moment == StartAnimation ? True : False;
        c.view.AniOn = k.moment == StartAnimation ? True : False;
        if (k.moment == SeatChange)
            play::StartShuffle(c);
        // Cancel unloads the dialog, so every case opens it again from the table.
        click(table, c.view.MainForm.AnNiu(ExitButton));
        widgets::FormView* dialog = shown(c.frmExit);
        ASSERT_NE(dialog, nullptr) << "the screen shows the window";
        expectCentredOverTable(dialog);
        ASSERT_EQ(shot.size(), QSize(320, 182));
        EXPECT_EQ(d.Label1.Visible, k.label1);
        EXPECT_EQ(d.Label2.Visible, k.label2);
        EXPECT_EQ(d.Label3.Visible, k.label3);
        // A null Picture means the dialog shows no panel.
        EXPECT_EQ(!d.Picture->isNull(), k.panel);
        // Only visible controls are expected to draw anything in the shot.
        for (const ui::Image* shownControl : {&d.Label1, &d.Label2, &d.Label3, &d.pbCloseMe, &d.pbCancel})
            if (shownControl->Visible) {
                EXPECT_TRUE(showsSomething(shot, *shownControl)) << shownControl->name().toStdString();
            }
        if (k.shot)
            saveScreen(QString::fromLatin1(k.shot));

        click(dialog, d.pbCancel);
        EXPECT_FALSE(c.frmExit.isLoaded());
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(w.socket().sent().isEmpty()) << "staying sends nothing";
    }
}

TEST_F(ExitWindows, ConfirmingTheQuitLeavesTheTable)
{
    c.conn.InGame = True;
    click(table, c.view.MainForm.AnNiu(ExitButton));
    widgets::FormView* dialog = shown(c.frmExit);
    ASSERT_NE(dialog, nullptr);
    click(dialog, c.frmExit.pbCloseMe);
    // The single frame sent is checked before the socket closes.
    ASSERT_EQ(w.socket().sent().size(), 1);
    const QByteArray up = w.socket().sent()[0];
    EXPECT_EQ(up.size(), FrameSize);
    EXPECT_EQ(up[3], 16) << "the stand-up frame";
    EXPECT_EQ(up[6], 2) << "the own seat";
    EXPECT_EQ(w.socket().state(), Socket::Closed);
    EXPECT_FALSE(c.frmExit.isLoaded());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(c.view.MainForm.WindowState, ui::StateMinimized);
    // Leaving the table clears the other players from the model.
    EXPECT_TRUE(c.table.Players[1].Name.isEmpty());
}

TEST_F(ExitWindows, TheTableEndedNoticeShowsItsTextAndButtonsOverTheTable)
{
    const QString text = QStringLiteral("本桌游戏已经结束，您的金币不够，请领取低保或充值后继续游戏！");
    // The notice alone makes the client send the stand-up frame; clearing the log keeps it out of
    // the later checks.
    receive(wire::EncodeExitNotice({text}));
    ASSERT_EQ(w.socket().sent().size(), 1) << "the seat stands up";
    w.socket().clearSent();
    widgets::FormView* dialog = shown(c.frmOtherExit);
    ASSERT_NE(dialog, nullptr) << "the screen shows the window";
    expectCentredOverTable(dialog);
    const auto& d = c.frmOtherExit;
    EXPECT_EQ(d.Label1.caption(), text);
    for (const ui::Control* control : std::initializer_list<const ui::Control*>{&d.Label1, &d.imgOK, &d.imgCancel})
        EXPECT_TRUE(showsSomething(shot, *control)) << control->name().toStdString();
    saveScreen(QStringLiteral("other-exit-window.png"));

    // Cancel leaves ExitPending set with the table window up and the connection open.
    click(dialog, d.imgCancel);   // "查看牌局": the table and the link stay
    EXPECT_FALSE(c.frmOtherExit.isLoaded());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(c.conn.ExitPending, True);
    EXPECT_NE(c.view.MainForm.WindowState, ui::StateMinimized);
    EXPECT_EQ(w.socket().state(), Socket::Connected);

    // A second notice must open the dialog again after the cancel.
    receive(wire::EncodeExitNotice({text}));
    dialog = shown(c.frmOtherExit);
    ASSERT_NE(dialog, nullptr);
    click(dialog, c.frmOtherExit.imgOK);   // "返回大厅"
    EXPECT_FALSE(c.frmOtherExit.isLoaded());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(c.view.MainForm.WindowState, ui::StateMinimized);
    EXPECT_EQ(w.socket().state(), Socket::Closed);
}

// The longest notice a server sends, 100 Chinese characters, shows whole.
TEST_F(ExitWindows, TheLongestNoticeShowsWhole)
{
    QString text;
    // The phrase is 9 characters long, so 11 rounds give exactly 99; cutting to 99 and adding the
    // final mark makes 100.
    while (text.size() < 99)
        text += QStringLiteral("本桌游戏已经结束，");
    text = text.left(99) + QStringLiteral("！");
    receive(wire::EncodeExitNotice({text}));
    widgets::FormView* dialog = shown(c.frmOtherExit);
    ASSERT_NE(dialog, nullptr);
    const ui::Label& l = c.frmOtherExit.Label1;
    ASSERT_EQ(l.caption(), text);
    // The text is wrapped at the label's pixel width, and the resulting height is compared with
    // the label's height in pixels.
    const QSizeF used = ui::wrappedTextSize(l, text, l.Width / 15);
    EXPECT_LE(used.height(), l.Height / 15);
    EXPECT_LE(l.Top / 15 + used.height(), c.frmOtherExit.imgOK.Top / 15) << "the text ends above the buttons";
    saveScreen(QStringLiteral("other-exit-window-long.png"));
}

// A close from the desktop (the window's close button, Alt+F4) runs the
// table window's unload once, which ends the program; the window does not
// come back while another window of the program stays open.
TEST_F(ExitWindows, ClosingTheTableWindowFromTheDesktopRunsItsUnloadOnce)
{
    int unloads = 0;
    c.view.MainForm.onUnload = [&](int&) {
        ++unloads;
        try {
            // Form_Unload ends the program through the fake process, which throws; catching it
            // keeps the test running to count ends.
            connection::Form_Unload(c);
        } catch (const fake::ProgramEnded&) {
        }
    };
    // The Hero board owned by the table keeps another program window open while the table closes.
    c.boards.Hero.Show(0, &c.view.MainForm);
    ASSERT_NE(shown(c.boards.Hero), nullptr);
    EXPECT_FALSE(table->close()) << "the model decides";
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(w.process().ends(), 1);
    EXPECT_FALSE(c.view.MainForm.isLoaded());
    // Painting, waiting and painting again gives any re-shown table window a chance to appear
    // before visibility is checked.
    desktop.paintNow();
    QTest::qWait(50);
    desktop.paintNow();
    EXPECT_FALSE(table->isVisible());
}

} // namespace
} // namespace torvelle::testing
