#pragma once
// The pieces of the table rebuild after a reconnection that lay tiles: the
// order of a seat's face-up tiles, the face-up tile over the back of the
// wall and the discard rivers laid again face down. Tiles take the wall's
// images in wall order: the next one is (SnapWallPos + WallFront) Mod 84.
#include "table/TableState.h"

#include <span>

namespace torvelle {
struct Table;
}

namespace torvelle::play {

// The image the next snapshot tile takes; SnapWallPos moves on by one.
int NextSnapImage(Table& c);

// Sorts the first n tiles (at most the list's size) by suit bit from high to
// low and, within a suit, by rank from low to high.
void SortTiles(std::span<TileCode> list, int n);

// The wall side of a wall position: 0 for 0-21, 1 for 22-41, 2 for 42-63,
// 3 for 64-83.
int WallSide(int pos);

// Shows image `image` over the wall image at WallBack, sized and placed for
// the wall side there: face up when WallFlipTile holds a tile, else face
// down. Brought to the front when WallBack is even.
void ShowWallTile(Table& c, int image);

// Lays each seat's SnapSeatB4 discards face down in its river (rows of 8)
// while the snapshot's wall lasts.
void RebuildRiver(Table& c);

} // namespace torvelle::play
