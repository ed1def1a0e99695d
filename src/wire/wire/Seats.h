#pragma once
// Seats as frames name them: one bit per seat (1, 2, 4), seen from the own
// seat as 0 self, 1 left, 2 right.
#include <cstdint>

namespace torvelle {

// The seat index of a seat bit: the number of halvings down to 1 or less.
uint8_t SeatIndex(int bit);
// 2 to the power n; 1 for n <= 0.
int PowerOfTwo(int n);
// Relative seat (0 self, 1 left, 2 right) of a seat bit, seen from ownBit.
int RelativeSeat(int ownBit, int bit);

} // namespace torvelle
