#pragma once
// What the table snapshot (three type-40 frames after a reconnection) keeps
// between its frames and leaves for the river rebuild and the spectator
// renderers.
#include "table/TableState.h"

#include <array>
#include <cstdint>

namespace torvelle::dispatch {

struct SnapshotState {
    // Largest front count and smallest back count of the snapshot's frames.
    int16_t SnapWallMax = 0;
    int16_t SnapWallMin = 0;
    // Images handed out so far; the next tile takes (SnapWallPos + WallFront)
    // Mod 84. Starts again at every snapshot's first frame.
    int16_t SnapWallPos = 0;
    // Each relative seat's discard count.
    std::array<int16_t, 3> SnapSeatB4{};
    // The image of the face-up tile at the back of the wall.
    int16_t WallSlot = 0;
    // The face of that tile; 0 while unknown (it is then shown face down).
    TileCode WallFlipTile = 0;
    // A snapshot has been applied completely (stays set).
    int16_t TableSnapDone = False;
};

} // namespace torvelle::dispatch
