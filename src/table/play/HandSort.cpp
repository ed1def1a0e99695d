/*
 * Orders one seat's concealed tiles by swapping only their codes between slots. Each slot keeps
 * its picture, so every slot is then redrawn from its new code. For the own laid-down hand the
 * face-up part, counted by sum2, is sorted instead.
 */
#include "play/HandSort.h"

#include "table/Table.h"
#include "view/TilePicture.h"

#include <algorithm>
#include <utility>

namespace torvelle::play {
namespace {

int suitBit(TileCode t) { return (t / 16) & 15; }

bool before(TileCode a, TileCode b)
{
    return suitBit(a) > suitBit(b) || (suitBit(a) == suitBit(b) && Rank(a) < Rank(b));
}

// Picture entry of a tile in the seat's hand view.
int handEntry(const TableState& t, int seat, TileCode tile)
{
    static constexpr int bases[3] = {144, 36, 108};
    // For example, seat 1 with suit index 2 and rank 5 gives entry 36 + 18 + 4 = 58. The own
    // laid-down hand uses base 0.
    const int base = (seat == 0 && t.OwnLiang) ? 0 : bases[seat];
    return base + 9 * SeatIndex(suitBit(tile)) + Rank(tile) - 1;
}

} // namespace

void SortHand(Table& c, int seat, int count)
{
    if (seat < 0 || seat > 2)
        return;
    TableState& t = c.table;
    PlayerState& p = t.Players[std::size_t(seat)];
    const bool laidDown = seat == 0 && t.OwnLiang;
    int first = p.HandStart;
    if (laidDown) {
        // A sum of 11 with 2 chosen hidden triplets leaves sum2 = 5 face-up tiles.
        p.sum2 = int16_t(p.sum - 3 * t.AnDaoChosenCount);
        first = p.ShowStart;
        count = p.sum2;
    }
    // Clamping keeps first + count within HandSlots, so neither loop can index past the hand.
    first = std::clamp(first, 0, HandSlots);
    count = std::clamp(count, 0, HandSlots - first);
    std::array<TileCode, HandSlots> before_{};
    for (int i = 0; i < count; ++i)
        before_[std::size_t(i)] = p.Hand[std::size_t(first + i)].Tile;
    for (int i = first; i < first + count - 1; ++i)
        for (int j = i + 1; j < first + count; ++j)
            if (before(p.Hand[std::size_t(j)].Tile, p.Hand[std::size_t(i)].Tile))
                std::swap(p.Hand[std::size_t(i)].Tile, p.Hand[std::size_t(j)].Tile);
    // In this case only the slots whose code moved are redrawn, compared against the codes saved
    // before the sort.
    const bool skipUnchanged = seat == 0 && t.SpecialTile > 0 && !(t.OwnLiang && t.AnDaoChosenCount == 0);
    for (int i = first; i < first + count; ++i) {
        const TileSlot& slot = p.Hand[std::size_t(i)];
        if (skipUnchanged && slot.Tile == before_[std::size_t(i - first)])
            continue;
        view::ShowTilePic(c, slot.Img, handEntry(t, seat, slot.Tile));
    }
}

} // namespace torvelle::play
