// Claims on the watcher's table: the announcement, then the meld laid into
// the claimer's row.
#include "watch_fixture.h"

namespace torvelle::testing {
namespace {

class WatchClaim : public WatchTest {
protected:
    // Delivers a claim message of type 7 from the given seat, with the action and the three tiles
    // in w.
    void claim(uint8_t bit, int action, std::array<int, 3> tiles)
    {
        receive({.type = 7, .seat = bit, .w = {action, tiles[0], tiles[1], tiles[2]}});
    }
    QPointF at(int i) { return {img(i).Left, img(i).Top}; }
};

// A claim by the watched seat rewrites the four tile widths and heights, but it does not sleep,
// play a clip or show a bubble. With TableSnapDone False, Bob's claim is also unannounced, yet the
// meld is still laid.
TEST_F(WatchClaim, SizesAreRewrittenAndTheWatchedSeatIsNotAnnounced)
{
    give(0, 14, 0, 0x29);
    claim(Alice, 32, {0x29, 0x29, 0x29});
    EXPECT_EQ(t.TileW, (std::array<int16_t, 4>{45, 45, 34, 45}));
    EXPECT_EQ(t.TileH, (std::array<int16_t, 4>{56, 35, 40, 35}));
    EXPECT_TRUE(sleeps().empty());
    EXPECT_TRUE(clips().isEmpty());
    EXPECT_FALSE(f.Speak(0).Visible || f.Speak(1).Visible);

    c.dispatch.Snap.TableSnapDone = False;
    give(1, 4, 20);
    claim(Bob, 8, {0x27, 0x27, 0x27});
    EXPECT_TRUE(sleeps().empty());
    EXPECT_TRUE(clips().isEmpty());
    EXPECT_EQ(bob.MeldEnd, 7);   // laid all the same
}

// Each claim sleeps once for 2000 ms. The paint probe records the bubble (Speak(0) for Bob,
// Speak(1) otherwise) and Words during that paint, and both end hidden.
TEST_F(WatchClaim, OtherSeatsClaimsAreAnnouncedForTwoSeconds)
{
    // Carol's expected bubble place 931.2, 251.2 is this corner 880, 200 plus 0.8 of the 64-pixel
    // size.
    f.Tou(2).Move(880, 200, 64, 64);
    struct Case {
        uint8_t bit;
        int action;
        int kongTile;
        std::optional<int> bubble;   // picture, none when the bubble stays hidden
        QString clip;                // empty: the playing clip is stopped
        QPointF place;
    };
    const Case cases[] = {
        {Bob, 8, 0x27, 940, "v27101302.wav", {8, 280}},
        {Carol, 16, 0x27, 946, "v27300203.wav", {931.2, 251.2}},
        {Carol, 128, 0x27, 949, "v27300209.wav", {931.2, 251.2}},
        {Carol, 32, 0x27, 947, "v27300203.wav", {931.2, 251.2}},
        {Bob, 64, 0x27, 943, "v27101303.wav", {8, 280}},
        {Bob, 64, 0x15, std::nullopt, "v27101303.wav", {}},
        {Bob, 4, 0x27, std::nullopt, "v27101301.wav", {}},
        {Bob, 1, 0x27, std::nullopt, {}, {}},
        {Bob, 2, 0x27, 943, {}, {8, 280}},   // the bubble keeps its last picture
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.action);
        std::vector<bool> shown;
        w.loop().setPaintProbe([&] { shown.push_back(f.Speak(k.bit == Bob ? 0 : 1).Visible); shown.push_back(f.Words.Visible); });
        w.sound().clear();
        const auto before = sleeps().size();
        claim(k.bit, k.action, {0, 0, k.kongTile});
        w.loop().setPaintProbe({});
        ASSERT_EQ(sleeps().size(), before + 1);
        EXPECT_EQ(sleeps().back(), 2000);
        EXPECT_EQ(shown, (std::vector<bool>{k.bubble.has_value(), false}));
        const ui::Image& bubble = f.Speak(k.bit == Bob ? 0 : 1);
        if (k.bubble) {
            EXPECT_EQ(bubble.picture().resourceId, *k.bubble);
            EXPECT_EQ(QPointF(bubble.Left, bubble.Top), k.place);
        }
        EXPECT_FALSE(bubble.Visible);
        EXPECT_FALSE(f.Words.Visible);
        // An empty clip means the first sound call must be stopWave.
        if (k.clip.isEmpty())
            EXPECT_EQ(w.sound().calls().value(0).op, QStringLiteral("stopWave"));
        else
            EXPECT_EQ(clips(), QStringList{voice + k.clip});
    }
}

// Carol pongs Bob's discard (LastDiscarder 1), so Bob's river origin is reset to RiverX, RiverY.
TEST_F(WatchClaim, PongsOfTheSideSeats)
{
    t.LastDiscarder = 1;
    c.play.RiverX = 314;
    c.play.RiverY = 285;
    bob.RiverLeft = 400;
    t.LastDiscardImg = 60;
    give(2, 13, 0);
    const TileSlot sixth = slot(2, 6);
    claim(Carol, 8, {0x27, 0x27, 0x27});
    EXPECT_EQ(bob.RiverLeft, 314);
    EXPECT_EQ(bob.RiverTop, 285);
    // The right seat's meld climbs the right side as a player there sees it,
    // each tile behind the one below.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(slot(2, 2 + k).Mark, SlotPong);
        EXPECT_EQ(slot(2, 2 + k).Tile, 0x27);
        const int i = slot(2, 2 + k).Img;
        // Each tile stands 5 left and 18 up from the one before: k = 2 gives 912, 488.
        EXPECT_EQ(QRectF(img(i).Left, img(i).Top, img(i).Width, img(i).Height), QRectF(922 - 5 * k, 524 - 18 * k, 45, 35));
        EXPECT_EQ(pictureOf(i), TileEntry(0x27, 3));
    }
    // Lower meld tiles are drawn above the tiles behind them.
    EXPECT_GT(zOf(slot(2, 2).Img), zOf(slot(2, 3).Img));
    EXPECT_GT(zOf(slot(2, 3).Img), zOf(slot(2, 4).Img));
    // The claimed discard image 60 takes the meld's top slot, and the former sixth hand slot moves
    // to slot 17.
    EXPECT_EQ(slot(2, 4).Img, 60);
    EXPECT_EQ(slot(2, 17), sixth);
    // The tile moved behind the hand stands apart from the one before it
    // (image 12, which the test stood at 1062, 560).
    EXPECT_EQ(at(sixth.Img), QPointF(1057, 560 - 1.3 * 45 / 2));
    // Thirteen tiles less the pair leave 11, and the hand now starts after the meld at slot 7.
    EXPECT_EQ(carol.sum, 11);
    EXPECT_EQ(carol.HandStart, 7);
    EXPECT_EQ(carol.MeldEnd, 7);

