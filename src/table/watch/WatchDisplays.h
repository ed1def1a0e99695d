#pragma once
// The watcher's table: a client that only watches shows deals and draws,
// discards and claims with displays of its own. They write the seat records
// and the table window's model like hand play (settlement and the reveal
// read them), keep the watched hand face down, show every discard enlarged
// at the centre once a snapshot has been applied and announce the other
// seats' claims with a bubble, a voice clip and a pause.
#include "table/TableState.h"

#include <array>
#include <cstdint>

namespace torvelle {
struct Table;
}

namespace torvelle::watch {

// n tiles (4 for a deal, 1 for a draw read from words[3]) into the hand of
// the seat with seat bit `seat`.
void WatchShowDraw(Table& c, uint8_t seat, int n, const std::array<int16_t, 4>& words);

// A discard of `tile` by the seat with seat bit `seat`.
void WatchShowDiscard(Table& c, uint8_t seat, int tile);

// A claim performed by the seat (action code, seat bit, the three tiles).
void WatchShowClaim(Table& c, int action, uint8_t seat, const std::array<int16_t, 3>& tiles);

// The watched seat's open hand (its tiles shown face up): each procedure
// finds the claimed tiles among the concealed slots, copies them into the
// meld slots MeldEnd - 2 .. MeldEnd with the meld's mark and lays the rest
// together from the new first concealed slot along the hand row. They run
// before the claim changes HandStart, sum and MeldEnd, and return false,
// changing nothing, when the hand does not hold the tiles.
bool WatchMeldChi(Table& c, TileCode a, TileCode b);
bool WatchMeldPeng(Table& c, TileCode t);
bool WatchMeldZhiGang(Table& c, TileCode t);
bool WatchMeldAnGang(Table& c, TileCode t);
bool WatchMeldXuGang(Table& c, TileCode t);

} // namespace torvelle::watch
