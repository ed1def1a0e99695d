#pragma once
// Tiles as the client codes them: suit bit times 16 plus rank.
#include <cstdint>
#include <string>
#include <vector>

namespace tableserver {

using Tile = std::uint8_t;
using Tiles = std::vector<Tile>;

constexpr Tile kSuitHonour = 0x1, kSuitBamboo = 0x2, kSuitDots = 0x8;
constexpr Tile kRedDragon = 0x15, kGreenDragon = 0x16, kWhiteDragon = 0x17;
constexpr int kWallSize = 84;

constexpr int suitOf(Tile t) { return t >> 4; }
constexpr int rankOf(Tile t) { return t & 0x0F; }
constexpr bool isHonour(Tile t) { return suitOf(t) == kSuitHonour; }
constexpr Tile makeTile(int suit, int rank) { return static_cast<Tile>(suit * 16 + rank); }

// The 21 kinds of tile in play: 条 1-9, 筒 1-9, 红中, 发财, 白板.
const Tiles& tileKinds();
bool isPlayTile(Tile t);

// The full set of 84 tiles, four of each kind, in kind order.
Tiles fullTileSet();

// Counts per tile code (index 0..255).
struct TileCounts {
    int n[256] = {};
    explicit TileCounts(const Tiles& tiles);
    TileCounts() = default;
};

int countOf(const Tiles& tiles, Tile t);
bool removeTiles(Tiles& tiles, Tile t, int count);  // false (and unchanged) when too few
void sortTiles(Tiles& tiles);
std::string tileName(Tile t);  // short ASCII name for traces: b5, d9, RD, GD, WD

// Seat index 0..2 <-> seat bit 1, 2, 4.
constexpr std::uint8_t seatBit(int seat) { return static_cast<std::uint8_t>(1u << seat); }
int seatFromBit(int bit);  // -1 unless bit is 1, 2 or 4

} // namespace tableserver
