// The hands revealed at the end of a hand: the opponents' tiles copied in,
// every hand laid open once both are in, and the winning tile set apart.
#include "play_fixture.h"

#include <vector>

namespace torvelle::testing {
namespace {

class RevealedHands : public PlayTest {
protected:
    // n face-down tiles for an opponent, images from `firstImg`, standing
    // at places of their own.
    void closedHand(int seat, int n, int firstImg)
    {
        PlayerState& p = t.Players[std::size_t(seat)];
        for (int k = 0; k < n; ++k) {
            // Each tile starts at its own spot, so a test can tell whether a picture was moved or
            // replaced.
            p.Hand[std::size_t(p.HandStart + k)] = {SlotConcealed, 0, int16_t(firstImg + k)};
            // Each image sits 10 further right and 20 further down than the one before, which
            // keeps every start position distinct.
            img(firstImg + k).Move(300 + 10 * k, 200 + 20 * k, 30, 40);
        }
        p.sum = int16_t(n);
    }
    void reveal(uint8_t seat, const std::vector<int>& tiles)
    {
        MsgFrame f = F(15, seat);
        // A type-15 frame from the seat carries one tile code per byte from byte 16 onward.
        for (std::size_t i = 0; i < tiles.size(); ++i)
            f[16 + i] = static_cast<uint8_t>(tiles[i]);
        feed(f);
    }
    // k counts from 1, so last(seat, 7) is the image in the seventh concealed slot.
    const ui::Image& last(int seat, int k) { return img(slot(seat, t.Players[std::size_t(seat)].HandStart + k - 1).Img); }
};

TEST_F(RevealedHands, OneOpponentsTilesAreCopiedAndNothingIsLaidOpen)
{
    // Bob holds 13 tiles, so only 13 of the 14 codes sent to him are copied.
    closedHand(1, 13, 20);
    closedHand(2, 3, 40);
    const int before = pictureOf(20);
    const std::vector<int> tiles{0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x41, 0x42, 0x43, 0x81, 0x82, 0x83, 0x84, 0x85};
    reveal(Bob, tiles);
    EXPECT_EQ(t.Players[1].sum, 0);
    for (int k = 0; k < 13; ++k)
        EXPECT_EQ(t.RevealTiles[1][std::size_t(k)], tiles[std::size_t(k)]) << k;
    EXPECT_EQ(t.RevealTiles[1][13], 0);     // beyond the seat's count
    EXPECT_EQ(pictureOf(20), before);
    EXPECT_EQ(t.TileW[0], 48);
    EXPECT_EQ(t.TileH[0], 60);
    EXPECT_EQ(t.TileW[1], 45);
    EXPECT_EQ(t.TileH[2], 35);

    // Carol's frame does not change picture 20, so Bob's hand is still not laid open.
    reveal(Carol, {0x15, 0x16});            // fewer than held: stays closed
    EXPECT_EQ(t.Players[2].sum, 1);
    EXPECT_EQ(pictureOf(20), before);
}

TEST_F(RevealedHands, SelfDrawnWinKeepsTheWinningTileLastAndUnsorted)
{
    closedHand(1, 8, 20);
    closedHand(2, 1, 40);
    t.HuMask = Bob;
    // The eighth code is the winning tile. It must stay last while the first seven are reordered.
    reveal(Bob, {0x29, 0x21, 0x88, 0x41, 0x23, 0x22, 0x24, 0x11});
    reveal(Carol, {0x15});
    const std::vector<int> sorted{0x88, 0x41, 0x21, 0x22, 0x23, 0x24, 0x29, 0x11};
    for (int k = 0; k < 8; ++k) {
        const TileSlot& s = slot(1, t.Players[1].HandStart + k);
        EXPECT_EQ(s.Tile, sorted[std::size_t(k)]) << k;
        // Bob's tiles are laid in view 1 at 45 by 35.
        EXPECT_EQ(pictureOf(s.Img), Lying(sorted[std::size_t(k)], 1)) << k;
        EXPECT_EQ(img(s.Img).Width, 45) << k;
        EXPECT_EQ(img(s.Img).Height, 35) << k;
    }
}

TEST_F(RevealedHands, OwnWinOnADiscardLaysTheDiscardBesideTheHandOnce)
{
    giveOwnHand({0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x11});
    closedHand(1, 1, 20);
    closedHand(2, 1, 40);
    t.HuMask = Own;
    t.LastDiscard = 0x83;
    t.LastDiscardImg = 65;
    img(65).Move(500, 300, 33, 44);
    reveal(Bob, {0x15});
    reveal(Carol, {0x16});
    const ui::Image& lastOwn = img(9);
    EXPECT_EQ(pictureOf(65), 29);
    // The discard lies 72 to the right of the tenth own tile, which is image 9. That is one and a
    // half 48-pixel slots, so there is a half-slot gap. The discard keeps its own width of 33.
    EXPECT_EQ(img(65).Left, lastOwn.Left + 72);
    EXPECT_EQ(img(65).Top, lastOwn.Top);
    EXPECT_EQ(img(65).Width, 33);
    EXPECT_TRUE(inFront(65));
    EXPECT_FALSE(t.HuTilePending);

    img(65).Move(1, 1);
    // HuTilePending is already false, so a repeated reveal leaves the discard where it is.
    reveal(Carol, {0x16});                  // a further frame: not moved again
    EXPECT_EQ(img(65).Left, 1);
}

// The fields are the winner's bit, the winner's seat index, the picture view, the vertical offset
// from the winner's seventh tile, and whether the discard is drawn in front of or behind every
// other tile.
struct DiscardWinCase { uint8_t winner; int seat; int view; int dy; bool front; };
class WinOnADiscard : public RevealedHands, public ::testing::WithParamInterface<DiscardWinCase> {};

TEST_P(WinOnADiscard, TheDiscardLiesBesideTheWinnersLastTile)
{
    const DiscardWinCase k = GetParam();
    // The winner holds seven tiles and the other opponent one, so both reveals arrive and every
    // hand is laid open.
    closedHand(1, k.seat == 1 ? 7 : 1, 20);
    closedHand(2, k.seat == 2 ? 7 : 1, 40);
    t.HuMask = k.winner;
    t.LastDiscard = 0x27;
    t.LastDiscardImg = 70;
    const std::vector<int> seven{0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27};
    reveal(Bob, k.seat == 1 ? seven : std::vector<int>{0x15});
    reveal(Carol, k.seat == 2 ? seven : std::vector<int>{0x15});
    const ui::Image& l = last(k.seat, 7);
    EXPECT_EQ(pictureOf(70), Lying(0x27, k.view));
    EXPECT_EQ(img(70).Left, l.Left - 5);
    EXPECT_EQ(img(70).Top, l.Top + k.dy);
    EXPECT_EQ(img(70).Width, 45);
    EXPECT_EQ(img(70).Height, 35);
    EXPECT_EQ(k.front ? inFront(70) : atBack(70), true);
}

// Bob's discard lies 22 below his last tile and in front; Carol's lies 22 above and at the back.
// In both cases it is shifted 5 to the left.
INSTANTIATE_TEST_SUITE_P(Reveal, WinOnADiscard, ::testing::Values(
    DiscardWinCase{Bob, 1, 1, 22, true}, DiscardWinCase{Carol, 2, 3, -22, false}));

} // namespace
} // namespace torvelle::testing
