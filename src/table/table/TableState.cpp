/*
 * Tile arithmetic for the picture table, plus two lookups on the table state: where an image sits
 * in the own concealed hand, and the least positive wealth multiplier.
 */
#include "table/TableState.h"

namespace torvelle {

int SuitIndex(TileCode tile) { return SeatIndex((tile / 16) & 15); }

int Rank(TileCode tile) { return tile & 15; }

int TileEntry(TileCode tile, int view)
{
    // Each view owns 36 entries, 9 per suit. For tile 0x23 (条, rank 3) in view 1 this is 36 + 9 x
    // 1 + 3 - 1 = 47.
    return 36 * view + 9 * SuitIndex(tile) + Rank(tile) - 1;
}

int StandingBackEntry(int view) { return 36 * view + 7; }

int FaceDownEntry(int view) { return 36 * view + 8; }

int SeatView(int relSeat) { return relSeat == 0 ? 0 : relSeat == 1 ? 1 : 3; }

// With 14 concealed tiles (14 - 2) % 3 = 0, so a discard is due; with 13 the remainder is 2. With
// 0 the C++ remainder is -2, so no discard is due.
bool DiscardDue(int concealed) { return (concealed - 2) % 3 == 0; }

} // namespace torvelle

namespace torvelle {

int FindInMyHand(const TableState& t, int img)
{
    const PlayerState& me = t.Players[0];
    for (int k = me.HandStart; k < me.HandStart + me.sum; ++k) {
        // The walk stops as soon as the range leaves the 18 slots, for example when HandStart is
        // negative.
        if (k < 0 || k >= HandSlots)
            break;
        if (me.Hand[k].Img == img)
            return k;
    }
    return -1;
}

int64_t MinPositive(const std::array<int64_t, 4>& wealthMul)
{
    int64_t best = 0;
    // Zero and negative multipliers are skipped, and best == 0 means none has been found yet.
    for (int64_t m : wealthMul)
        if (m > 0 && (best == 0 || m < best))
            best = m;
    return best;
}

} // namespace torvelle
