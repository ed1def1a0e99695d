#include "table_fixture.h"

#include <gtest/gtest.h>

using namespace torvelle;

TEST(PrizeChipUi, StakeStripPlacedAndPrizeDigitsHiddenUntilTheRoll)
{
    test::LaidOutTable t(1.0);
    view::MainForm& f = t.f();
    EXPECT_TRUE(f.Pic_prize.Visible);
    EXPECT_EQ(f.Pic_prize.Left, 104);
    EXPECT_EQ(f.Pic_prize.Top, 654);
    EXPECT_FALSE(f.Pic_buy.Visible);
    for (int i = 0; i <= 11; ++i) {
        ASSERT_TRUE(f.Lb_prize.exists(i)) << i;
        EXPECT_FALSE(f.Lb_prize(i).Visible) << i;
        EXPECT_EQ(f.Lb_prize(i).Left, 350 + 150 * i) << i;
    }
    EXPECT_EQ(f.Img_chip_bt.picture().resourceId, 1652);
    EXPECT_EQ(f.Img_chip_bt.Tag, "0");
    EXPECT_TRUE(f.Img_chip_bt.Enabled);
    EXPECT_EQ(f.Img_yan.picture().resourceId, 579);
    EXPECT_EQ(f.bt_prizesort.picture().resourceId, 581);
    EXPECT_TRUE(f.bt_prizesort.Visible);
    EXPECT_FALSE(f.Pic_chipinfo.Visible);
    EXPECT_FALSE(f.Pic_prizesort.Visible);
    EXPECT_EQ(f.Txt_chip.text(), "");
}
