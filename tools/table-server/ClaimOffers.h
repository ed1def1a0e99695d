#pragma once
// What a prompt tells the client beyond its claim bits: the kong candidates
// (the added-kong tile and the concealed-kong tiles), and whether the
// client could chow a discard.
#include "HandRules.h"
#include "wire/ServerMessages.h"

#include <array>

namespace tableserver {

// The kong candidates of a turn for the kong bits offered (0x20 concealed,
// 0x40 added).
torvelle::wire::KongOffer kongOffer(const Tiles& concealed, const Melds& melds, int offered);

// True when two concealed tiles make a run with the discard.
bool canChow(const Tiles& concealed, Tile discard);

// The robots' first discards, per seat, each thrown when it is held; a
// robot throws its own choice once its plan is used up or not held.
class DiscardPlan {
public:
    void set(int seat, Tiles tiles);
    // The next planned tile of the seat when held (and takes it), else 0.
    Tile take(int seat, const Tiles& concealed);

private:
    std::array<Tiles, 3> plans_{};
};

} // namespace tableserver
