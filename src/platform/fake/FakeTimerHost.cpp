/*
 * Fires timers on the fake clock. Each armed timer keeps its due time and an arming sequence
 * number. advance repeatedly picks the earliest due timer within the target, steps the clock to
 * it, re-arms it and fires it, then moves the clock to the target.
 */
#include "fake/FakeTimerHost.h"

namespace torvelle::fake {

void FakeTimerHost::timerChanged(Timer& timer)
{
    if (!timer.scheduled()) {
        armed_.erase(&timer);
        return;
    }
    // Due counts from the current clock time. The growing order number breaks ties, so timers due
    // at the same instant fire in the order they were armed.
    armed_[&timer] = Arming{clock_.monotonicMs() + timer.nextPeriod(), nextOrder_++};
}

int64_t FakeTimerHost::dueAt(const Timer& timer) const
{
    // The cast only lets the map, keyed by non-const pointers, be searched; nothing is changed.
    auto it = armed_.find(const_cast<Timer*>(&timer));
    return it == armed_.end() ? -1 : it->second.due;
}

Timer* FakeTimerHost::nextDue(int64_t until) const
{
    Timer* best = nullptr;
    const Arming* bestArming = nullptr;
    for (const auto& [timer, arming] : armed_) {
        if (arming.due > until)
            continue;
        // Earliest due wins. On equal due times, the lower order wins: with A due at 100 (order 0)
        // and B due at 100 (order 1), advance(150) fires A and then B.
        if (!bestArming || arming.due < bestArming->due
            || (arming.due == bestArming->due && arming.order < bestArming->order)) {
            best = timer;
            bestArming = &arming;
        }
    }
    return best;
}

void FakeTimerHost::advance(int64_t ms)
{
    // A negative ms is treated as 0, so the target is never behind the current time.
    const int64_t until = clock_.monotonicMs() + (ms > 0 ? ms : 0);
    while (Timer* timer = nextDue(until)) {
        Arming& arming = armed_[timer];
        clock_.step(arming.due - clock_.monotonicMs());
        // Armed again before the handler runs, so a handler that switches
        // the timer off or restarts it has the last word.
        arming = Arming{clock_.monotonicMs() + timer->interval(), nextOrder_++};
        timer->fire();
    }
    clock_.step(until - clock_.monotonicMs());
}

} // namespace torvelle::fake
