/*
 * Moves the fake clock: time of day always lands within one day, and the tick counter wraps at 32
 * bits.
 */
#include "fake/FakeClock.h"

#include <cmath>

namespace torvelle::fake {

void FakeClock::setSecondsSinceMidnight(double seconds)
{
    auto ms = static_cast<int64_t>(std::llround(seconds * 1000.0));
    // The second modulo folds negative input into the day: -1 s gives 86 399 000 ms.
    msOfDay_ = ((ms % DayMs) + DayMs) % DayMs;
}

void FakeClock::step(int64_t ms)
{
    // Zero or negative steps leave every clock unchanged.
    if (ms <= 0)
        return;
    monotonic_ += ms;
    tick_ = static_cast<uint32_t>(tick_ + static_cast<uint64_t>(ms));
    msOfDay_ = (msOfDay_ + ms) % DayMs;
}

} // namespace torvelle::fake
