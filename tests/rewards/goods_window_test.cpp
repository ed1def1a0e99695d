// The goods window: the bag's stacks paged twelve to a window, the selected
// item's details, the page buttons, the hovers and the goods button.
#include "rewards/shop_fixture.h"

#include "support/MoveLog.h"

namespace torvelle::testing {
namespace {

using rewards::BagItem;

// Drives the goods form through a fixture that reads the catalogue, fills the bag the way the
// server's list arrives and redraws the current page, then checks the controls. Each test starts
// from bag(), which puts an empty entry 0 in front, splits the bag into stacks in BagShow and
// shows a page. stackCounts() and visibleTiles() read the result back from BagShow and from tiles
// 1 to 12. Tile 0 and label 0 are the detail picture and name, so they sit outside the paged
// tiles, and the form's Tag holds the number of the page shown.
class GoodsWindow : public ShopTest {
protected:
    rewards::GoodsForm& g;

    // The comma operator runs readCatalogue() before goodsForm(), so the form is reached only
    // after the catalogue is loaded; g binds to the form's result alone.
    GoodsWindow() : g((readCatalogue(), goodsForm())) {}

    // The bag as the server sent it, then shown.
    void bag(std::vector<BagItem> items)
    {
        // MyBag keeps entry 0 empty, so an empty BagItem goes first and the server's items land at
        // index 1 onward.
        items.insert(items.begin(), BagItem{});
        c.rewards.MyBag = items;
        rewards::splitGoodsInfo(c);
        rewards::ShowCurrentGoodsPage(c);
    }
    // Item 3 fills one stack, item 9's 1000000 splits into 999999 and 1, and item 77 gives no
    // stack, which makes the three stacks the tests expect.
    void bagG() { bag({{3, 999999, 1}, {9, 1000000, 2}, {77, 5, 0}}); }
    std::vector<int32_t> stackCounts() const
    {
        std::vector<int32_t> out;
        // Starts at 1 because BagShow, like MyBag, keeps entry 0 empty.
        for (std::size_t i = 1; i < c.rewards.BagShow.size(); ++i)
            out.push_back(c.rewards.BagShow[i].Count);
        return out;
    }
    int visibleTiles()
    {
        int n = 0;
        // Only the twelve page tiles count; index 0 is the detail picture.
        for (int k = 1; k <= 12; ++k)
            n += g.iPic1(k).Visible ? 1 : 0;
        return n;
    }
    std::pair<double, double> at(const ui::Control& ctl) const { return {ctl.Left, ctl.Top}; }
};

TEST_F(GoodsWindow, IsLaidOutInPixelsAndLoadsHidden)
{
    EXPECT_EQ(g.Width, 6525);
    EXPECT_EQ(g.Height, 4650);
    EXPECT_FALSE(g.Visible);
    EXPECT_EQ(g.Tag, "1");
    EXPECT_TRUE(g.Timer1.enabled());
    EXPECT_EQ(g.Timer1.interval(), 50);
    EXPECT_EQ(at(g.iPic1(6)), std::make_pair(94.0, 123.0));
    EXPECT_EQ(at(g.iPic1(12)), std::make_pair(217.0, 194.0));
    EXPECT_EQ(at(g.LblNum(12)), std::make_pair(217.0, 242.0));
    EXPECT_EQ(g.LblNum(12).Width, 49);
    EXPECT_EQ(g.LblNum(12).Height, 14);
    EXPECT_FALSE(g.LblNum(12).FontBold);
    EXPECT_EQ(at(g.LblNum(0)), std::make_pair(293.0, 42.0));
    EXPECT_EQ(g.LblNum(0).Width, 130);
    EXPECT_TRUE(g.LblNum(0).FontBold);
    EXPECT_EQ(at(g.iPic1(0)), std::make_pair(334.0, 63.0));
    EXPECT_EQ(at(g.RTBGoodsDes), std::make_pair(296.0, 112.0));
    EXPECT_EQ(g.RTBGoodsDes.Width, 121);
    EXPECT_EQ(g.RTBGoodsDes.Height, 133);
    EXPECT_TRUE(g.RTBGoodsDes.Transparent);
    EXPECT_EQ(at(g.ImgPage(0)), std::make_pair(72.0, 274.0));
    EXPECT_EQ(pictureOf(g.ImgPage(0)), 1640);
    EXPECT_EQ(at(g.LblshowPage), std::make_pair(135.0, 274.0));
    EXPECT_EQ(at(g.ImgPage(1)), std::make_pair(176.0, 274.0));
    EXPECT_EQ(pictureOf(g.ImgPage(1)), 1642);
    EXPECT_EQ(at(g.LblExchange), std::make_pair(368.0, 244.0));
    EXPECT_EQ(pictureOf(g.LblExchange), 975);
    EXPECT_EQ(at(g.Imgclose), std::make_pair(410.0, 9.0));
    EXPECT_EQ(pictureOf(g.Imgclose), 1550);
    // Nothing is drawn until a bag is shown.
    EXPECT_EQ(visibleTiles(), 0);
}

TEST_F(GoodsWindow, TheBagIsSplitIntoStacksAndTheFirstTileSelected)
{
    bagG();
    EXPECT_EQ(stackCounts(), (std::vector<int32_t>{999999, 999999, 1}));
    EXPECT_EQ(g.Tag, "1");
    EXPECT_EQ(g.LblshowPage.caption(), "1/1");
    EXPECT_EQ(visibleTiles(), 3);
    EXPECT_EQ(g.iPic1(3).ToolTipText, "充值卡");
    EXPECT_EQ(g.iPic1(3).Tag, "2");
    // Tile 3 is the remainder stack of item 9, so its count reads 1.
    EXPECT_EQ(g.LblNum(3).caption(), "1");
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(pictureOf(g.iPic1(k)), 786) << k;
    EXPECT_EQ(g.LblNum(0).caption(), "香烟");
    EXPECT_EQ(at(g.ImgSelected), std::make_pair(27.0, 46.0));
    EXPECT_TRUE(g.ImgSelected.Visible);
    // Selecting the first tile at show time fills the name but leaves the exchange button hidden;
    // the click on tile 2 in the next test is what shows it.
    EXPECT_FALSE(g.LblExchange.Visible);
}

TEST_F(GoodsWindow, ATileShowsItsItemsDetailsOnce)
{
    bagG();
    g.iPic1.onClick(2);
    EXPECT_EQ(g.LblNum(0).caption(), "充值卡");
    EXPECT_EQ(g.LblNum(0).Tag, "2");
    const ui::RichTextBox& des = g.RTBGoodsDes;
    EXPECT_EQ(des.text(), "10元手机充值卡");
    // Every character of the description is drawn in 0xFFFFFE, and the caret is left at the start
    // with nothing selected.
    for (int i = 0; i < int(des.text().size()); ++i)
        EXPECT_EQ(des.colorAt(i), 0xFFFFFE) << i;
    EXPECT_EQ(des.selStart(), 0);
    EXPECT_EQ(des.selLength(), 0);
    EXPECT_EQ(des.insertColor(), 0x4080);
    EXPECT_TRUE(g.LblExchange.Visible);
    EXPECT_EQ(pictureOf(g.LblExchange), 975);
    EXPECT_EQ(g.LblExchange.Tag, "0");
    EXPECT_TRUE(g.iPic1(0).Visible);
    EXPECT_TRUE(g.iPic1(0).picture().image.isNull());
    // The frame moves 62 to the right per tile: 27 for tile 1, 89 for tile 2, 151 for tile 3.
    EXPECT_EQ(at(g.ImgSelected), std::make_pair(89.0, 46.0));

    // The same item again: only the frame moves.
    g.RTBGoodsDes.setText(QStringLiteral("kept"));
    // Tile 3 holds the same item as tile 2, so the description set just before stays.
    g.iPic1.onClick(3);
    EXPECT_EQ(g.RTBGoodsDes.text(), "kept");
    EXPECT_EQ(at(g.ImgSelected), std::make_pair(151.0, 46.0));
    // A count label selects its tile just as the tile's picture does.
    g.LblNum.onClick(1);
    EXPECT_EQ(g.LblNum(0).caption(), "香烟");
    EXPECT_EQ(at(g.ImgSelected), std::make_pair(27.0, 46.0));
    // The name label and the detail picture select nothing.
    g.LblNum.onClick(0);
    g.iPic1.onClick(0);
    EXPECT_EQ(g.LblNum(0).caption(), "香烟");
}

TEST_F(GoodsWindow, PagesAreClampedAndTheCallerGetsThePageShown)
{
    // Twelve full stacks fill exactly one page; five more make a thirteenth stack and so a second
    // page.
    bag({{3, 999999 * 12, 1}});
    EXPECT_EQ(g.LblshowPage.caption(), "1/1");
    bag({{3, 999999 * 12 + 5, 1}});
    EXPECT_EQ(g.LblshowPage.caption(), "1/2");
    g.ImgPage.onClick(0);   // page 1 has none before it
    EXPECT_EQ(g.LblshowPage.caption(), "1/2");
    g.ImgPage.onClick(1);
    EXPECT_EQ(g.Tag, "2");
    EXPECT_EQ(g.LblshowPage.caption(), "2/2");
    EXPECT_EQ(visibleTiles(), 1);
    EXPECT_EQ(g.LblNum(1).caption(), "5");
    g.ImgPage.onClick(1);   // the last page has none after it
    EXPECT_EQ(g.LblshowPage.caption(), "2/2");
    // ShowGoodsPage clamps the page it is given to 1..last and writes the clamped value back
    // through its reference, so 5 becomes 2 and 0 or -3 become 1.
    for (auto [asked, shown] : {std::pair{5, 2}, {0, 1}, {-3, 1}, {2, 2}}) {
        int16_t page = int16_t(asked);
        rewards::ShowGoodsPage(c, page);
        EXPECT_EQ(page, shown) << asked;
        EXPECT_EQ(g.Tag, QString::number(shown)) << asked;
    }
    // The last stack gone while its page shows: the page before it.
    bag({{3, 999999 * 12, 1}});
    EXPECT_EQ(g.LblshowPage.caption(), "1/1");
}

TEST_F(GoodsWindow, ABagWithNoKnownItemLeavesTheWindowEmpty)
{
    // A filled window first, so the checks show that an empty bag clears what was drawn.
    bagG();
    // Item 77 gives no stack and items 3 and 9 have zero and negative counts, so nothing is shown.
    bag({{77, 5, 0}, {3, 0, 1}, {9, -4, 2}});
    EXPECT_EQ(visibleTiles(), 0);
    EXPECT_FALSE(g.ImgPage(0).Visible);
    EXPECT_FALSE(g.ImgPage(1).Visible);
    EXPECT_FALSE(g.ImgSelected.Visible);
    EXPECT_FALSE(g.LblExchange.Visible);
    EXPECT_EQ(g.LblshowPage.caption(), "");
    EXPECT_EQ(g.LblNum(0).caption(), "");
    EXPECT_EQ(g.RTBGoodsDes.text(), "");
    // With no pages the next button changes nothing.
    g.ImgPage.onClick(1);
    EXPECT_EQ(visibleTiles(), 0);
}

TEST_F(GoodsWindow, AHugeBagPagesToTheEnd)
{
    // Each INT32_MAX count splits into 2147 stacks of 999999 and one of 485794, 2148 in all; 40 of
    // them make 85920 stacks, entry 0 makes 85921, and 85920 / 12 gives 7160 pages, while the
    // INT32_MIN count adds nothing.
    std::vector<BagItem> items(40, BagItem{3, 2147483647, 1});
    items.push_back({9, INT32_MIN, 2});
    bag(items);
    EXPECT_EQ(c.rewards.BagShow.size(), 85921u);
    EXPECT_EQ(g.LblshowPage.caption(), "1/7160");
    // 7160 fits the int16_t page number, so the last page is reached without clamping.
    int16_t page = 7160;
    rewards::ShowGoodsPage(c, page);
    EXPECT_EQ(g.LblshowPage.caption(), "7160/7160");
}

TEST_F(GoodsWindow, TheGoodsButtonOpensAndClosesTheWindow)
{
    fake::FakePropPlugin& prop = runProp();
    bagG();
    g.iPic1.onClick(2);
    // Opening redraws the page, which selects tile 1 again in place of the tile 2 clicked before.
    m.Bank.onClick();
    EXPECT_TRUE(g.Visible);
    EXPECT_EQ(g.owner(), &m);
    EXPECT_EQ(g.LblNum(0).caption(), "香烟");   // redrawn: the first tile again
    m.Bank.onClick();
    EXPECT_FALSE(g.Visible);
    EXPECT_EQ(prop.calls.count(QStringLiteral("setbankstate 0")), 2);
    m.Bank.onClick();
    // The close picture hides the window like a second click on the button, and this second
    // open-and-close adds one more setbankstate 0 call.
    g.Imgclose.onClick();
    EXPECT_FALSE(g.Visible);
    EXPECT_EQ(prop.calls.count(QStringLiteral("setbankstate 0")), 3);
    // Selecting item 9 shows the exchange button, whose click opens one page in the browser.
    g.iPic1.onClick(2);
    g.LblExchange.onClick();
    EXPECT_EQ(w.browser().urls(), QStringList{"http://site.test/duihuan"});
}

TEST_F(GoodsWindow, HoverPicturesAndTheirReset)
{
    bagG();
    g.iPic1.onClick(2);
    // Hovering swaps each picture for the one numbered after it and sets its Tag to 1.
    g.Imgclose.onMouseMove(0, 0, 1, 1);
    EXPECT_EQ(g.Imgclose.Tag, "1");
    EXPECT_EQ(pictureOf(g.Imgclose), 1551);
    g.ImgPage.onMouseMove(1, 0, 0, 1, 1);
    EXPECT_EQ(pictureOf(g.ImgPage(1)), 1643);
    g.LblExchange.onMouseMove(0, 0, 1, 1);
    EXPECT_EQ(pictureOf(g.LblExchange), 976);
    EXPECT_EQ(g.LblExchange.Tag, "1");
    // A move over the form's own surface puts every hover picture back and clears the Tags to 0.
    g.onMouseMove(0, 0, 5, 5);
    EXPECT_EQ(g.Imgclose.Tag, "0");
    EXPECT_EQ(pictureOf(g.Imgclose), 1550);
    EXPECT_EQ(pictureOf(g.ImgPage(1)), 1642);
    EXPECT_EQ(pictureOf(g.LblExchange), 975);
    EXPECT_EQ(g.LblExchange.Tag, "0");

    // Cleared first so the check shows that the move over the goods button is what sets it.
    c.view.BankHover = False;
    m.Bank.onMouseMove(0, 0, 1, 1);
    EXPECT_EQ(pictureOf(m.Bank), 451);
    EXPECT_TRUE(c.view.BankHover);
}

TEST_F(GoodsWindow, ALeftPressOnTheSurfaceMovesTheWindow)
{
    test::MoveLog log;
    // Only a left press starts a move, which the log records under the form's name.
    g.onMouseDown(ui::RightButton, 0, 5, 5);
    EXPECT_TRUE(log.moved.isEmpty());
    g.onMouseDown(ui::LeftButton, 0, 5, 5);
    EXPECT_EQ(log.moved, QStringList{"FrmGoods"});
}

} // namespace
} // namespace torvelle::testing