    t.LastDiscardImg = 61;
    give(1, 13, 20);
    const int moved = slot(1, 6).Img;
    claim(Bob, 8, {0x27, 0x27, 0x27});
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const int i = slot(1, 2 + k).Img;
        // Bob's meld runs the other way: each tile is 5 left and 18 down, starting from 153, 228.
        EXPECT_EQ(at(i), QPointF(153 - 5 * k, 228 + 18 * k));
        EXPECT_EQ(pictureOf(i), 36 + 9 + 6);
    }
    EXPECT_EQ(at(moved), QPointF(78, 489.5));
}

// With MeldEnd 3 the kong fills slots 1 to 3 face down, 43 pixels apart from 62. The fourth tile,
// image 13, lies face up over the middle one at 62 + 43 = 105, 18 above 564.
TEST_F(WatchClaim, ConcealedKongsLieFaceDownButTheWatchedSeatsFourth)
{
    me.MeldEnd = 3;
    give(0, 14, 0, 0x29);
    claim(Alice, 32, {0x29, 0x29, 0x29});
    for (int k = 0; k < 3; ++k) {
        const int i = slot(0, 1 + k).Img;
        EXPECT_EQ(QRectF(img(i).Left, img(i).Top, img(i).Width, img(i).Height), QRectF(62 + 43 * k, 564, 45, 56));
        EXPECT_EQ(pictureOf(i), 8);
    }
    EXPECT_EQ(t.LastDiscardImg, 13);
    EXPECT_EQ(at(13), QPointF(105, 546));
    EXPECT_EQ(pictureOf(13), 17);
    // Fourteen tiles less four leave 10, and MeldEnd advances by three.
    EXPECT_EQ(me.sum, 10);
    EXPECT_EQ(me.HandStart, 7);
    EXPECT_EQ(me.MeldEnd, 6);
    EXPECT_EQ(t.DrawFront, False);

    // For Bob and Carol every kong tile, the fourth included, shows the seat's face-down entry.
    for (uint8_t bit : {Bob, Carol}) {
        const int r = bit == Bob ? 1 : 2;
        give(r, 14, 20 * r, 0x29);
        claim(bit, 32, {0x29, 0x29, 0x29});
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(pictureOf(slot(r, 2 + k).Img), FaceDownEntry(SeatView(r)));
        EXPECT_EQ(pictureOf(t.LastDiscardImg), FaceDownEntry(SeatView(r)));
    }
    // The right seat's fourth tile lies over the middle one, 18 pixels up.
    EXPECT_EQ(at(t.LastDiscardImg), QPointF(917, 506 - 18));
}

