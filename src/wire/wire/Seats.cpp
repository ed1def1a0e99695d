/*
 * Turns seat bits into indexes by halving (1→0, 2→1, 4→2), and two indexes into a relative seat
 * modulo 3.
 */
#include "wire/Seats.h"

namespace torvelle {

uint8_t SeatIndex(int bit)
{
    uint8_t n = 0;
    for (int b = bit & 0xFF; b > 1; b /= 2)
        ++n;
    return n;
}

int PowerOfTwo(int n)
{
    int v = 1;
    for (int i = 0; i < n; ++i)
        v *= 2;
    return v;
}

int RelativeSeat(int ownBit, int bit)
{
    return (SeatIndex(ownBit) + 3 - SeatIndex(bit)) % 3;
}

} // namespace torvelle
