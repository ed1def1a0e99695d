#pragma once
// The animations that open a hand: the wall built stack by stack and the
// two throws of the dice. Each plays its clip and waits between its steps;
// the caller goes on when it is over.
#include <array>
#include <cstdint>

namespace torvelle {
struct Table;
namespace play {

// The wall shown side by side, the hall told of the new hand, the per-hand
// selection and shown-hand state cleared. A failure brings the hall back
// and ends the program.
void BuildWall(Table& c);

// Two throws of two dice for the banker's relative seat; a die outside 1..6
// shows as 1 and is written back as 1.
void ThrowDice(Table& c, int banker, std::array<int16_t, 4>& dice);

} // namespace play
} // namespace torvelle
