#pragma once
// The server's simple robot: keeps pairs and runs, throws isolated tiles,
// pongs what it can and wins whenever it can.
#include "HandRules.h"

namespace tableserver {

// The tile to throw from a hand of 3n + 2 concealed tiles.
Tile robotDiscard(const Tiles& concealed);
// How much a tile is worth keeping in the hand (higher: keep).
int keepValue(const Tiles& concealed, Tile t);

} // namespace tableserver
