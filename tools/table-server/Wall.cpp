/*
 * Builds and checks walls of the 84-tile set and draws from both ends. A wall comes from a seeded
 * shuffle, a tile vector or parsed hex text; front_ and back_ count draws from each end and, with
 * the reserve, decide when the wall is empty.
 */
#include "Wall.h"

#include <algorithm>
#include <sstream>

namespace tableserver {

int drawIndex(std::mt19937_64& rng, int n)
{
    if (n <= 1)
        return 0;
    // Rejection sampling: limit is the largest multiple of n that fits in 64 bits, and drawing
    // again at or above it keeps every residue equally likely.
    const std::uint64_t limit = (UINT64_MAX / std::uint64_t(n)) * std::uint64_t(n);
    std::uint64_t v;
    do {
        v = rng();
    } while (v >= limit);
    return static_cast<int>(v % std::uint64_t(n));
}

Wall Wall::shuffled(std::mt19937_64& rng)
{
    Tiles t = fullTileSet();
    for (int i = static_cast<int>(t.size()) - 1; i > 0; --i)
        std::swap(t[i], t[drawIndex(rng, i + 1)]);
    return Wall(std::move(t));
}

bool isCompleteSet(const Tiles& tiles)
{
    Tiles a = tiles, b = fullTileSet();
    sortTiles(a);
    sortTiles(b);
    return a == b;
}

std::optional<Wall> Wall::fromTiles(const Tiles& tiles)
{
    if (!isCompleteSet(tiles))
        return std::nullopt;
    return Wall(tiles);
}

std::optional<Wall> Wall::parse(const std::string& text, std::string* error)
{
    std::string cleaned = text;
    std::replace(cleaned.begin(), cleaned.end(), ',', ' ');
    std::istringstream in(cleaned);
    Tiles tiles;
    std::string token;
    while (in >> token) {
        std::size_t used = 0;
        unsigned long v = 0;
        try {
            // Base 16 also takes a 0x prefix; a partly read token such as 2g leaves used short of
            // its length and fails.
            v = std::stoul(token, &used, 16);
        } catch (...) {
            used = 0;
        }
        if (used != token.size() || v > 0xFF || !isPlayTile(static_cast<Tile>(v))) {
            if (error)
                *error = "not a tile code: " + token;
            return std::nullopt;
        }
        tiles.push_back(static_cast<Tile>(v));
    }
    auto wall = fromTiles(tiles);
    if (!wall && error)
        *error = "the wall must hold the 84 tiles of the set, four of each kind (got "
               + std::to_string(tiles.size()) + " tiles)";
    return wall;
}

Tile Wall::drawFront()
{
    if (empty())
        return 0;
    return tiles_[front_++];
}

Tile Wall::drawBack()
{
    if (empty())
        return 0;
    // Counted before indexing, so the first back draw returns the wall's last tile.
    ++back_;
    return tiles_[tiles_.size() - back_];
}

} // namespace tableserver
