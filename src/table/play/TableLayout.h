#pragma once
// The table for a hand: the wall laid face down on four sides, the working
// tile sizes and the points each seat's hand and river are laid out from.
namespace torvelle {
struct Table;

namespace play {
// The lying tile sizes by side (bottom, left, top, right), scaled.
void SetWallTileSizes(Table& c);
// Hides what a hand shows, lays out the wall and the seat anchors, and clears
// the per-hand score and prize flags.
void InitDesk(Table& c);
} // namespace play
} // namespace torvelle
