/*
 * Builds the 21 play tile kinds once and offers helpers over tile vectors: membership, the 84-tile
 * set, counts, removal, sorting, trace names and seat bits. A code is suit times 16 plus rank, so
 * bamboo 5 is 0x25.
 */
#include "Tiles.h"

#include <algorithm>

namespace tableserver {

const Tiles& tileKinds()
{
    // Built on the first call and kept; the order bamboo 1-9, dots 1-9, then the three dragons is
    // also the kind order of fullTileSet.
    static const Tiles kinds = [] {
        Tiles k;
        for (int suit : {int(kSuitBamboo), int(kSuitDots)})
            for (int r = 1; r <= 9; ++r)
                k.push_back(makeTile(suit, r));
        k.push_back(kRedDragon);
        k.push_back(kGreenDragon);
        k.push_back(kWhiteDragon);
        return k;
    }();
    return kinds;
}

bool isPlayTile(Tile t)
{
    const Tiles& k = tileKinds();
    return std::find(k.begin(), k.end(), t) != k.end();
}

Tiles fullTileSet()
{
    Tiles all;
    for (Tile t : tileKinds())
        for (int i = 0; i < 4; ++i)
            all.push_back(t);
    return all;
}

TileCounts::TileCounts(const Tiles& tiles)
{
    for (Tile t : tiles)
        ++n[t];
}

int countOf(const Tiles& tiles, Tile t)
{
    return static_cast<int>(std::count(tiles.begin(), tiles.end(), t));
}

bool removeTiles(Tiles& tiles, Tile t, int count)
{
    // Checked before any erase, so a vector with too few copies is left as it was rather than
    // partly emptied.
    if (countOf(tiles, t) < count)
        return false;
    for (int i = 0; i < count; ++i)
        tiles.erase(std::find(tiles.begin(), tiles.end(), t));
    return true;
}

void sortTiles(Tiles& tiles)
{
    std::sort(tiles.begin(), tiles.end());
}

std::string tileName(Tile t)
{
    if (t == 0)
        return "-";
    if (t == kRedDragon)
        return "RD";
    if (t == kGreenDragon)
        return "GD";
    if (t == kWhiteDragon)
        return "WD";
    // Suits 4 and 1 print as c and h, so an honour code other than the three dragons, such as
    // 0x11, prints as h1.
    const char* suit = suitOf(t) == kSuitBamboo ? "b" : suitOf(t) == kSuitDots ? "d"
                     : suitOf(t) == 4 ? "c" : suitOf(t) == 1 ? "h" : "?";
    return suit + std::to_string(rankOf(t));
}

int seatFromBit(int bit)
{
    switch (bit) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    default: return -1;
    }
}

} // namespace tableserver