// After a pong, action 64 moves the seat's last hand tile onto it, so four hand tiles fall to one.
// Without a pong, the tile is only resized to 45 by 35 where it stands and brought to the front.
TEST_F(WatchClaim, AddedKongJoinsItsPong)
{
    struct Case { uint8_t bit; int r; QPointF place; };
    const Case cases[] = {{Carol, 2, {917, 506 - 17}}, {Bob, 1, {148, 229}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.r);
        give(k.r, 4, 20 * k.r);
        t.LastDiscardImg = 70 + k.r;
        claim(k.bit, 8, {0x27, 0x27, 0x27});
        const int last = slot(k.r, seat(k.r).HandStart + seat(k.r).sum - 1).Img;
        claim(k.bit, 64, {0, 0, 0x27});
        EXPECT_EQ(at(last), k.place);
        EXPECT_EQ(pictureOf(last), TileEntry(0x27, SeatView(k.r)));
        EXPECT_EQ(seat(k.r).sum, 1);
    }
    give(2, 2, 50);
    img(51).Move(700, 500, 36, 50);
    claim(Carol, 64, {0, 0, 0x33});   // no pong of it: resized where it stands
    EXPECT_EQ(QRectF(img(51).Left, img(51).Top, img(51).Width, img(51).Height), QRectF(700, 500, 45, 35));
    EXPECT_TRUE(inFront(51));
    EXPECT_EQ(carol.sum, 1);
}

// Both seats count one tile set aside, but only Bob's image is recorded in SeatImgs. A later
// action 128 on the same tile changes neither the hand, the count nor the sum.
TEST_F(WatchClaim, RedDragonsAreSetAside)
{
    give(1, 5, 20);
    claim(Bob, 64, {0, 0, 0x15});
    EXPECT_EQ(slot(1, 0).Img, 24);
    EXPECT_EQ(at(24), QPointF(163, 192));
    EXPECT_EQ(pictureOf(24), 40);
    EXPECT_TRUE(inFront(24));
    EXPECT_EQ(t.SeatImgs[1][0], 24);
    EXPECT_EQ(bob.RedAsideCount, 1);

    give(2, 5, 40);
    claim(Carol, 64, {0, 0, 0x15});
    EXPECT_EQ(at(44), QPointF(932, 560));   // below its meld column
    EXPECT_EQ(t.SeatImgs[2][0], 0);
    EXPECT_EQ(carol.RedAsideCount, 1);

    const auto before = t.Players;
    claim(Carol, 128, {0, 0, 0x15});
    EXPECT_EQ(t.Players[2].sum, before[2].sum);
    EXPECT_EQ(t.Players[2].RedAsideCount, 1);
    EXPECT_EQ(t.Players[2].Hand, before[2].Hand);
}

