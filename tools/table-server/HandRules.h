#pragma once
// Win detection and the claims a hand allows.
#include "Tiles.h"

namespace tableserver {

enum class MeldKind { Pong, DirectKong, ConcealedKong, AddedKong };

struct Meld {
    MeldKind kind = MeldKind::Pong;
    Tile tile = 0;
    int fromSeat = -1;  // the discarder for a pong or a direct kong
    bool isKong() const { return kind != MeldKind::Pong; }
};
using Melds = std::vector<Meld>;

// Concealed tiles (3n + 2 of them) that form n melds and a pair.
bool isStandardWin(const Tiles& concealed);
// Fourteen concealed tiles in seven pairs (four equal tiles count as two pairs).
bool isSevenPairs(const Tiles& concealed);
bool isWinningHand(const Tiles& concealed);

// Tiles that would complete a hand of 3n + 1 concealed tiles.
Tiles waitingTiles(const Tiles& concealed);
// Distinct tiles whose discard leaves a hand of 3n + 2 tiles waiting.
Tiles discardsThatWait(const Tiles& concealed);

Tiles concealedKongTiles(const Tiles& concealed);
Tiles addedKongTiles(const Tiles& concealed, const Melds& melds);

} // namespace tableserver
