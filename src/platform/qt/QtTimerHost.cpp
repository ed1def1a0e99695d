#include "qt/QtTimerHost.h"

namespace torvelle {

void QtTimerHost::timerChanged(Timer& timer)
{
    QTimer*& qtimer = timers_[&timer];
    if (!qtimer) {
        qtimer = new QTimer(&owner_);
        qtimer->setTimerType(Qt::PreciseTimer);
        QObject::connect(qtimer, &QTimer::timeout, qtimer, [&timer] { timer.fire(); });
    }
    if (timer.running())
        qtimer->start(timer.interval());
    else
        qtimer->stop();
}

void QtTimerHost::timerDestroyed(Timer& timer)
{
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
