/*
 * Drives test time: sleeps move the clock directly, while each pump first runs queued events and
 * then advances the timer host, firing what falls due.
 */
#include "fake/FakeEventLoop.h"

namespace torvelle::fake {

void FakeEventLoop::sleepMs(int ms)
{
    sleeps_.push_back(ms);
    // Paired with sleeps_ by index, so a test can see how many paints preceded each sleep.
    paintsBeforeSleeps_.push_back(windowPaints_);
    clock_.step(ms);
}

void FakeEventLoop::paintWindows()
{
    ++windowPaints_;
    if (paintProbe_)
        paintProbe_();
}

void FakeEventLoop::pumpEvents()
{
    ++pumps_;
    runPosted();
    timers_.advance(pumpStepMs_);
}

void FakeEventLoop::runPosted()
{
    auto count = posted_.size();
    // The count is taken first, so events posted while running wait for the next pump instead of
    // looping here.
    while (count-- > 0 && !posted_.empty()) {
        auto event = std::move(posted_.front());
        posted_.pop_front();
        if (event)
            event();
    }
}

} // namespace torvelle::fake
