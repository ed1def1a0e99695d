#pragma once
// Steps that hand play shares with the watcher's table: the wall pointers,
// the caption a claim shows, the pong an added kong joins, the places of the
// side seats' standing, meld and river tiles and the left seat's set-aside
// columns restacked.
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
// up to last (MeldEnd - 5 when not given); -1 when there is none.
int PongSlot(const PlayerState& p, TileCode tile, int first);
int PongSlot(const PlayerState& p, TileCode tile, int first, int last);

// Where tile slot s of the left or the right seat's meld row lies at the
// working size.
struct Place { double left, top; };
Place LeftMeldPlace(const Table& c, const PlayerState& p, int s);
Place RightMeldPlace(const Table& c, const PlayerState& p, int s);

// Stands wall image img as the standing back of slot s of a side seat (rel 1
// or 2) at the standing size; a replacement tile, or a single tile drawn once
// the deal is complete or into a full hand, stands apart from the hand.
void StandOpponentTile(Table& c, int rel, int s, int img, bool front, bool single);

// After a side seat's chow or pong: the tile moved behind the concealed ones
// stands apart from the one before it. False when the slots are out of range.
bool SetMovedTileApart(Table& c, int rel);

// Lays a discard of the right seat into its river (lying, in columns that
// climb the table's right side) and moves the river on.
void LayIntoRightRiver(Table& c, int img);

// The left seat's set-aside 红中 and special tiles stacked again over its
// meld row (after an added kong or a rebuild).
void RestackLeftAside(Table& c);
// Brings SeatImgs(rel, from .. to - 1) to the front (0) or the back (1).
void SeatImgsTo(Table& c, int rel, int from, int to, int position);

} // namespace torvelle::play
