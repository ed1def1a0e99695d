// Where the set-up puts the stake strip, the order panel and the help
// panel, with their generated backgrounds, at both scales.
#include "table_fixture.h"

#include <gtest/gtest.h>

using namespace torvelle;

TEST(StakeStripLayout, TheHelpPanelScalesWhileTheStripAndOrderPanelStay)
{
    for (double scale : {1.0, 0.78125}) {
        test::LaidOutTable t(scale);
        view::MainForm& f = t.f();
        const ui::PictureBox& help = f.Pic_chipinfo;
        EXPECT_EQ(QRectF(help.Left, help.Top, help.Width, help.Height),
                  QRectF(250 * scale, 130 * scale, 520 * scale, 484 * scale));
        EXPECT_FALSE(help.Visible);
        EXPECT_EQ(help.Picture->image.size(), QSize(520, 484));
        EXPECT_EQ(QRectF(f.Pic_buy.Left, f.Pic_buy.Top, f.Pic_buy.Width, f.Pic_buy.Height), QRectF(338, 360, 351, 295));
        EXPECT_EQ(f.Pic_buy.Picture->image.size(), QSize(351, 295));
        EXPECT_EQ(QPointF(f.Pic_prize.Left, f.Pic_prize.Top), QPointF(104, 654));
        EXPECT_EQ(f.Pic_prize.Picture->image.size(), QSize(526, 34));
        EXPECT_EQ(f.Txt_buy_num.text(), "1");
        EXPECT_TRUE(t.c.play.NoChipAsk);
        EXPECT_EQ(t.c.rewards.RoomChipMax, 0);
    }
}
