#pragma once
// Clearing what the last hand left on the table, before a new hand. Always
// in this order: ClearHand, InitDesk, ResetGameData (or ResetGameData2).
namespace torvelle {
struct Client;

namespace play {
// Tile codes, tile pictures, the shown-hand markers, the claim bar and the
// shown-hand state.
void ClearHand(Client& c);
// The game data of the three seats and the per-hand lists.
void ResetGameData(Client& c);
// The same reset, for the paths that return to the hall or rebuild the table.
void ResetGameData2(Client& c);
} // namespace play
} // namespace torvelle
