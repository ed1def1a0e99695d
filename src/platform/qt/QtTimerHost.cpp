/*
 * Drives each Timer with its own QTimer, created on the timer's first change, and applies the
 * timer's schedule again whenever it changes. While a handler runs, changes to its own timer are
 * only recorded on a stack of Firing records and settled after the handler returns. A destroyed
 * timer is cleared from that stack, so fire() no longer touches it.
 */
#include "qt/QtTimerHost.h"

#include <QElapsedTimer>

namespace torvelle {

void QtTimerHost::timerChanged(Timer& timer)
{
    if (firing_ && firing_->timer == &timer) {
        firing_->changed = true;   // settled when the handler returns
        return;
    }
    apply(timer);
}

void QtTimerHost::apply(Timer& timer)
{
    // operator[] inserts a null entry the first time, which the next lines fill.
    QTimer*& qtimer = timers_[&timer];
    if (!qtimer) {
        qtimer = new QTimer(&owner_);
        qtimer->setTimerType(Qt::PreciseTimer);
        QObject::connect(qtimer, &QTimer::timeout, qtimer, [this, &timer] { fire(timer); });
    }
    if (timer.scheduled())
        qtimer->start(timer.nextPeriod());
    else
        qtimer->stop();
}

void QtTimerHost::fire(Timer& timer)
{
    Firing firing{&timer, firing_};
    firing_ = &firing;
    QElapsedTimer ran;
    ran.start();
    timer.fire();
    firing_ = firing.outer;
    // Null when the handler destroyed its own timer.
    if (!firing.timer)
        return;
    const QTimer* qtimer = timers_[&timer];
    // The first period after a resume was shorter: the whole ones follow.
    const bool samePeriod = qtimer->interval() == timer.interval();
    if (!firing.changed && samePeriod)
        return;
    const bool keepPeriod = timer.scheduled() && qtimer->isActive() && samePeriod
                         && ran.elapsed() * 2 < timer.interval();
    if (!keepPeriod)
        apply(timer);
}

int QtTimerHost::armedMs(const Timer& timer) const
{
    const auto it = timers_.find(const_cast<Timer*>(&timer));
    return it != timers_.end() && it->second->isActive() ? it->second->interval() : -1;
}

void QtTimerHost::timerDestroyed(Timer& timer)
{
    for (Firing* f = firing_; f; f = f->outer)
        if (f->timer == &timer)
            f->timer = nullptr;
    auto it = timers_.find(&timer);
    if (it == timers_.end())
        return;
    QTimer* qtimer = it->second;
    timers_.erase(it);
    qtimer->stop();
    qtimer->disconnect();
    qtimer->deleteLater();  // the timer may be destroyed from its own handler
}

} // namespace torvelle
