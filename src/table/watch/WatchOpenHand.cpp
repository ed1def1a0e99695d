// The watched seat's open hand forms its melds from its concealed slots and
// keeps the rest together, in order, along the hand row.
#include "watch/WatchDisplays.h"

#include "play/TileImages.h"
#include "table/Table.h"
#include "watch/WatchSteps.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace torvelle::watch {
namespace {

PlayerState& Me(Table& c) { return c.table.Players[0]; }

// The first concealed slot from `from` on holding the tile, -1 when none;
// `skip` is a slot already taken.
int Find(Table& c, TileCode t, int from, int skip = -1)
{
    PlayerState& me = Me(c);
    for (int k = std::max<int>(from, me.HandStart); k < me.HandStart + me.sum; ++k)
        if (k != skip && SlotAt(me, k).Tile == t)
            return k;
    return -1;
}

// Every concealed slot in `taken` lies in the concealed range.
bool Held(Table& c, std::initializer_list<int> taken)
{
    const PlayerState& me = Me(c);
    return std::all_of(taken.begin(), taken.end(),
                       [&](int k) { return k >= me.HandStart && k < me.HandStart + me.sum; });
}

// Copies the taken slots (at most three: a concealed kong's fourth tile
// stands on the meld) into the meld slots from MeldEnd - 2 on with the
// meld's mark, then lays the other concealed tiles together from newStart.
void Form(Table& c, std::initializer_list<int> taken, int16_t mark, int newStart)
{
    PlayerState& me = Me(c);
    std::vector<TileSlot> meld, rest;
    for (int k : taken)
        if (meld.size() < 3)
            meld.push_back(SlotAt(me, k));
    for (int k = me.HandStart; k < me.HandStart + me.sum; ++k)
        if (std::find(taken.begin(), taken.end(), k) == taken.end())
            rest.push_back(SlotAt(me, k));
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const int k = newStart + static_cast<int>(i);
        SlotAt(me, k) = rest[i];
        ImageAt(c, rest[i].Img).Move(me.HandLeft + k * c.table.TileW[0], me.HandTop);
    }
    for (std::size_t i = 0; i < meld.size(); ++i) {
        TileSlot& s = SlotAt(me, me.MeldEnd - 2 + static_cast<int>(i));
        s = meld[i];
        s.Mark = mark;
    }
}

void StandingSize(Table& c) { play::SetTileSize(c, 0, 48, 78); }

void ClaimedDiscardInto(Table& c, int16_t mark, TileCode tile)
{
    SlotAt(Me(c), Me(c).MeldEnd) = {mark, tile, c.table.LastDiscardImg};
}

} // namespace

bool WatchMeldChi(Table& c, TileCode a, TileCode b)
{
    StandingSize(c);
    const int pa = Find(c, a, 0), pb = Find(c, b, 0, pa);
    if (pa < 0 || pb < 0)
        return false;
    Form(c, {pa, pb}, SlotChow, Me(c).HandStart + 3);
    ClaimedDiscardInto(c, SlotChow, c.table.LastDiscard);
    return true;
}

bool WatchMeldPeng(Table& c, TileCode t)
{
    StandingSize(c);
    int p = Find(c, t, 0);
    while (p >= 0 && !(Held(c, {p + 1}) && SlotAt(Me(c), p + 1).Tile == t))
        p = Find(c, t, p + 1);
    if (p < 0)
        return false;
    Form(c, {p, p + 1}, SlotPong, Me(c).HandStart + 3);
    ClaimedDiscardInto(c, SlotPong, t);
    return true;
}

bool WatchMeldZhiGang(Table& c, TileCode t)
{
    StandingSize(c);
    const int p = Find(c, t, 0);
    if (p < 0 || !Held(c, {p + 2}))
        return false;
    Form(c, {p, p + 1, p + 2}, SlotDirectKong, Me(c).HandStart + 3);
    return true;
}

bool WatchMeldAnGang(Table& c, TileCode t)
{
    StandingSize(c);
    const int p = Find(c, t, 0);
    if (p < 0 || !Held(c, {p + 3}))
        return false;
    c.table.LastDiscardImg = SlotAt(Me(c), p + 3).Img;
    Form(c, {p, p + 1, p + 2, p + 3}, SlotConcealedKong, Me(c).HandStart + 3);
    return true;
}

bool WatchMeldXuGang(Table& c, TileCode t)
{
    StandingSize(c);
    const int p = Find(c, t, 0);
    if (p < 0)
        return false;
    Form(c, {p}, SlotAddedKong, Me(c).HandStart);
    return true;
}

} // namespace torvelle::watch
