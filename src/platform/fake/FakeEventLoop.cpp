#include "fake/FakeEventLoop.h"

namespace torvelle::fake {

void FakeEventLoop::sleepMs(int ms)
{
    sleeps_.push_back(ms);
    clock_.step(ms);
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
    while (count-- > 0 && !posted_.empty()) {
        auto event = std::move(posted_.front());
        posted_.pop_front();
        if (event)
            event();
    }
}

} // namespace torvelle::fake
