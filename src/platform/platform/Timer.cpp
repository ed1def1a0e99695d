/*
 * Keeps a timer's settings and tells its host after every change, so the host re-reads scheduled()
 * and nextPeriod(); fire() runs the handler.
 */
#include "platform/Timer.h"

namespace torvelle {

Timer::Timer(TimerHost& host, QString name) : host_(host), name_(std::move(name)) {}

Timer::~Timer() { host_.timerDestroyed(*this); }

void Timer::setInterval(int ms)
{
    interval_ = ms < 0 ? 0 : ms;
    firstPeriod_ = 0;
    host_.timerChanged(*this);
}

void Timer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    firstPeriod_ = 0;
    host_.timerChanged(*this);
}

void Timer::suspend()
{
    if (suspended_)
        return;
    suspended_ = true;
    firstPeriod_ = 0;
    host_.timerChanged(*this);
}

void Timer::resume(int firstMs)
{
    if (!suspended_)
        return;
    suspended_ = false;
    // A phase is kept only below the interval: interval 100 and firstMs 40 arm 40 ms first, then
    // 100; firstMs 100 arms 100.
    firstPeriod_ = firstMs > 0 && firstMs < interval_ ? firstMs : 0;
    host_.timerChanged(*this);
}

void Timer::fire()
{
    firstPeriod_ = 0;
    if (scheduled() && onTimer)
        onTimer();
}

} // namespace torvelle
