// The table rebuilt from the three type-40 frames after a reconnection.
#include "wire/ServerMessages.h"
#include "dispatch_fixture.h"
#include "play/HandReset.h"
#include "play/SnapshotHelpers.h"
#include "play/TableLayout.h"

#include <vector>

namespace torvelle::testing {
namespace {

constexpr int Own = 2, Left = 1, Right = 4;   // seat bits: alice, bob, carol

struct Entry {
    int kind;
    int tile;
};

// A snapshot frame for a seat: b4 discards, front count w1, back count w3,
// and entries from byte 16 on.
MsgFrame snap(int seat, int b4, int front, int back, std::vector<Entry> entries = {})
{
    MsgFrame f = F(40, seat, b4, {0, front, 0, back});
    for (std::size_t i = 0; i < entries.size(); ++i) {
        f[16 + 2 * i] = static_cast<uint8_t>(entries[i].kind);
        f[17 + 2 * i] = static_cast<uint8_t>(entries[i].tile);
    }
    return f;
}

std::vector<Entry> faceUp(std::initializer_list<int> tiles)
{
    std::vector<Entry> out;
    for (int t : tiles)
        out.push_back({0x20, t});
    return out;
}

std::vector<Entry> concealed(int n, int tile = 0x11)
{
    return std::vector<Entry>(static_cast<std::size_t>(n), Entry{0x10, tile});
}

class SnapshotTest : public DispatchTest {
protected:
    SnapshotTest()
    {
        seatTable();
        play::ClearHand(c);
        play::InitDesk(c);
        play::ResetGameData(c);
        c.table.WallFront = 0;
        c.table.WallBack = 60;
    }
    ui::Image& img(int i) { return m.MJ_Image(i); }
    int entryOf(int i) { return pictureOf(img(i)) - 201; }
    PlayerState& seat(int rel) { return c.table.Players[static_cast<std::size_t>(rel)]; }
    int visibleTiles()
    {
        int n = 0;
        for (int i = 0; i < TileCount; ++i)
            n += img(i).Visible ? 1 : 0;
        return n;
    }
    // The z-order position of an image among Pic1's controls.
    int zOf(int i) const
    {
        const auto& order = m.MJ_Image(i).parent().controls();
        return int(std::find(order.begin(), order.end(), &m.MJ_Image(i)) - order.begin());
    }
    void feedSnapshot(int front, int back, int b4Own = 0, int b4Left = 0, int b4Right = 0)
    {
        feed(snap(Own, b4Own, front, back));
        feed(snap(Left, b4Left, front, back));
        feed(snap(Right, b4Right, front, back));
    }
};

TEST_F(SnapshotTest, EntryKindsAreTakenByTheirHighNibbleOnly)
{
    struct Case {
        int kind;
        int faceUp, concealed;
    } cases[] = {{0x00, 0, 0}, {0x0F, 0, 0}, {0x30, 0, 0}, {0x3F, 0, 0}, {0x10, 0, 1},
                 {0x1F, 0, 1}, {0x20, 1, 0}, {0x2F, 1, 0}, {0xF0, 0, 0}};
    for (const Case& k : cases) {
        MsgFrame f = snap(Own, 0, 0, 0, {{k.kind, 0x13}});
        const wire::SeatSnapshot s = wire::DecodeSeatSnapshot(f);
        EXPECT_EQ(s.faceUpCount, k.faceUp) << k.kind;
        EXPECT_EQ(s.concealedCount, k.concealed) << k.kind;
    }
}

TEST_F(SnapshotTest, AnEmptyFrameStoresItsCountsAndPlacesNothing)
{
    const int before = visibleTiles();
    feed(snap(Left, 5, 12, 30, {{0x30, 0x13}, {0x05, 0x14}}));
    EXPECT_EQ(visibleTiles(), before);
    EXPECT_EQ(c.dispatch.Snap.SnapSeatB4[1], 5);
    EXPECT_EQ(c.dispatch.Snap.SnapWallMax, 12);
    EXPECT_EQ(c.dispatch.Snap.SnapWallMin, 30);
    EXPECT_EQ(c.dispatch.UserFrameCount, 1);
    feed(snap(Right, 0, 9, 25));
    EXPECT_EQ(c.dispatch.Snap.SnapWallMax, 12);
    EXPECT_EQ(c.dispatch.Snap.SnapWallMin, 25);
    EXPECT_EQ(c.dispatch.UserFrameCount, 2);
}

TEST_F(SnapshotTest, OwnRedDragonsStackAtTheHandAnchor)
{
    const PlayerState& p = seat(0);
    feed(snap(Own, 0, 20, 20, faceUp({0x15, 0x15})));
    EXPECT_EQ(img(0).Left, p.HandLeft);
    EXPECT_EQ(img(0).Top, p.HandTop);
    EXPECT_EQ(img(1).Left, p.HandLeft);
    EXPECT_EQ(img(1).Top, p.HandTop - 18);
    EXPECT_EQ(entryOf(0), 4);
    EXPECT_EQ(entryOf(1), 4);
    EXPECT_EQ(img(1).Width, 45);
    EXPECT_EQ(img(1).Height, 56);
    EXPECT_TRUE(img(1).Visible);
    EXPECT_EQ(p.RedAsideCount, 2);
    EXPECT_EQ(p.HandStart, 4);
    EXPECT_EQ(p.MeldEnd, 3);
    EXPECT_EQ(c.table.SeatImgs[0][0], 0);
    EXPECT_EQ(c.table.SeatImgs[0][1], 1);
}

TEST_F(SnapshotTest, SideSeatMeldsAreSortedAndOnlyPongsMarked)
{
    const PlayerState& p = seat(1);
    const int k0 = p.MeldEnd;
    feed(snap(Left, 0, 20, 20, faceUp({0x13, 0x13, 0x13, 0x25, 0x26, 0x27})));
    const int tiles[] = {0x25, 0x26, 0x27, 0x13, 0x13, 0x13};
    const int marks[] = {0, 0, 0, 3, 3, 3};
    for (int i = 0; i < 6; ++i) {
        const TileSlot& s = p.Hand[static_cast<std::size_t>(k0 + i)];
        EXPECT_EQ(s.Tile, tiles[i]) << i;
        EXPECT_EQ(s.Mark, marks[i]) << i;
        EXPECT_EQ(s.Img, i) << i;
        EXPECT_EQ(entryOf(i), TileEntry(static_cast<TileCode>(tiles[i]), 1)) << i;
        EXPECT_EQ(img(i).Left, p.HandLeft - 5 * (k0 + i) + 10) << i;
        EXPECT_EQ(img(i).Top, p.HandTop + (k0 + i - 2) * (35 - 17)) << i;
    }
    EXPECT_EQ(p.MeldEnd, k0 + 6);
    EXPECT_EQ(p.HandStart, 4 + 6);
}

TEST_F(SnapshotTest, AKongsFourthTileLiesOverTheSecondInFront)
{
    const PlayerState& p = seat(2);
    const int k0 = p.MeldEnd;
    feed(snap(Right, 0, 20, 20, faceUp({0x47, 0x47, 0x47, 0x47})));
    EXPECT_EQ(p.MeldEnd, k0 + 3);
    EXPECT_EQ(p.HandStart, 4 + 3);   // the fourth tile takes no slot of the hand
    EXPECT_EQ(img(3).Left, img(1).Left);
    EXPECT_EQ(img(3).Top, img(1).Top - 17);
    EXPECT_GT(zOf(3), zOf(1));
    for (int k = k0; k < k0 + 3; ++k)
        EXPECT_EQ(p.Hand[static_cast<std::size_t>(k)].Mark, 3);
}

// The player sees his own faces (万2 standing: entry 163); a watcher sees
// the watched seat's backs.
TEST_F(SnapshotTest, OwnConcealedTilesStandOneTileApartFaceUpForThePlayerOnly)
{
    for (const bool watching : {false, true}) {
        SCOPED_TRACE(watching ? "watcher" : "player");
        play::ResetGameData(c);
        c.conn.WatchMode = watching ? True : False;
        const PlayerState& p = seat(0);
        feed(snap(Own, 0, 20, 20, concealed(3, 0x42)));
        for (int i = 0; i < 3; ++i) {
            const int j = p.HandStart + i;
            EXPECT_EQ(p.Hand[static_cast<std::size_t>(j)].Img, i);
            EXPECT_EQ(p.Hand[static_cast<std::size_t>(j)].Tile, 0x42);
            EXPECT_EQ(entryOf(i), watching ? 7 : 163);
            EXPECT_EQ(img(i).Width, 48);
            EXPECT_EQ(img(i).Height, 78);
            EXPECT_EQ(img(i).Left, p.HandLeft + j * 48);
            EXPECT_EQ(img(i).Top, p.HandTop);
        }
        EXPECT_EQ(p.sum, 3);
    }
}

// After an accepted reconnection the hand goes on: the player is still in
// a game, the banker keeps his marks, and once the snapshot shows the deal
// over (a discard, or 13 + 13 + 14 tiles held) the hand counts as dealt.
TEST_F(SnapshotTest, AResumedHandKeepsThePlayerInAGameTheBankerAndTheDeal)
{
    struct Case {
        const char* name;
        int ownMelds, ownConcealed, others, rightDiscards;
        int specialTile;
    };
    const Case cases[] = {
        {"after a pong and a discard", 3, 11, 13, 1, 3},
        {"the banker's fourteenth tile dealt", 0, 14, 13, 0, 3},
        {"in the deal", 0, 8, 8, 0, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.conn.InGame = True;
        seat(2).IsBanker = 1;
        m.img_zhuang.Visible = m.lbZhuang.Visible = true;
        c.table.SpecialTile = 3;   // as the hand before the link dropped had it
        feed(F(29, 0, 0, {0, 0, 0, 1}));
        EXPECT_EQ(c.conn.InGame, True);
        EXPECT_EQ(seat(2).IsBanker, 1);
        EXPECT_EQ(seat(0).IsBanker, 0);
        EXPECT_TRUE(m.img_zhuang.Visible);
        EXPECT_TRUE(m.lbZhuang.Visible);
        c.table.WallFront = 0;
        c.table.WallBack = 60;
        std::vector<Entry> own(static_cast<std::size_t>(k.ownMelds), Entry{0x20, 0x24});
        for (const Entry& e : concealed(k.ownConcealed, 0x42))
            own.push_back(e);
        feed(snap(Own, 0, 50, 20, own));
        feed(snap(Left, 0, 50, 20, concealed(k.others)));
        feed(snap(Right, k.rightDiscards, 50, 20, concealed(k.others)));
        EXPECT_EQ(c.table.SpecialTile, k.specialTile);
        EXPECT_EQ(entryOf(seat(0).Hand[static_cast<std::size_t>(seat(0).HandStart)].Img), 163);
    }
}

TEST_F(SnapshotTest, TheThirdFrameLaysTheRemainingWall)
{
    struct Case {
        int wallFront, wallBack, front, back;
        int newBack;       // WallBack afterwards
        bool hidesBefore;  // even back count: the image before WallBack is hidden
    } cases[] = {
        {10, 60, 7, 20, 77, true},     // even: + min - 3
        {10, 60, 7, 21, 82, false},    // odd: + min + 1
        {70, 2, 10, 20, 19, true},     // f = 80 >= WallBack: wraps past 83
    };
    for (const Case& k : cases) {
        play::ClearHand(c);
        play::ResetGameData(c);
        c.table.WallFront = static_cast<int16_t>(k.wallFront);
        c.table.WallBack = static_cast<int16_t>(k.wallBack);
        feed(snap(Own, 0, k.front - 2, k.back + 3));
        feed(snap(Left, 0, k.front, k.back));
        feed(snap(Right, 0, k.front - 1, k.back + 1));
        const int f = (k.wallFront + k.front) % 84;
        EXPECT_EQ(c.table.WallBack, k.newBack);
        EXPECT_EQ(c.table.WallFront, f);
        EXPECT_EQ(c.dispatch.UserFrameCount, 0);
        EXPECT_EQ(c.dispatch.Snap.TableSnapDone, True);
        const int before = (k.newBack + 83) % 84, after = (k.newBack + 1) % 84;
        for (int p = f; p != (k.newBack + 1) % 84; p = (p + 1) % 84) {
            if (p == before && k.hidesBefore)
                continue;
            EXPECT_TRUE(img(p).Visible) << p;
            EXPECT_EQ(entryOf(p), 36 * (p / 34) + 8) << p;
        }
        EXPECT_EQ(img(before).Visible, !k.hidesBefore);
        if (!k.hidesBefore) {
            EXPECT_TRUE(img(after).Visible);
        }
    }
}

TEST_F(SnapshotTest, TheBackOfWallTileShowsFaceDownForTheWallSide)
{
    struct Case {
        int wallBack;  // after the third frame
        int side, w, h, lift;
        bool front;
    } cases[] = {{10, 0, 36, 50, 22, true}, {31, 1, 48, 35, 20, false}, {42, 2, 30, 36, 16, true},
                 {63, 2, 30, 36, 16, false}, {64, 3, 48, 35, 20, true}, {21, 0, 36, 50, 22, false}};
    for (const Case& k : cases) {
        play::ClearHand(c);
        play::InitDesk(c);
        play::ResetGameData(c);
        // Odd back count 21: WallBack moves by 22.
        c.table.WallBack = static_cast<int16_t>((k.wallBack - 22 + 84) % 84);
        c.table.WallFront = 0;
        feedSnapshot(3, 21);
        ASSERT_EQ(c.table.WallBack, k.wallBack);
        const int s = c.dispatch.Snap.WallSlot;
        EXPECT_EQ(s, 0);
        EXPECT_EQ(entryOf(s), 36 * k.side + 8) << k.wallBack;
        EXPECT_EQ(img(s).Width, k.w) << k.wallBack;
        EXPECT_EQ(img(s).Height, k.h) << k.wallBack;
        EXPECT_EQ(img(s).Left, img(k.wallBack).Left);
        EXPECT_EQ(img(s).Top, img(k.wallBack).Top - k.lift);
        EXPECT_TRUE(img(s).Visible);
        if (k.front) {
            EXPECT_GT(zOf(s), zOf(k.wallBack)) << k.wallBack;
        }
    }
}

TEST_F(SnapshotTest, AKnownWallTileShowsItsFace)
{
    c.dispatch.Snap.WallFlipTile = 0x83;
    c.table.WallBack = (31 - 22 + 84) % 84;
    feedSnapshot(3, 21);
    EXPECT_EQ(entryOf(c.dispatch.Snap.WallSlot), TileEntry(0x83, 1));
}

TEST_F(SnapshotTest, ASecondSnapshotStartsItsImagesAtTheWallFrontAgain)
{
    feedSnapshot(6, 20, 2, 1, 0);
    const int front = c.table.WallFront;
    EXPECT_EQ(front, 6);
    EXPECT_GT(c.dispatch.Snap.SnapWallPos, 0);
    play::ResetGameData(c);
    feed(snap(Own, 0, 4, 20, faceUp({0x15})));
    EXPECT_EQ(c.table.SeatImgs[0][0], front);
    EXPECT_EQ(c.dispatch.Snap.SnapWallPos, 1);
}

TEST_F(SnapshotTest, OverfullFramesWriteNothingBeyondTheirPlaces)
{
    const auto neighbour = seat(2);
    const auto imgsOfRight = c.table.SeatImgs[2];
    // 24 face-up tiles (eight pongs) for the left seat: the entries past
    // the 18 slots are ignored, its cursors stop at the last slot.
    std::vector<Entry> many;
    for (int t : {0x11, 0x12, 0x13, 0x14, 0x16, 0x17, 0x21, 0x22})
        for (int r = 0; r < 3; ++r)
            many.push_back({0x20, t});
    feed(snap(Left, 0, 60, 20, many));
    EXPECT_EQ(seat(1).MeldEnd, 17);
    EXPECT_EQ(seat(1).HandStart, 17);
    EXPECT_EQ(c.dispatch.Snap.SnapWallPos, 17 - 4);
    EXPECT_EQ(seat(1).Hand[17].Mark, 3);
    EXPECT_TRUE(seat(2).Hand == neighbour.Hand);
    EXPECT_EQ(seat(2).MeldEnd, neighbour.MeldEnd);
    // Five red dragons and a special tile: the red column keeps four places.
    c.table.SpecialTile = 0x26;
    feed(snap(Own, 0, 60, 20, faceUp({0x15, 0x15, 0x15, 0x15, 0x15, 0x26})));
    EXPECT_EQ(seat(0).RedAsideCount, 5);
    EXPECT_EQ(c.table.SeatImgs[0][4], 13 + 5);   // the special tile, not the fifth red
    EXPECT_EQ(c.table.SeatImgs[2], imgsOfRight);
    // Fifteen concealed tiles: the hand list keeps fourteen.
    std::vector<Entry> hand = concealed(14, 0x31);
    hand.push_back({0x10, 0x99});
    feed(snap(Right, 0, 60, 20, hand));
    EXPECT_EQ(seat(2).sum, 14);
}

TEST_F(SnapshotTest, ConcealedTilesPastTheLastSlotAreIgnored)
{
    // Two kongs take six slots (HandStart 4 + 6 = 10), as in play, so the
    // eight concealed tiles of such a hand all find one; a ninth takes no
    // image.
    std::vector<Entry> entries = faceUp({0x13, 0x13, 0x13, 0x13, 0x27, 0x27, 0x27, 0x27});
    for (const Entry& e : concealed(9, 0x31))
        entries.push_back(e);
    feed(snap(Left, 0, 60, 20, entries));
    EXPECT_EQ(seat(1).HandStart, 10);
    EXPECT_EQ(seat(1).sum, 8);
    EXPECT_EQ(c.dispatch.Snap.SnapWallPos, 8 + 8);
    EXPECT_EQ(seat(1).Hand[17].Img, 15);
    // A later frame for the same seat moves HandStart no further than its
    // concealed tiles allow.
    feed(snap(Left, 0, 60, 20, faceUp({0x24, 0x25, 0x26})));
    EXPECT_EQ(seat(1).HandStart + seat(1).sum, HandSlots);
}

TEST_F(SnapshotTest, AFrameForASeatHoldingTilesKeepsThemPastItsMelds)
{
    // The left seat's second frame brings a pong: it takes the slots the
    // three tiles of the first frame stood in, and those tiles move on with
    // HandStart, their images and codes kept.
    feed(snap(Left, 0, 60, 20, concealed(3, 0x31)));
    feed(snap(Left, 0, 60, 20, faceUp({0x24, 0x24, 0x24})));
    const PlayerState& p = seat(1);
    EXPECT_EQ(p.MeldEnd, 7);
    EXPECT_EQ(p.HandStart, 7);
    ASSERT_EQ(p.sum, 3);
    for (int k = 4; k < 10; ++k) {
        SCOPED_TRACE(k);
        const bool meld = k < 7;
        EXPECT_EQ(p.Hand[static_cast<std::size_t>(k)].Img, meld ? k - 4 + 3 : k - 7);
        EXPECT_EQ(p.Hand[static_cast<std::size_t>(k)].Tile, meld ? 0x24 : 0x31);
    }
}

TEST_F(SnapshotTest, RiversAreRebuiltInRowsOfEight)
{
    PlayerState& own = seat(0);
    const int left0 = own.RiverLeft, top0 = own.RiverTop;
    feedSnapshot(30, 20, 9, 0, 0);
    // Images 0 .. : the back-of-wall tile takes the first, the river the next.
    const int first = 1;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(img(first + i).Left, left0 + 36 * i) << i;
        EXPECT_EQ(img(first + i).Top, top0) << i;
        EXPECT_EQ(entryOf(first + i), 8);
        EXPECT_EQ(img(first + i).Width, 36);
        EXPECT_EQ(img(first + i).Height, 50);
    }
    EXPECT_EQ(img(first + 8).Left, left0);
    EXPECT_EQ(img(first + 8).Top, top0 - 32);
    EXPECT_EQ(c.table.LastDiscardImg, first + 8);
    EXPECT_EQ(c.table.LastDiscarder, 0);
}

TEST_F(SnapshotTest, TheRiversStopWhenTheSnapshotWallRunsOut)
{
    // SnapWallMax 5: the wall tile and five river tiles.
    feedSnapshot(5, 20, 2, 6, 4);
    EXPECT_EQ(c.dispatch.Snap.SnapWallPos, 6);
    EXPECT_EQ(c.table.RiverCount, 0);   // the right seat got none
    EXPECT_EQ(c.table.LastDiscardImg, 5);
    EXPECT_EQ(c.table.LastDiscarder, 1);
}

TEST_F(SnapshotTest, RightSeatColumnClimbsAndItsTilesStackFromTheLast)
{
    PlayerState& right = seat(2);
    const int left0 = right.RiverLeft, top0 = right.RiverTop;
    feedSnapshot(80, 20, 0, 0, 9);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(img(1 + i).Left, left0 - 5 * i) << i;
        EXPECT_EQ(img(1 + i).Top, top0 - 18 * i) << i;
        EXPECT_EQ(img(1 + i).Width, 48) << i;
        EXPECT_EQ(img(1 + i).Height, 35) << i;
        EXPECT_EQ(entryOf(1 + i), 116) << i;
    }
    EXPECT_EQ(img(9).Left, left0 - 43);
    EXPECT_EQ(img(9).Top, top0);
    EXPECT_EQ(c.play.RiverX, left0 - 43);
    EXPECT_EQ(c.play.RiverY, top0);
    // The ninth tile in front, then the first column from its first tile.
    EXPECT_GT(zOf(9), zOf(1));
    for (int i = 1; i < 8; ++i)
        EXPECT_GT(zOf(i), zOf(i + 1)) << i;
}

TEST_F(SnapshotTest, A25thRightSeatDiscardIsLaidButNotRecorded)
{
    PlayerState& right = seat(2);
    feedSnapshot(80, 20, 0, 0, 25);
    EXPECT_EQ(c.table.RiverCount, 24);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(c.table.RiverImgs[static_cast<std::size_t>(i)], 1 + i);
    EXPECT_TRUE(img(25).Visible);
    EXPECT_EQ(entryOf(25), 116);
    EXPECT_EQ(c.table.LastDiscardImg, 25);
    // Three columns of eight went left by 43 pixels each.
    EXPECT_EQ(img(25).Left, right.RiverStartLeft - 3 * 43);
}

TEST(SortTiles, OrdersBySuitHighToLowThenRank)
{
    struct Case {
        std::vector<TileCode> in;
        int n;
        std::vector<TileCode> out;
    } cases[] = {
        {{0x25, 0x82, 0x15, 0x49, 0x81}, 5, {0x81, 0x82, 0x49, 0x25, 0x15}},
        {{0x25, 0x82}, 0, {0x25, 0x82}},
        {{0x25, 0x82}, 1, {0x25, 0x82}},
        {{0x13, 0x27, 0x13, 0x21}, 4, {0x21, 0x27, 0x13, 0x13}},
        {{0x15, 0x81, 0x11}, 2, {0x81, 0x15, 0x11}},
        {{0x15, 0x81}, 9, {0x81, 0x15}},   // a count past the list sorts the list
    };
    for (auto& k : cases) {
        play::SortTiles(k.in, k.n);
        EXPECT_EQ(k.in, k.out);
    }
}

TEST(WallSide, FollowsTheFourWallRanges)
{
    const std::pair<int, int> cases[] = {{0, 0}, {21, 0}, {22, 1}, {41, 1}, {42, 2}, {63, 2}, {64, 3}, {83, 3}};
    for (auto [pos, side] : cases)
        EXPECT_EQ(play::WallSide(pos), side) << pos;
}

} // namespace
} // namespace torvelle::testing
