#pragma once
// Waits on the fake clock. sleepMs moves the clocks and runs nothing;
// pumpEvents runs the events the test posted and moves the clock by a small
// step, firing the timers that fall due.
#include "platform/EventLoop.h"
#include "fake/FakeClock.h"
#include "fake/FakeTimerHost.h"

#include <deque>
#include <functional>
#include <vector>

namespace torvelle::fake {

class FakeEventLoop : public EventLoop {
public:
    FakeEventLoop(FakeClock& clock, FakeTimerHost& timers) : clock_(clock), timers_(timers) {}

    void sleepMs(int ms) override;
    void pumpEvents() override;

    // An event for the next pump (a socket event, a hall message, a click).
    void post(std::function<void()> event) { posted_.push_back(std::move(event)); }
    // Runs the events posted so far (not those they post themselves).
    void runPosted();
    bool hasPosted() const { return !posted_.empty(); }

    void setPumpStepMs(int ms) { pumpStepMs_ = ms; }
    const std::vector<int>& sleeps() const { return sleeps_; }
    int pumps() const { return pumps_; }

private:
    FakeClock& clock_;
    FakeTimerHost& timers_;
    std::deque<std::function<void()>> posted_;
    std::vector<int> sleeps_;
    int pumps_ = 0;
    int pumpStepMs_ = 1;
};

} // namespace torvelle::fake
