/*
 * Checks the prize and chip controls as the laid-out table leaves them: the stake strip and its
 * hidden prize labels, the ticker, the amount banner with its eleven digit animations, and the
 * prize winners panel. The scaled checks are run on tables built at 1.0 and at 0.78125. Two tests
 * call InitPrizeChipUI a second time. They show that a repeat call keeps the existing digits and
 * their places, and that it resets the prize lists' flags, entries and count.
 */
#include "table_fixture.h"

#include "rewards/PrizeList.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace torvelle;

TEST(PrizeChipUi, StakeStripPlacedAndPrizeDigitsHiddenUntilTheRoll)
{
    test::LaidOutTable t(1.0);
    view::MainForm& f = t.f();
    EXPECT_TRUE(f.Pic_prize.Visible);
    EXPECT_EQ(f.Pic_prize.Left, 104);
    EXPECT_EQ(f.Pic_prize.Top, 654);
    EXPECT_FALSE(f.Pic_buy.Visible);
    // There are twelve labels, 0 to 11, spaced 150 apart from 350, so label 11 sits at 2000.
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
    EXPECT_EQ(f.Txt_chip.text(), "0");   // no cigarettes yet
    EXPECT_EQ(f.Txt_buy_num.text(), "1");
}

TEST(PrizeChipUi, TickerAndAmountBannerWithItsElevenDigits)
{
    for (double scale : {1.0, 0.78125}) {
        test::LaidOutTable t(scale);
        view::MainForm& f = t.f();
        // The expected positions are a float product widened to double. For example, 156 at
        // 0.78125 gives 121.875.
        const auto s = [scale](double v) { return double(float(v) * float(scale)); };
        EXPECT_EQ(f.moveWord1.Left, s(156));
        EXPECT_EQ(f.moveWord1.Top, s(97));
        EXPECT_EQ(f.moveWord1.Width, s(728));
        EXPECT_EQ(f.moveWord1.Height, s(25));
        EXPECT_EQ(f.moveWord1.FontSize, scale >= 1.0 ? 12 : 10);

        const ui::APNG& banner = f.APNG_prize;
        // Only the banner's position scales. Its size stays 603 by 115 at both scales, equal to
        // its cell size.
        EXPECT_EQ(QRectF(banner.Left, banner.Top, banner.Width, banner.Height), QRectF(s(200), s(280), 603, 115));
        EXPECT_FALSE(banner.Visible);
        EXPECT_FALSE(banner.timer()->enabled());
        EXPECT_EQ(banner.CountY(), 3);
        EXPECT_EQ(banner.cellSize(), QSize(603, 115));   // the generated sheets
        EXPECT_EQ(f.APNG_prizenum(5).cellSize(), QSize(38, 53));
        ASSERT_EQ(f.APNG_prizenum.count(), 11);
        for (int i = 0; i <= 10; ++i) {
            const ui::APNG& d = f.APNG_prizenum(i);
            // Digit i sits 140 + 40 × i right of the banner's left, each term scaled separately.
            // At full scale digit 10 is at 200 + 540 = 740.
            EXPECT_EQ(d.Left, s(200) + s(140 + 40 * i)) << i;
            EXPECT_EQ(d.Top, s(280) + s(35)) << i;
            EXPECT_EQ(d.Width, 38);
            EXPECT_EQ(d.Height, 53);
            EXPECT_EQ(d.CountY(), 10) << i;
            EXPECT_FALSE(d.Visible) << i;
            EXPECT_FALSE(d.timer()->enabled()) << i;
        }
        // The banner lies behind the other controls, the digits in front.
        const auto& order = f.Pic1.controls();
        const auto at = [&order](const ui::Control* c) { return std::find(order.begin(), order.end(), c) - order.begin(); };
        EXPECT_LT(at(&banner), at(&f.APNG_prizenum(0)));

        // A second call keeps the elements and their places.
        f.APNG_prizenum(3).Left = 1;
        rewards::InitPrizeChipUI(t.c);
        EXPECT_EQ(f.APNG_prizenum.count(), 11);
        EXPECT_EQ(f.APNG_prizenum(3).Left, 1);
    }
}

TEST(PrizeChipUi, ThePrizeWinnersPanelIsPlacedScaledWithItsBackgroundAndTheListsEmptied)
{
    for (double scale : {1.0, 0.78125}) {
        test::LaidOutTable t(scale);
        view::MainForm& f = t.f();
        const auto s = [scale](double v) { return double(float(v) * float(scale)); };
        const ui::PictureBox& panel = f.Pic_prizesort;
        // All four values scale. At 0.78125 the panel is at 117.1875, 156.25 with size 560.9375 by
        // 228.90625.
        EXPECT_EQ(QRectF(panel.Left, panel.Top, panel.Width, panel.Height), QRectF(s(150), s(200), s(718), s(293)));
        EXPECT_FALSE(panel.Visible);
        // The generated background, decoded when the panel first opens and
        // shrunk with it on a small table.
        EXPECT_TRUE(panel.Picture->isNull());
        auto& list = t.c.rewards.PrizeList;
        EXPECT_EQ(list.PrizeFirstOpen, True);
        // The lists are put in a used state before the second InitPrizeChipUI, so each reset can
        // be seen.
        list.PrizeFirstOpen = False;
        list.PrizeRefresh = True;
        list.PrizeWinners[1].WinKey = 5;
        list.BigPrizes[2].WinKey = 4;
        list.BigPrizeCount = 1;
        rewards::InitPrizeChipUI(t.c);   // the return to the hall
        EXPECT_EQ(list.PrizeFirstOpen, True);
        EXPECT_EQ(list.PrizeRefresh, False);
        EXPECT_EQ(list.PrizeWinners[1].WinKey, 0);
        EXPECT_EQ(list.BigPrizes[2].WinKey, 0);
        EXPECT_EQ(list.BigPrizeCount, 0);
        // Opening the panel decodes its background at the panel's rounded pixel size, which is 561
        // by 229 at 0.78125.
        rewards::bt_prizesort_Click(t.c);
        EXPECT_TRUE(panel.Visible);
        EXPECT_EQ(panel.Picture->image.size(), QSize(qRound(718 * scale), qRound(293 * scale)));
    }
}
