#pragma once
// What the watcher's displays share: the seat a message names, checked
// slots and images, rounding, and the error path of the draw and claim
// displays.
#include "table/TableState.h"

#include <optional>
#include <stdexcept>

namespace torvelle {
struct Table;
namespace ui {
class Image;
}
}

namespace torvelle::watch {

// A slot, image or set-aside column outside its range: the draw and claim
// displays end the program through the hall.
struct BadIndex : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The relative seat of a message's seat bit; none (logged) when the bit is
// no seat's or the seats are not set up yet.
std::optional<int> SeatOfBit(const Table& c, uint8_t seat, const char* message);

TileSlot& SlotAt(PlayerState& p, int k);
ui::Image& ImageAt(Table& c, int img);

// To the nearest integer, halves to even.
int16_t Round(double v);

// Runs a display; a BadIndex restores the hall window and ends the program.
template <class F>
void OrEndThroughHall(Table& c, F&& display);
void EndThroughHall(Table& c, const BadIndex& why);

template <class F>
void OrEndThroughHall(Table& c, F&& display)
{
    try {
        display();
    } catch (const BadIndex& why) {
        EndThroughHall(c, why);
    }
}

} // namespace torvelle::watch
