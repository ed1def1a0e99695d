// The reset before a hand and the table layout of a hand.
#include "../view/table_fixture.h"

#include "play/HandReset.h"
#include "play/TableLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace torvelle::play {
using view::MainForm;
namespace {

// Each test must call layOut before dirty or reset, because t stays null until then. A second
// layOut replaces the table, so every pass of a loop starts from a freshly laid-out one.
struct Reset : ::testing::Test {
    void layOut(double scale)
    {
        // The scale is the screen factor; the tests use 1.0 and 0.78125. With 0.78125, for
        // example, a 48-wide tile becomes 37.5 and is expected as 38.
        t = std::make_unique<test::LaidOutTable>(scale, false);
    }
    // A table as a hand leaves it: tiles, marks, pictures, flags.
    void dirty()
    {
        // Every value set here differs from what a reset leaves, so each expectation in
        // EmptiesEverySeatAndKeepsThePlayers can pass only if the reset writes that field. Names
        // and seat bits are set too, because the reset must keep them.
        Client& c = t->c;
        for (std::size_t s = 0; s < 3; ++s) {
            PlayerState& p = c.table.Players[s];
            p.Name = QStringLiteral("seat%1").arg(s);
            p.SeatBit = uint8_t(1 << s);
            p.HandStart = 7;
            p.sum = 8;
            p.MeldEnd = 6;
            p.TotalScore = 12;
            // Each slot gets a nonzero first field and an image index of k + 18 * s, so the seats'
            // slots differ. The reset must turn every one of them back into {0, 0, -1}.
            for (std::size_t k = 0; k < HandSlots; ++k)
                p.Hand[k] = TileSlot{1, TileCode(0x21 + k % 9), int16_t(k + 18 * s)};
            c.dispatch.SettleTable[16][s] = 5;
        }
        c.table.SpecialTile = 0x25;
        c.table.DrawFront = False;
        c.table.RiverCount = 4;
        c.dispatch.UserFrameCount = 3;
        c.conn.InGame = True;
        c.view.MainForm.Pic_Jadetask.Visible = true;
        c.view.MainForm.MJ_Image(7).Visible = true;
    }
    // The steps run in the same order as the PlayTest constructor: ClearHand, then InitDesk, then
    // the chosen reset function.
    void reset(void (*resetData)(Table&))
    {
        ClearHand(t->c);
        InitDesk(t->c);
        resetData(t->c);
    }
    std::unique_ptr<test::LaidOutTable> t;
};

TEST_F(Reset, EmptiesEverySeatAndKeepsThePlayers)
{
    // Both reset functions must leave the same empty table, so each pass lays out a new table and
    // dirties it again.
    for (auto resetData : {&ResetGameData, &ResetGameData2}) {
        layOut(1.0);
        dirty();
        reset(resetData);
        Client& c = t->c;
        for (std::size_t s = 0; s < 3; ++s) {
            const PlayerState& p = c.table.Players[s];
            for (const TileSlot& slot : p.Hand)
                EXPECT_EQ(slot, (TileSlot{0, 0, -1}));
            // After a reset the meld area ends one slot earlier for seat 0 than for the other
            // seats, while every seat's concealed hand starts at slot 4.
            EXPECT_EQ(p.MeldEnd, s == 0 ? 3 : 4);
            EXPECT_EQ(p.HandStart, 4);
            EXPECT_EQ(p.sum, 0);
            EXPECT_EQ(p.TotalScore, 0);
            EXPECT_EQ(p.Name, QStringLiteral("seat%1").arg(s));
            EXPECT_EQ(p.SeatBit, 1 << s);
            EXPECT_EQ(c.dispatch.SettleTable[16][s], 0);
        }
        EXPECT_EQ(c.table.SpecialTile, -1);
        EXPECT_EQ(c.table.DrawFront, True);
        EXPECT_EQ(c.table.RiverCount, 0);
        EXPECT_EQ(c.dispatch.UserFrameCount, 0);
        EXPECT_EQ(c.conn.InGame, False);
        EXPECT_FALSE(c.view.MainForm.Pic_Jadetask.Visible);
        // Every tile image is hidden and loses its picture, not only image 7 made visible by
        // dirty.
        for (const ui::Image& tile : c.view.MainForm.MJ_Image) {
            EXPECT_FALSE(tile.Visible);
            EXPECT_TRUE(tile.picture().isNull());
        }
    }
}

TEST_F(Reset, WallAndAnchorsAtFullScale)
{
    layOut(1.0);
    reset(&ResetGameData);
    const auto& tiles = t->f().MJ_Image;
    // Each triple is {image, left, top}. Images 0/21, 22/41, 42/63 and 64/83 are the first and
    // last of each wall side, matching the side bounds below. Images 0 and 1 share a left edge and
    // differ by 22 in top, because they form one two-tile stack.
    const int places[][3] = {{0, 680, 476}, {1, 680, 498}, {21, 320, 498}, {22, 230, 400}, {41, 266, 285},
                             {42, 340, 192}, {63, 640, 208}, {64, 720, 260}, {83, 756, 415}};
    for (auto [pos, left, top] : places) {
        EXPECT_DOUBLE_EQ(tiles(pos).Left, left) << pos;
        EXPECT_DOUBLE_EQ(tiles(pos).Top, top) << pos;
    }
    const int sizes[4][2] = {{36, 50}, {48, 35}, {30, 36}, {48, 35}};
    for (int pos = 0; pos < TileCount; ++pos) {
        // Sides split the images 0–21, 22–41, 42–63 and 64 up to TileCount. For example, image 50
        // falls on side 2 and must be 30 by 36.
        const int side = pos < 22 ? 0 : pos < 42 ? 1 : pos < 64 ? 2 : 3;
        EXPECT_EQ(tiles(pos).Width, sizes[side][0]) << pos;
        EXPECT_EQ(tiles(pos).Height, sizes[side][1]) << pos;
        EXPECT_FALSE(tiles(pos).Visible);
    }
    // Each row is {HandLeft, HandTop, RiverLeft, RiverTop} for one seat. The river's start point
    // must equal its current point after a reset.
    const int anchors[3][4] = {{19, 564, 392, 443}, {163, 192, 314, 285}, {942, 560, 688, 380}};
    for (std::size_t s = 0; s < 3; ++s) {
        const PlayerState& p = t->c.table.Players[s];
        EXPECT_EQ(p.HandLeft, anchors[s][0]);
        EXPECT_EQ(p.HandTop, anchors[s][1]);
        EXPECT_EQ(p.RiverLeft, anchors[s][2]);
        EXPECT_EQ(p.RiverTop, anchors[s][3]);
        EXPECT_EQ(p.RiverStartLeft, p.RiverLeft);
        EXPECT_EQ(p.RiverStartTop, p.RiverTop);
    }
}

TEST_F(Reset, SizesAndMarkersOnBothScreens)
{
    struct Case { double scale; int sizes[4][2]; int ting[3][2]; };
    // Sizes are rounded to the nearest pixel from the full-scale ones. For example, 36 × 0.78125 =
    // 28.125 gives 28, and 48 × 0.78125 = 37.5 gives 38. The ting positions are given per screen
    // rather than derived by scale.
    const Case cases[] = {
        {1.0, {{36, 50}, {48, 35}, {30, 36}, {48, 35}}, {{440, 550}, {95, 300}, {780, 300}}},
        {0.78125, {{28, 39}, {38, 27}, {23, 28}, {38, 27}}, {{344, 426}, {55, 234}, {594, 234}}},
    };
    for (const Case& k : cases) {
        layOut(k.scale);
        reset(&ResetGameData);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(t->c.table.TileW[i], k.sizes[i][0]) << k.scale;
            EXPECT_EQ(t->c.table.TileH[i], k.sizes[i][1]) << k.scale;
        }
        const int marks[] = {0, 1, 3};
        for (int m = 0; m < 3; ++m) {
            const ui::Image& ting = t->f().imgTing(marks[m]);
            // Left and Top are doubles, so they are rounded before the comparison with whole
            // pixels.
            EXPECT_EQ(std::lround(ting.Left), k.ting[m][0]) << k.scale << " " << marks[m];
            EXPECT_EQ(std::lround(ting.Top), k.ting[m][1]) << k.scale << " " << marks[m];
            EXPECT_EQ(ting.ToolTipText, "亮倒");
            EXPECT_FALSE(ting.Visible);
        }
    }
    // The loop ends on the small screen, so seat 0's hand anchor is the scaled one: 19 × 0.78125 ≈
    // 14.8 gives 15, and 564 × 0.78125 ≈ 440.6 gives 441.
    EXPECT_EQ(t->c.table.Players[0].HandLeft, 15);
    EXPECT_EQ(t->c.table.Players[0].HandTop, 441);
}

