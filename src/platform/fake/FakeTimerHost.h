#pragma once
// Runs timers on the fake clock: advance(ms) fires every due timer in time
// order; timers due at the same instant fire in the order they were armed.
#include "platform/Timer.h"
#include "fake/FakeClock.h"

#include <cstdint>
#include <map>

namespace torvelle::fake {

class FakeTimerHost : public TimerHost {
public:
    explicit FakeTimerHost(FakeClock& clock) : clock_(clock) {}

    void timerChanged(Timer& timer) override;
    void timerDestroyed(Timer& timer) override { armed_.erase(&timer); }

    // Moves the clock forward by ms, firing the timers that fall due on the
    // way. A handler may advance the clock itself (a wait inside a handler);
    // the clock never moves back.
    void advance(int64_t ms);
    // The clock time at which a timer fires next; -1 when it is not running.
    int64_t dueAt(const Timer& timer) const;

private:
    struct Arming {
        int64_t due = 0;
        uint64_t order = 0;
    };
    Timer* nextDue(int64_t until) const;

    FakeClock& clock_;
    std::map<Timer*, Arming> armed_;
    uint64_t nextOrder_ = 0;
};

} // namespace torvelle::fake
