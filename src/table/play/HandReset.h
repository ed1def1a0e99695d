#pragma once
// Clearing what the last hand left on the table, before a new hand. Always
// in this order: ClearHand, InitDesk, ResetGameData (or ResetGameData2).
namespace torvelle {
struct Table;

namespace play {
// Tile codes, tile pictures, the shown-hand markers, the claim bar and the
// shown-hand state.
void ClearHand(Table& c);
// The game data of the three seats and the per-hand lists.
void ResetGameData(Table& c);
// The same reset, for the paths that return to the hall or rebuild the table.
void ResetGameData2(Table& c);
} // namespace play
} // namespace torvelle
