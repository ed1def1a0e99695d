// Deals and draws on the watcher's table.
#include "watch_fixture.h"

#include "support/ExpectFaults.h"

namespace torvelle::testing {
namespace {

using WatchDraw = WatchTest;

TEST_F(WatchDraw, DealToTheWatchedSeatStandsTheNextWallImagesAsBacks)
{
    // The deal takes images 81, 82 and 83 and then wraps to 0, which leaves WallFront at 1.
    t.WallFront = 81;
    receive({.type = 1, .seat = Alice, .w = {0x11, 0x21, 0x45, 0x83}});
    const int images[] = {81, 82, 83, 0};
    const int codes[] = {0x11, 0x21, 0x45, 0x83};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // The watched seat's codes are known, so slot 4+k stores codes[k] with its image.
        EXPECT_EQ(slot(0, 4 + k), (TileSlot{SlotConcealed, static_cast<TileCode>(codes[k]), static_cast<int16_t>(images[k])}));
        const ui::Image& im = img(images[k]);
        EXPECT_EQ(pictureOf(images[k]), 7);
        // Slots start at HandLeft plus 48 per slot: 19 + 48*4 = 211 for k 0, on row 564.
        EXPECT_EQ(QRectF(im.Left, im.Top, im.Width, im.Height), QRectF(211 + 48 * k, 564, 48, 78));
    }
    EXPECT_EQ(me.sum, 4);
    EXPECT_EQ(t.WallFront, 1);
    // The four entries are the per-seat tile sizes after the deal.
    EXPECT_EQ(t.TileW, (std::array<int16_t, 4>{48, 35, 36, 35}));
    EXPECT_EQ(t.TileH, (std::array<int16_t, 4>{78, 66, 50, 66}));
}

TEST_F(WatchDraw, DealToTheLeftSeatRunsDownItsSideEachTileInFront)
{
    t.WallFront = 10;
    // A code planted in slot 5 shows that a deal to another seat writes only images, never codes.
    bob.Hand[5].Tile = 0x33;
    receive({.type = 1, .seat = Bob, .w = {0x11, 0x21, 0x45, 0x83}});
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const ui::Image& im = img(10 + k);
        // Each of Bob's tiles sits 5 left and 17.5 lower than the one before; k 3 lands at (128,
        // 314.5).
        EXPECT_EQ(QRectF(im.Left, im.Top, im.Width, im.Height), QRectF(143 - 5 * k, 262 + 17.5 * k, 35, 66));
        EXPECT_EQ(pictureOf(10 + k), 43);
        EXPECT_EQ(slot(1, 4 + k).Img, 10 + k);
    }
    // The last image dealt, 13, is the one in front.
    EXPECT_TRUE(inFront(13));
    EXPECT_EQ(slot(1, 5).Tile, 0x33);   // the other seats' codes are not known
    EXPECT_EQ(slot(1, 4).Tile, 0);
}

TEST_F(WatchDraw, DrawReadsTheTileOfWordThreeAlone)
{
    // Carol holds 13 tiles on images 40 to 52, so her draw goes to slot 4 + 13 = 17.
    give(2, 13, 40);
    t.WallFront = 20;
    // Only word three carries the drawn tile; the other three words are ignored.
    receive({.type = 5, .seat = Carol, .w = {0x55, 0x66, 0x77, 0x27}});
    EXPECT_EQ(carol.sum, 14);
    EXPECT_EQ(slot(2, 17).Img, 20);
    // The right seat's column climbs the right side; the fourteenth tile
    // stands 10 pixels apart, seen from that side as a player there sees it.
    EXPECT_EQ(QRectF(img(20).Left, img(20).Top, img(20).Width, img(20).Height), QRectF(942 - 5 * 18, 560 - 17.5 * 18 - 10, 35, 66));
    // The drawn image stands as a back seen from the right and sits behind the others.
    EXPECT_EQ(pictureOf(20), StandingBackEntry(3));
    EXPECT_TRUE(atBack(20));

    // Only the low byte of word three is kept: 0x127 is stored as 0x27. The image comes from the
    // next wall place, 21.
    receive({.type = 5, .seat = Alice, .w = {0x11, 0x11, 0x11, 0x127}});
    EXPECT_EQ(slot(0, 4).Tile, 0x27);
    EXPECT_EQ(pictureOf(21), 7);
}

