#pragma once
// Waits on the fake clock. sleepMs moves the clocks and runs nothing;
// pumpEvents runs the events the test posted and moves the clock by a small
// step, firing the timers that fall due; paintWindows is counted, and runs
// the test's probe, if set, to look at the model as the windows would show it.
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
    void paintWindows() override;

    // An event for the next pump (a socket event, a hall message, a click).
    void post(std::function<void()> event) { posted_.push_back(std::move(event)); }
    // Runs the events posted so far (not those they post themselves).
    void runPosted();
    bool hasPosted() const { return !posted_.empty(); }

    void setPumpStepMs(int ms) { pumpStepMs_ = ms; }
    const std::vector<int>& sleeps() const { return sleeps_; }
    int pumps() const { return pumps_; }
    int windowPaints() const { return windowPaints_; }
    // For each sleep, how many window paints came before it.
    const std::vector<int>& paintsBeforeSleeps() const { return paintsBeforeSleeps_; }
    void setPaintProbe(std::function<void()> probe) { paintProbe_ = std::move(probe); }

private:
    FakeClock& clock_;
    FakeTimerHost& timers_;
    std::deque<std::function<void()>> posted_;
    std::vector<int> sleeps_;
    std::vector<int> paintsBeforeSleeps_;
    std::function<void()> paintProbe_;
    int pumps_ = 0;
    int windowPaints_ = 0;
    int pumpStepMs_ = 1;
};

} // namespace torvelle::fake
