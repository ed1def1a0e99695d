#pragma once
// The second stage of a watched claim: the claimed tiles move into the
// claimer's meld row, in the seat record and on the table.
#include "table/TableState.h"

#include <array>

namespace torvelle {
struct Table;
}

namespace torvelle::watch {

struct Claim {
    int r;                          // the claimer's relative seat
    int action;                     // the action code
    std::array<TileCode, 3> tiles;  // the claimed tiles, low bytes
    double w, h;                    // the claimer's lying tile size
};

// Lays the claim; throws BadIndex for a slot, image or column out of range.
void LayMeld(Table& c, const Claim& k);

} // namespace torvelle::watch
