#pragma once
// The wall of one hand: normal draws from the front, replacement tiles
// after a kong from the back.
#include "Tiles.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace tableserver {

class Wall {
public:
    Wall() = default;
    explicit Wall(Tiles tiles) : tiles_(std::move(tiles)) {}

    // All 84 tiles shuffled by the generator (same seed, same wall).
    static Wall shuffled(std::mt19937_64& rng);
    // A wall of exactly the 84 tiles of the set in any order, or nothing.
    static std::optional<Wall> fromTiles(const Tiles& tiles);
    // Parses tile codes in hex ("0x25" or "25"), separated by blanks or commas.
    static std::optional<Wall> parse(const std::string& text, std::string* error = nullptr);

    int remaining() const { return static_cast<int>(tiles_.size()) - front_ - back_; }
    // The wall counts as empty, and the hand ends drawn, with this many
    // tiles still in it (0: when every tile is drawn).
    void setReserve(int tiles) { reserve_ = tiles; }
    bool empty() const { return remaining() <= reserve_; }
    int frontTaken() const { return front_; }
    int backTaken() const { return back_; }
    const Tiles& tiles() const { return tiles_; }

    Tile drawFront();  // 0 when empty
    Tile drawBack();   // 0 when empty

private:
    Tiles tiles_;
    int front_ = 0;
    int back_ = 0;
    int reserve_ = 0;
};

// Whether the tiles are exactly the 84 tiles of the set.
bool isCompleteSet(const Tiles& tiles);

// A uniform number in [0, n) from the generator, the same on every platform.
int drawIndex(std::mt19937_64& rng, int n);

} // namespace tableserver
