#pragma once
// A clock that moves only when the test world moves it.
#include "platform/Clock.h"

namespace torvelle::fake {

class FakeClock : public Clock {
public:
    uint32_t tickMs() const override { return tick_; }
    double secondsSinceMidnight() const override { return msOfDay_ / 1000.0; }
    QTime timeOfDay() const override { return QTime::fromMSecsSinceStartOfDay(int(msOfDay_)); }
    int64_t monotonicMs() const override { return monotonic_; }

    void setTickMs(uint32_t ms) { tick_ = ms; }
    // Wraps into one day.
    void setSecondsSinceMidnight(double seconds);
    void setTimeOfDay(const QTime& time) { msOfDay_ = time.msecsSinceStartOfDay(); }

    // Moves every clock forward by ms (no timer fires; the world does that).
    void step(int64_t ms);

private:
    static constexpr int64_t DayMs = 86'400'000;
    uint32_t tick_ = 0;
    int64_t msOfDay_ = 12 * 3'600'000;  // noon
    int64_t monotonic_ = 0;
};

} // namespace torvelle::fake