TEST_F(Reset, WallStacksOverlapFrontToBack)
{
    layOut(1.0);
    reset(&ResetGameData);
    const auto& order = t->f().Pic1.controls();
    // z is an image's index in Pic1's control list. A larger index is in front, as zOf/inFront
    // treat it.
    auto z = [&](int pos) {
        return std::find(order.begin(), order.end(), &t->f().MJ_Image(pos)) - order.begin();
    };
    // Even images are the upper tile of a stack and must sit in front of the odd image below them.
    for (int upper = 0; upper < TileCount; upper += 2)
        EXPECT_GT(z(upper), z(upper + 1)) << "stack of " << upper;
    for (int k = 0; k + 1 < 10; ++k) {
        // left side runs upwards, right side downwards
        EXPECT_GT(std::min(z(22 + 2 * k), z(23 + 2 * k)), std::max(z(24 + 2 * k), z(25 + 2 * k))) << k;
        // The right side's order is the reverse of the left side's. Each later stack must have
        // both its images in front of both of the previous stack's.
        EXPECT_LT(std::max(z(64 + 2 * k), z(65 + 2 * k)), std::min(z(66 + 2 * k), z(67 + 2 * k))) << k;
    }
    // The two backmost controls are the tiles of stacks on side 2, since 43 and 45 lie in the
    // range 42–63.
    EXPECT_EQ(order[0], &t->f().MJ_Image(45));
    EXPECT_EQ(order[1], &t->f().MJ_Image(43));
}