TEST_F(WatchDraw, ReplacementDrawsTakeTheBackTwoTilesAStack)
{
    // Twelve tiles in the watched hand put its next slot at 4 + 12 = 16.
    give(0, 12, 0);
    t.WallBack = 81;
    // Drawing from the back takes 81 first, then 78 and 79, then 76 and 77.
    const int expected[] = {81, 78, 79, 76, 77};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // DrawFront is reset on every pass because each of these draws sets it back to True.
        t.DrawFront = False;
        const int first = me.HandStart + me.sum;
        // Pass 0 is the watched seat, odd passes are Bob, and even passes from 2 on are Carol.
        const uint8_t s = i == 0 ? Alice : i % 2 ? Bob : Carol;
        const int r = s == Alice ? 0 : s == Bob ? 1 : 2;
        const int slotNo = seat(r).HandStart + seat(r).sum;
        receive({.type = 5, .seat = s, .w = {0, 0, 0, 0x11}});
        EXPECT_EQ(slot(r, slotNo).Img, expected[i]);
        EXPECT_EQ(t.DrawFront, True);
        if (i == 0) {
            EXPECT_EQ(first, 16);
            EXPECT_EQ(img(81).Left, 811);   // half a tile apart
        }
    }
}

TEST_F(WatchDraw, LeftSeatDrawBringsTheWatchedSeatsSetAsideSpecialTilesForward)
{
    // Two set-aside special tiles of the watched seat, on images 60 and 61.
    me.SpecialAsideCount = 2;
    t.SeatImgs[0][4] = 60;
    t.SeatImgs[0][5] = 61;
    t.WallFront = 30;
    for (int i = 0; i < 2; ++i) {
        receive({.type = 5, .seat = Bob, .w = {0, 0, 0, 0}});
        // Each of Bob's draws (images 30 and 31) must end below 60, which is below 61.
        EXPECT_TRUE(inFront(61));
        EXPECT_LT(zOf(30 + i), zOf(60));
        EXPECT_LT(zOf(60), zOf(61));
    }
}

TEST_F(WatchDraw, DrawPastTheLastSlotEndsThroughTheHall)
{
    // HandStart 7 plus 11 tiles makes the draw's slot 18, past the last slot. Watching ends with
    // the hall sent ScRestore, no box shown, image 40 hidden and WallFront left at 40.
    me.HandStart = 7;
    give(0, 11, 0);
    t.WallFront = 40;
    w.boxes().scriptAnswers({});
    EXPECT_TRUE(feedEnds(F(5, Alice, 0, {0, 0, 0, 0x11})));
    EXPECT_TRUE(w.boxes().shown().empty());
    ASSERT_FALSE(w.hall().outgoing().isEmpty());
    EXPECT_EQ(w.hall().outgoing().last().wParam, hallmsg::ScRestore);
    EXPECT_FALSE(img(40).Visible);
    EXPECT_EQ(t.WallFront, 40);
}

TEST_F(WatchDraw, AFrameForNoSeatLaysNothing)
{
    t.WallFront = 50;
    // Deal (1) and draw (5) frames for seat bytes 8 and 0, neither of which is a seat bit, leave
    // the wall and every count unchanged.
    for (int type : {1, 5}) {
        feed(F(type, 8, 0, {0x11, 0x11, 0x11, 0x11}));
        feed(F(type, 0, 0, {0x11, 0x11, 0x11, 0x11}));
    }
    EXPECT_EQ(t.WallFront, 50);
    for (const auto& p : t.Players)
        EXPECT_EQ(p.sum, 0);
}

} // namespace
} // namespace torvelle::testing
