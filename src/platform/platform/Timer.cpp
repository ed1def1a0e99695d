#include "platform/Timer.h"

namespace torvelle {

Timer::Timer(TimerHost& host, QString name) : host_(host), name_(std::move(name)) {}

Timer::~Timer() { host_.timerDestroyed(*this); }

void Timer::setInterval(int ms)
{
    interval_ = ms < 0 ? 0 : ms;
    host_.timerChanged(*this);
}

void Timer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    host_.timerChanged(*this);
}

void Timer::fire()
{
    if (running() && onTimer)
        onTimer();
}

} // namespace torvelle
