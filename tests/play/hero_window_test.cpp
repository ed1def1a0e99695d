// The hero window: its design, the rows kept in step across its lists and
// the double-click that opens a hand in the result window.
#include "play_fixture.h"

#include "play/Claims.h"
#include "play/ResultBoards.h"
#include "play/Settlement.h"

#include <QBuffer>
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

TEST_F(HeroWindow, LoadTakesItsBackgroundFromThePictureStore)
{
    EXPECT_TRUE(h.Picture->image.isNull());   // none in the store: no background
    h.Unload();
    QImage design(576, 450, QImage::Format_RGB32);
    design.fill(QColor(149, 113, 73));
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    design.save(&out, "PNG");
    w.pictures().putDesign(QStringLiteral("hero"), png);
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
