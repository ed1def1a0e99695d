#pragma once
// Steps that hand play shares with the watcher's table: the wall pointers,
// the caption a claim shows, the pong an added kong joins, the place of a
// left-seat meld tile and the left seat's set-aside columns restacked.
#include "table/TableState.h"

#include <optional>

namespace torvelle {
struct Table;
}

namespace torvelle::play {

constexpr TileCode RedDragon = 0x15;

// The next front and back wall positions: the front runs on by one, the back
// takes the two tiles of a stack, stack by stack towards the front.
void AdvanceFront(TableState& t);
void AdvanceBack(TableState& t);

// The caption of a claim's bubble: 0 pong, 1 direct kong, 2 concealed kong,
// 3 added kong, 4 win; none for a chow, an added kong of 红中 or any other
// action.
std::optional<int> ClaimCaption(int action, TileCode kongTile);

// The first exposed pong (Mark 3) of `tile` among slots first, first + 3, ...
// up to MeldEnd - 5; -1 when there is none.
int PongSlot(const PlayerState& p, TileCode tile, int first);

// Where tile slot s of the left seat's meld row lies at the working size.
struct Place { double left, top; };
Place LeftMeldPlace(const Table& c, const PlayerState& p, int s);

// The left seat's set-aside 红中 and special tiles stacked again over its
// meld row (after an added kong or a rebuild).
void RestackLeftAside(Table& c);
// Brings SeatImgs(rel, from .. to - 1) to the front (0) or the back (1).
void SeatImgsTo(Table& c, int rel, int from, int to, int position);

} // namespace torvelle::play
