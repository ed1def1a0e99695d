// The one-hand result window: its design, the hover faces of its buttons,
// hiding, moving it by its background and the main lists scrolled together.
#include "input_fixture.h"

#include "play/ScoreWindow.h"
#include "support/MoveLog.h"

namespace torvelle::testing {
namespace {

// The constructor shows the window once, so tests that need a fresh first showing or a different
// scale unload it first.
class ScoreWindow : public InputTest {
protected:
    play::ScoreForm& s = c.boards.Score;
    ScoreWindow() { play::ShowScoreWindow(c); }

    // The control's rectangle in the window's own units, so it can be compared with design places
    // written as QRectF.
    static QRectF place(const ui::Control& k) { return {k.Left, k.Top, k.Width, k.Height}; }
    // Points two units inside the control's top-left corner, so the move lands on the control
    // rather than on its edge.
    void moveOver(const ui::Control& k) { ui::mouseMove(s, k.Left + 2, k.Top + 2); }
};

TEST_F(ScoreWindow, DesignPlacesAtScaleOne)
{
    EXPECT_EQ(s.Caption, QStringLiteral("战绩板"));
    EXPECT_EQ(s.Width, 7545);
    EXPECT_EQ(s.Height, 8130);
    EXPECT_EQ(s.owner(), &f);
    EXPECT_TRUE(s.Visible);
    EXPECT_EQ(place(s.Image1(0)), QRectF(448, 10, 18, 18));
    EXPECT_EQ(place(s.Image1(1)), QRectF(472, 10, 18, 18));
    for (int i : {0, 1}) {
        EXPECT_EQ(s.Image1(i).picture().resourceId, 977 + 2 * i);
        EXPECT_EQ(s.Image1(i).Tag, QStringLiteral("0"));
    }
    // Columns of the three seats' head pictures, name labels and first-row lists; State(i + 4) is
    // a second row at the same columns, and index 3 is never created.
    const int tou[] = {68, 230, 386}, id[] = {14, 184, 336}, state[] = {14, 178, 338};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(place(s.Tou(i)), QRectF(tou[i], 40, 53, 57));
        EXPECT_EQ(s.ID(i).Left, id[i]);
        EXPECT_EQ(s.ID(i).Top, 104);
        EXPECT_EQ(s.State(i).Left, state[i]);
        EXPECT_EQ(s.State(i).Top, 136);
        EXPECT_EQ(s.State(i + 4).Left, state[i]);
        EXPECT_EQ(s.State(i + 4).Top, 478);
    }
    EXPECT_FALSE(s.State.exists(3));
}

// The controls keep their design places on a small screen, so the window
// keeps its design size there too: every control, the close buttons and the
// totals among them, lies inside it, and it fits an 800 x 600 screen.
TEST_F(ScoreWindow, SmallScreenKeepsTheWholeSheetInsideTheWindow)
{
    s.Unload();
    c.view.XScale = c.view.YScale = 0.78125;
    play::ShowScoreWindow(c);
    EXPECT_EQ(s.Width, 7545);
    EXPECT_EQ(s.Height, 8130);
    EXPECT_EQ(s.Image1(1).Left, 472);
    // Width and Height are in twips, 15 to a pixel, so 7545 x 8130 gives 503 x 542 pixels, within
    // 800 x 600.
    const QRectF inside(0, 0, s.Width / 15, s.Height / 15);
    for (const ui::Control* k : s.controls())
        EXPECT_TRUE(inside.contains(place(*k))) << k->name().toStdString() << " " << k->index();
    EXPECT_LE(inside.width(), 800);
    EXPECT_LE(inside.height(), 600);
}

TEST_F(ScoreWindow, ButtonsShowTheirHoverFaceAndHide)
{
    s.State(0).AddItem(QStringLiteral("自摸"));
    moveOver(s.Image1(0));
    EXPECT_EQ(s.Image1(0).picture().resourceId, 978);
    EXPECT_EQ(s.Image1(0).Tag, QStringLiteral("1"));
    moveOver(s.Image1(1));   // the first one stays lit until the background
    EXPECT_EQ(s.Image1(0).picture().resourceId, 978);
    EXPECT_EQ(s.Image1(1).picture().resourceId, 980);
    // A move onto the background puts both buttons back to their resting picture and Tag "0".
    ui::mouseMove(s, 250, 20);
    for (int i : {0, 1}) {
        EXPECT_EQ(s.Image1(i).picture().resourceId, 977 + 2 * i);
        EXPECT_EQ(s.Image1(i).Tag, QStringLiteral("0"));
    }
    // Each close button hides the window, so the window is shown again before each click.
    for (int i : {0, 1}) {
        play::ShowScoreWindow(c);
        ui::click(s, s.Image1(i).Left + 5, s.Image1(i).Top + 5);
        EXPECT_FALSE(s.Visible) << i;
    }
    EXPECT_EQ(s.State(0).ListCount(), 1);   // hiding clears nothing
}

TEST_F(ScoreWindow, MainListsScrollTogether)
{
    // Sixty rows in each of the six lists, so a top index of 12 can be reached.
    for (int i : {0, 1, 2, 4, 5, 6})
        for (int k = 0; k < 60; ++k)
            s.State(i).AddItem(QString::number(k));
    s.State(1).setTopIndex(12);
    EXPECT_EQ(s.State(0).topIndex(), 12);
    EXPECT_EQ(s.State(2).topIndex(), 12);
    // The second row's lists are not linked: setting State(5) leaves every other list off index 7.
    s.State(5).setTopIndex(7);
    for (int i : {0, 1, 2, 4, 6})
        EXPECT_NE(s.State(i).topIndex(), 7) << i;
}

TEST_F(ScoreWindow, APressOnTheBackgroundMovesTheWindow)
{
    test::MoveLog log;
    // MoveLog records the window's name once for each move; exactly two of these five presses are
    // expected to move it.
    ui::mouseDown(s, 250, 20, ui::LeftButton);
    ui::mouseDown(s, 250, 20, ui::RightButton);
    for (const ui::Control* k : {static_cast<const ui::Control*>(&s.ID(1)), static_cast<const ui::Control*>(&s.Tou(1)),
                                 static_cast<const ui::Control*>(&s.State(1))})
        ui::mouseDown(s, k->Left + 3, k->Top + 3, ui::LeftButton);
    EXPECT_EQ(log.moved, (QStringList{QStringLiteral("Score"), QStringLiteral("Score")}));
}

TEST_F(ScoreWindow, FirstShowingIsCentredOverTheTableLaterOnesStay)
{
    s.Unload();
    // Cleared, so the next showing is treated as the first and centres the window.
    s.Placed = false;
    // Move takes twips: for a 1024 x 768 table, left is 1500 + (15360 - 7545) / 2 = 5407.5 and top
    // is 900 + (11520 - 8130) / 2 = 2595.
    f.Move(1500, 900, 1024 * 15, 768 * 15);
    play::ShowScoreWindow(c);
    EXPECT_EQ(s.Left, 1500 + (1024 * 15 - 7545) / 2.0);
    EXPECT_EQ(s.Top, 900 + (768 * 15 - 8130) / 2.0);
    // After the window has been moved, a later showing keeps that place.
    s.Move(0, 0);
    s.Hide();
    play::ShowScoreWindow(c);
    EXPECT_EQ(s.Left, 0);
}

} // namespace
} // namespace torvelle::testing
