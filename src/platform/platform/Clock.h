#pragma once
// The program's clocks. Everything that reads time goes through one of these,
// so a test can move time by hand.
#include <QTime>
#include <cstdint>

namespace torvelle {

// A moment of the wrapping millisecond clock (Clock::tickMs), or none. The
// time since it is counted right across the clock's wraps (for up to 49
// days); a stamp never set lies further back than any.
class TickStamp {
public:
    TickStamp() = default;
    explicit TickStamp(uint32_t at) : at_(at), set_(true) {}

    bool isSet() const { return set_; }
    int64_t msSince(uint32_t now) const { return set_ ? int64_t(uint32_t(now - at_)) : Never; }

    friend bool operator==(const TickStamp&, const TickStamp&) = default;

    static constexpr int64_t Never = int64_t(1) << 32;

private:
    uint32_t at_ = 0;
    bool set_ = false;
};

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