TEST_F(Reset, WealthMarkStaysOnlyWithAMultiplier)
{
    // With a multiplier of 0 the caption falls back to "1" and the wealth label and image are
    // hidden. With 4 the preset "4" stays shown. The base-score label, Bank and seat 1's totals
    // are reset the same way in both cases.
    for (int32_t wealth : {0, 4}) {
        layOut(1.0);
        MainForm& f = t->f();
        t->c.dispatch.WealthDouble = wealth;
        f.lbwealth.setCaption(QStringLiteral("4"));
        f.lbwealth.Visible = f.Imgwealth.Visible = f.lblDifen.Visible = true;
        f.Bank.Visible = false;
        t->c.table.Players[1].Bonus = t->c.table.Players[1].SubTotal = 30;
        reset(&ResetGameData);
        EXPECT_EQ(f.lbwealth.caption(), wealth ? "4" : "1");
        EXPECT_EQ(f.lbwealth.Visible, wealth != 0);
        EXPECT_EQ(f.Imgwealth.Visible, wealth != 0);
        EXPECT_EQ(f.lblDifen.caption(), "1");
        EXPECT_FALSE(f.lblDifen.Visible);
        EXPECT_TRUE(f.Bank.Visible);
        EXPECT_EQ(t->c.table.Players[1].Bonus, 0);
        EXPECT_EQ(t->c.table.Players[1].SubTotal, 0);
    }
}

} // namespace
} // namespace torvelle::play
