// The bag messages received at the table: the whole bag (85) fills the bag
// and the goods window, a change (86) edits one entry.
#include "rewards/shop_fixture.h"

namespace torvelle::testing {
namespace {

using rewards::BagItem;

class BagAtTable : public ShopTest {
protected:
    // The catalogue is read and Bank is hidden and disabled before the bag frame, so each test
    // starts from that bag with Bank only then shown.
    BagAtTable()
    {
        readCatalogue();
        m.Bank.Visible = false;
        m.Bank.Enabled = false;
        // The bag G: (3, 999999), (9, 1000000), (77, 5).
        feed(F(85, 0, 0, {}, {{16, 3}, {17, 0x03}, {18, 0x00}, {19, 0x3F}, {20, 0x42}, {21, 0x0F}, {23, 0x09},
                              {25, 0x40}, {26, 0x42}, {27, 0x0F}, {29, 0x4D}, {31, 0x05}}));
    }
    void change(int id, int32_t count)
    {
        // The id goes into bytes 16 and 17, low byte first, and the count into bytes 18 to 21, low
        // byte first. The unsigned cast keeps the bit pattern of a negative count.
        const auto u = static_cast<uint32_t>(count);
        feed(F(86, 0, 0, {}, {{16, id & 0xFF}, {17, id >> 8}, {18, int(u & 0xFF)}, {19, int((u >> 8) & 0xFF)},
                              {20, int((u >> 16) & 0xFF)}, {21, int(u >> 24)}}));
    }
    const std::vector<BagItem>& bag() const { return c.rewards.MyBag; }
};

TEST_F(BagAtTable, TheWholeBagFillsTheGoodsWindow)
{
    // The bag starts with an empty BagItem entry, and a new login leaves only that entry.
    EXPECT_EQ(bag(), (std::vector<BagItem>{{}, {3, 999999, 1}, {9, 1000000, 2}, {77, 5, 0}}));
    EXPECT_TRUE(m.Bank.Enabled);
    EXPECT_TRUE(m.Bank.Visible);
    rewards::GoodsForm& g = goodsForm();
    EXPECT_EQ(g.Tag, "1");
    EXPECT_EQ(g.LblshowPage.caption(), "1/1");
    EXPECT_EQ(g.iPic1(3).ToolTipText, "充值卡");
    EXPECT_EQ(g.iPic1(3).Tag, "2");
    EXPECT_EQ(m.Lb_mysmoke.caption(), "999999");

    // A new login empties the bag until the next 85.
    match::InitMatchData(c);
    EXPECT_EQ(bag(), std::vector<BagItem>{BagItem{}});
}

TEST_F(BagAtTable, AChangeEditsOneEntry)
{
    // A count of 0 removes item 9, and a 0 for item 12, which is not in the bag, changes nothing.
    // Item 9 with count 7 is then appended at the end.
    change(9, 0);
    EXPECT_EQ(bag(), (std::vector<BagItem>{{}, {3, 999999, 1}, {77, 5, 0}}));
    change(12, 0);
    EXPECT_EQ(bag().size(), 3u);
    change(9, 7);
    EXPECT_EQ(bag().back(), (BagItem{9, 7, 2}));
    EXPECT_EQ(goodsForm().LblNum(2).caption(), "7");
    c.play.NoChipAsk = False;
    // A change to item 3 updates the cigarette label and sets NoChipAsk.
    change(3, 999990);
    EXPECT_EQ(bag()[1].Count, 999990);
    EXPECT_EQ(m.Lb_mysmoke.caption(), "999990");
    EXPECT_TRUE(c.play.NoChipAsk);
}

TEST_F(BagAtTable, RemovingTheLastStackOfTheLastPageShowsThePageBefore)
{
    feed(F(85, 0, 0, {}, {{16, 2}, {17, 3}, {19, 0xF4}, {20, 0x1A}, {21, 0xB7}, {23, 9}, {25, 1}}));
    // 11999988 cigarettes: 12 stacks, and the card a 13th on page 2.
    rewards::GoodsForm& g = goodsForm();
    EXPECT_EQ(g.LblshowPage.caption(), "1/2");
    g.ImgPage.onClick(1);
    EXPECT_EQ(g.LblshowPage.caption(), "2/2");
    // Removing the card empties page 2, so the window goes back to page 1 and shows 1/1.
    change(9, 0);
    EXPECT_EQ(g.LblshowPage.caption(), "1/1");
    EXPECT_EQ(g.Tag, "1");
}

} // namespace
} // namespace torvelle::testing
