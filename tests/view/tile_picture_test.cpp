// Tile faces on the table's tile pictures, and the sorted hand that uses them.
#include "table_fixture.h"

#include "play/HandSort.h"
#include "view/TilePicture.h"

#include <gtest/gtest.h>

namespace torvelle::view {
namespace {

// The loaded resource id is 201 plus the entry, here 201 + 36 = 237. The image is shown without
// being moved or resized.
TEST(ShowTilePic, LoadsTheEntryAndKeepsPlaceAndSize)
{
    test::LaidOutTable t(1.0);
    ui::Image& tile = t.f().MJ_Image(5);
    tile.Move(100, 200, 36, 50);
    ShowTilePic(t.c, 5, 36);
    EXPECT_EQ(tile.picture().resourceId, 237);
    EXPECT_TRUE(tile.Visible);
    EXPECT_DOUBLE_EQ(tile.Left, 100);
    EXPECT_DOUBLE_EQ(tile.Width, 36);
    EXPECT_DOUBLE_EQ(tile.Height, 50);
}

// Slot 84 or -1, and entry 180 or -1, each leave every tile image hidden and without a picture.
TEST(ShowTilePic, OutOfRangeChangesNothing)
{
    test::LaidOutTable t(1.0);
    for (auto [slot, pic] : {std::pair{84, 0}, {0, 180}, {-1, 0}, {0, -1}}) {
        ShowTilePic(t.c, slot, pic);
        for (const ui::Image& tile : t.f().MJ_Image) {
            EXPECT_FALSE(tile.Visible) << slot << "," << pic;
            EXPECT_TRUE(tile.picture().isNull()) << slot << "," << pic;
        }
    }
}

// Sorting rewrites the tiles of slots HandStart to HandStart + sum - 1 but keeps each slot's
// image. Each image is redrawn with its tile's entry for seat view 4.
TEST(SortHand, OwnStandingHandRunsBySuitThenRank)
{
    test::LaidOutTable t(1.0);
    PlayerState& me = t.c.table.Players[0];
    me.HandStart = 4;
    me.sum = 5;
    const TileCode hand[] = {0x43, 0x87, 0x21, 0x15, 0x82};   // 万3 筒7 条1 红中 筒2
    for (int i = 0; i < 5; ++i)
        me.Hand[std::size_t(4 + i)] = TileSlot{1, hand[i], int16_t(10 + i)};
    play::SortHand(t.c, 0, me.sum);
    const TileCode sorted[] = {0x82, 0x87, 0x43, 0x21, 0x15};
    for (int i = 0; i < 5; ++i) {
        const TileSlot& s = me.Hand[std::size_t(4 + i)];
        EXPECT_EQ(s.Tile, sorted[i]) << i;
        EXPECT_EQ(s.Img, 10 + i);
        EXPECT_EQ(t.f().MJ_Image(s.Img).picture().resourceId, 201 + TileEntry(s.Tile, 4)) << i;
    }
    // Once the deal is complete only the slots whose tile moved are redrawn.
    t.c.table.SpecialTile = 1;
    for (int i = 0; i < 5; ++i)
        t.f().MJ_Image(10 + i).setPicture(ui::Picture{});
    std::swap(me.Hand[4].Tile, me.Hand[5].Tile);
    play::SortHand(t.c, 0, me.sum);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(t.f().MJ_Image(10 + i).picture().isNull(), i >= 2) << i;
}

} // namespace
} // namespace torvelle::view
