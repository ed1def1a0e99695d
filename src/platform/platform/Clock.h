#pragma once
// The program's clocks. Everything that reads time goes through one of these,
// so a test can move time by hand.
#include <QTime>
#include <cstdint>

namespace torvelle {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the system started, wrapping at 2^32 (timeGetTime,
    // GetTickCount).
    virtual uint32_t tickMs() const = 0;
    // Seconds since midnight with the fraction (the "Timer" function); jumps
    // back to 0 at midnight.
    virtual double secondsSinceMidnight() const = 0;
    // The time of day (hour, minute, second).
    virtual QTime timeOfDay() const = 0;
    // A clock that never jumps, in milliseconds, for measuring waits.
    virtual int64_t monotonicMs() const = 0;
};

} // namespace torvelle
