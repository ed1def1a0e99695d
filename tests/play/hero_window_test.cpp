// The hero window: its design, the rows kept in step across its lists and
// the double-click that opens a hand in the result window.
#include "play_fixture.h"

#include "play/Claims.h"
#include "play/OwnedWindows.h"
#include "play/ResultBoards.h"
#include "play/Settlement.h"
#include "support/PlainPng.h"

#include <QImage>

namespace torvelle::testing {
namespace {

class HeroWindow : public PlayTest {
protected:
    play::HeroForm& h = c.boards.Hero;
    HeroWindow()
    {
        play::WireHeroWindow(c);
        h.load();
    }
    void fillRows(int n)
    {
        for (int r = 0; r < n; ++r) {
            h.Num.AddItem(QString::number(r + 1));
            for (int i = 0; i < 3; ++i)
                h.Grade(i).AddItem(QString::number(r));
        }
    }
};

TEST_F(HeroWindow, DesignPlacesTheListsAndLoadSizesTheWindow)
{
    EXPECT_EQ(h.Width, 8640);
    EXPECT_EQ(h.Height, 6750);
    EXPECT_EQ(h.Num.Left, 12);
    EXPECT_EQ(h.Num.Top, 103);
    EXPECT_EQ(h.Num.Width, 100);
    EXPECT_EQ(h.Num.Height, 280);
    const std::array<int, 3> lefts{125, 275, 425};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(h.Grade(i).Left, lefts[std::size_t(i)]);
        EXPECT_EQ(h.Grade(i).Top, 103);
        EXPECT_EQ(h.Grade(i).Width, 136);
        EXPECT_EQ(h.Grade(i).Height, 280);
        EXPECT_EQ(h.Grade(i).BackColor, ui::vbRgb(149, 113, 73));
    }
    EXPECT_EQ(h.Label1.caption(), "点击查看明细");
    EXPECT_EQ(h.Image1(1).picture().resourceId, 979);
    EXPECT_EQ(h.Image1(1).Tag, "0");
}

// On a small screen the window keeps its design size, which holds all its
// controls and fits an 800 x 600 screen; it opens centred over the table, and
// a hand opened from it shows the result window centred too.
TEST_F(HeroWindow, OpensWholeAndCentredOnASmallScreenAsDoesTheHandItOpens)
{
    h.Unload();
    c.view.XScale = c.view.YScale = 0.78125;
    f.Move(300, 450, 800 * 15, 600 * 15);
    play::ShowCentredOverTable(c, h);
    EXPECT_TRUE(h.Visible);
    EXPECT_EQ(h.owner(), &f);
    EXPECT_EQ(QRectF(h.Left, h.Top, h.Width, h.Height),
              QRectF(300 + (12000 - 8640) / 2.0, 450 + (9000 - 6750) / 2.0, 8640, 6750));
    const QRectF inside(0, 0, h.Width / 15, h.Height / 15);
    for (const ui::Control* k : h.controls())
        EXPECT_TRUE(inside.contains(QRectF(k->Left, k->Top, k->Width, k->Height))) << k->name().toStdString();

    auto& score = c.boards.Score;
    fillRows(1);
    h.Num.setListIndex(0);
    h.Num.onDblClick();
    EXPECT_TRUE(score.Visible);
    EXPECT_EQ(QRectF(score.Left, score.Top, score.Width, score.Height),
              QRectF(300 + (12000 - 7545) / 2.0, 450 + (9000 - 8130) / 2.0, 7545, 8130));
}

TEST_F(HeroWindow, LoadTakesItsBackgroundFromThePictureStore)
{
    EXPECT_TRUE(h.Picture->image.isNull());   // none in the store: no background
    h.Unload();
    w.pictures().putDesign(QStringLiteral("hero"), PlainPng({576, 450}, QColor(149, 113, 73)));
    h.load();
    EXPECT_EQ(QImage(h.Picture->image).size(), QSize(576, 450));
}

TEST_F(HeroWindow, ButtonsHoverResetAndClose)
{
    h.Visible = true;
    h.Image1(0).onMouseMove(0, 0, 1, 1);
    EXPECT_EQ(h.Image1(0).picture().resourceId, 978);
    EXPECT_EQ(h.Image1(0).Tag, "1");
    h.onMouseMove(0, 0, 1, 1);
    EXPECT_EQ(h.Image1(0).picture().resourceId, 977);
    EXPECT_EQ(h.Image1(0).Tag, "0");
    h.Image1(1).onClick();
    EXPECT_FALSE(h.Visible);
}

TEST_F(HeroWindow, RowsAndTopLinesFollowTheListThatMoved)
{
    fillRows(60);
    h.Num.setTopIndex(3);
    h.Num.setListIndex(4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(h.Grade(i).listIndex(), 4) << i;
        EXPECT_EQ(h.Grade(i).topIndex(), 3) << i;
    }

    h.Grade(1).setTopIndex(20);
    h.Grade(1).setListIndex(25);
    h.Grade(1).onMouseDown(1, 0, 5, 5);
    EXPECT_EQ(h.Num.listIndex(), 25);
    EXPECT_EQ(h.Num.topIndex(), 20);
    for (int i : {0, 2}) {
        EXPECT_EQ(h.Grade(i).listIndex(), 25) << i;
        EXPECT_EQ(h.Grade(i).topIndex(), 20) << i;
    }

    h.Num.setTopIndex(10);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(h.Grade(i).topIndex(), 10) << i;
    h.Grade(2).setTopIndex(30);     // a list scrolled by itself moves alone
    EXPECT_EQ(h.Grade(0).topIndex(), 10);
    EXPECT_EQ(h.Num.topIndex(), 10);
}

// The rows show the hands' numbers: a watcher who joined in the third hand
// has rows for hands 3 to 5, and the second row opens hand 4.
TEST_F(HeroWindow, DoubleClickOpensThatHandInFrontOfTheHeroWindow)
{
    for (int hand = 3; hand <= 5; ++hand) {
        c.dispatch.JuNum = int16_t(hand);
        for (int s : {0, 1, 2, 4, 5, 6})
            c.boards.Score.State(s).Clear();
        c.boards.Score.State(0).AddItem("hand " + QString::number(hand));
        play::SaveJuInfo(c, hand);
        h.Num.AddItem(QString::number(hand).leftJustified(12));
        for (int i = 0; i < 3; ++i)
            h.Grade(i).AddItem("0");
    }
    h.Show(0, &f);
    h.Grade(1).setListIndex(1);
    h.Grade(1).onDblClick();
    EXPECT_EQ(c.boards.Score.State(0).items(), QStringList({"hand 4"}));
    EXPECT_TRUE(c.boards.Score.Visible);
    EXPECT_EQ(c.boards.Score.owner(), &f);

    c.boards.Score.Hide();
    h.Grade(0).Clear();
    h.Grade(0).onDblClick();
    EXPECT_EQ(c.boards.Score.State(0).items(), QStringList({"hand 4"}));
    EXPECT_TRUE(c.boards.Score.Visible);
}

} // namespace
} // namespace torvelle::testing
