#pragma once
// Tiles, seats and the hand in progress: the vocabulary every hand-play
// procedure shares, and the state of the hand on the table.
#include "platform/Flags.h"
#include "wire/MessageType.h"
#include "wire/Seats.h"

#include <QString>
#include <array>
#include <cstdint>

namespace torvelle {

// A tile is suit bit x 16 + rank; 0 = no tile or not shown.
using TileCode = int16_t;

namespace suit {
constexpr int Honours = 1, Tiao = 2, Wan = 4, Tong = 8;
}

constexpr TileCode TileFlagClaim = 0x2000;
constexpr TileCode TileFlagDiscard = 0x4000;
constexpr int TileCount = 84;        // tile images MJ_Image(0..83)
constexpr int TileEntryCount = 180;  // tile picture entries 0..179
constexpr int HandSlots = 18;        // Hand(0..17)

// What a hand slot holds.
enum TileSlotMark : int16_t {
    SlotEmpty = 0, SlotConcealed = 1, SlotChow = 2, SlotPong = 3,
    SlotDirectKong = 4, SlotConcealedKong = 5, SlotAddedKong = 6,
};

struct TileSlot {
    int16_t Mark = 0;
    TileCode Tile = 0;
    int16_t Img = -1;   // image index 0..83, -1 none
    friend bool operator==(const TileSlot&, const TileSlot&) = default;
};

struct PlayerState {
    QString Name;
    // The hand's total, its 翻翻乐 part and the sub-total (settlement rows).
    int64_t TotalScore = 0;
    int64_t Bonus = 0;
    int64_t SubTotal = 0;
    uint8_t SeatBit = 0;
    int16_t IsBanker = 0;
    // Where the next discard lies, where the river starts, where the hand is.
    int16_t RiverLeft = 0, RiverTop = 0;
    int16_t RiverStartLeft = 0, RiverStartTop = 0;
    int16_t HandLeft = 0, HandTop = 0;
    std::array<TileSlot, HandSlots> Hand{};
    // The slot after the last meld, the first concealed slot, and the first
    // face-up slot of a shown hand.
    int16_t MeldEnd = 0;
    int16_t HandStart = 0;
    int16_t ShowStart = 0;
    // Concealed tiles in the hand, and face-up tiles of a shown hand.
    int16_t sum = 0;
    int16_t sum2 = 0;
    // Tiles equal to SpecialTile laid aside, and 红中 laid aside.
    int16_t SpecialCount = 0;
    int16_t RedAsideCount = 0;
    int16_t SpecialAsideCount = 0;
};

// A concealed triplet of the own hand for a shown hand.
struct AnDaoGroup {
    int16_t Img = 0;
    int16_t FirstSlot = 0;
    TileCode Tile = 0;
    friend bool operator==(const AnDaoGroup&, const AnDaoGroup&) = default;
};

struct TableState {
    std::array<PlayerState, 3> Players{};

    // The hand's special (wild) tile, -1 none.
    int16_t SpecialTile = -1;
    // The wall's next front and back images; the next single draw comes from
    // the front (False after a kong: from the back).
    int16_t WallFront = 0;
    int16_t WallBack = 0;
    int16_t DrawFront = True;
    std::array<int16_t, 4> TileW{};
    std::array<int16_t, 4> TileH{};
    TileCode LastDiscard = 0;
    int16_t LastDiscardImg = -1;
    uint8_t LastDiscarder = 0;
    int16_t LastDrawImg = -1;
    TileCode LastOwnDiscard = 0;
    int16_t PrevBlinkTile = -1;
    int16_t CanDiscard = False;
    // The seat bits of this hand's winners, summed.
    int16_t HuMask = 0;
    // The opponents' concealed kongs of the hand, in order: the picture of
    // the tile laid on top, the kong's tile, the relative seat; after a win
    // a click turns the top tile face up once.
    std::array<int16_t, 16> SelImgs{};
    std::array<TileCode, 16> SelTiles{};
    std::array<uint8_t, 16> SelMarks{};
    uint8_t SelCount = 0;
    // The two selection flags, cleared with the rest when the wall is built.
    std::array<int16_t, 2> SelFlags{};
    // The right seat's river images, and how many.
    std::array<int16_t, 24> RiverImgs{};
    int16_t RiverCount = 0;
    // Per seat: the images of the tiles laid aside (0-3 红中, 4-7 special).
    std::array<std::array<int16_t, 8>, 3> SeatImgs{};
    std::array<std::array<TileCode, HandSlots>, 3> RevealTiles{};  // rows 1..2 used
    // The last discard still waits to be laid into a winner's revealed hand.
    int16_t HuTilePending = True;
    // Each seat's amount of the hand.
    std::array<double, 3> HandAmount{};
    // Shown hands (亮倒): per seat declared (1); the own hand laid down; the
    // own declaration accepted; the next claim frame carries the hidden
    // triplets; the triplet choice countdown runs.
    std::array<int16_t, 3> LiangDone{};
    int16_t OwnLiang = False;
    int16_t LiangPending = False;
    int16_t LiangSend = False;
    int16_t AnDaoTimer = False;
    std::array<AnDaoGroup, 4> AnDaoCands{};
    int16_t AnDaoCount = 0;
    std::array<AnDaoGroup, 4> AnDaoChosen{};
    int16_t AnDaoChosenCount = 0;
    // The tiles the last own prompt hinted at (a shown hand discards only these).
    std::array<TileCode, 14> HintTiles{};
};

// The suit index (0 honours, 1 条, 2 万, 3 筒) and the rank of a tile.
int SuitIndex(TileCode tile);
int Rank(TileCode tile);
// Picture entry of a tile in a view: 36 x view + 9 x suit index + rank - 1.
int TileEntry(TileCode tile, int view);
// Backs: standing (entry 7) and face-down lying (entry 8) of a view.
int StandingBackEntry(int view);
int FaceDownEntry(int view);
// The lying view of a relative seat: 0 -> 0, 1 -> 1, 2 -> 3.
int SeatView(int relSeat);
// A discard is due with 2, 5, 8, 11 or 14 concealed tiles.
bool DiscardDue(int concealed);

} // namespace torvelle

namespace torvelle {

// The first own concealed slot (HandStart .. HandStart + sum - 1) holding
// image img, or -1.
int FindInMyHand(const TableState& t, int img);
inline bool IsInMyHand(const TableState& t, int img) { return FindInMyHand(t, img) >= 0; }

// The smallest multiplier greater than 0, or 0 when none is.
int64_t MinPositive(const std::array<int64_t, 4>& wealthMul);

} // namespace torvelle