// With the watched hand open, the pong takes the two matching tiles from slots 8 and 9. The
// remaining slots shift to follow the three meld slots and are redrawn 48 pixels apart from x =
// 19, e.g. slot 7 at 355.
TEST_F(WatchClaim, OpenWatchedHandTakesThePairFromItsSlots)
{
    c.dispatch.Users[0].WatchHandOpen = 1;
    give(0, 13, 0);
    for (int k = 0; k < 13; ++k) {
        me.Hand[static_cast<std::size_t>(4 + k)].Tile = static_cast<TileCode>(0x41 + k);
        img(k).Move(19 + 48 * (4 + k), 564, 48, 78);
    }
    me.Hand[8].Tile = me.Hand[9].Tile = 0x33;
    t.LastDiscardImg = 60;
    const auto old = me.Hand;
    claim(Alice, 8, {0x33, 0x33, 0x33});
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(slot(0, k).Mark, SlotPong);
    EXPECT_EQ(slot(0, 3).Tile, 0x33);
    EXPECT_EQ(slot(0, 3).Img, 60);
    const int from[] = {4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16};
    for (int k = 7; k <= 17; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(slot(0, k), old[static_cast<std::size_t>(from[k - 7])]);
        EXPECT_EQ(img(slot(0, k).Img).Left, 19 + 48 * k);
    }
    EXPECT_EQ(me.HandStart, 7);
    EXPECT_EQ(me.sum, 11);

    // After her discard, a pong of a tile the open hand does not hold is
    // laid as for a closed hand: the first two concealed slots join the
    // claimed tile.
    receive({.type = 2, .seat = Alice, .w = {0, 0, 0, 0x4C}});
    ASSERT_EQ(me.sum, 10);
    const TileSlot seventh = slot(0, 7);
    t.LastDiscardImg = 61;
    claim(Alice, 8, {0x55, 0x55, 0x55});
    // The former slot 7 image now leads the new meld in slot 4, and discard image 61 ends it in
    // slot 6.
    EXPECT_EQ(slot(0, 4), (TileSlot{SlotPong, 0x55, seventh.Img}));
    EXPECT_EQ(slot(0, 6), (TileSlot{SlotPong, 0x55, 61}));
    EXPECT_EQ(me.HandStart, 10);
    EXPECT_EQ(me.sum, 8);
    EXPECT_EQ(me.MeldEnd, 9);
}

// A one-tile hand cannot pong, so nothing changes. A hand starting at slot 16 with two tiles runs
// past the end; the feed then ends without a message box, and the last message sent to the hall is
// ScRestore.
TEST_F(WatchClaim, ShortHandsChangeNothingAndSlotsPastTheEndEndThroughTheHall)
{
    give(1, 1, 20);
    const auto before = t.Players;
    claim(Bob, 8, {0x27, 0x27, 0x27});
    EXPECT_EQ(t.Players[1].sum, 1);
    EXPECT_EQ(t.Players[1].Hand, before[1].Hand);
    EXPECT_EQ(t.Players[1].MeldEnd, before[1].MeldEnd);

    carol.HandStart = 16;
    give(2, 2, 40);
    w.boxes().scriptAnswers({});
    EXPECT_TRUE(feedEnds(F(7, Carol, 0, {8, 0x27, 0x27, 0x27})));
    EXPECT_TRUE(w.boxes().shown().empty());
    ASSERT_FALSE(w.hall().outgoing().isEmpty());
    EXPECT_EQ(w.hall().outgoing().last().wParam, hallmsg::ScRestore);
}

} // namespace
} // namespace torvelle::testing
