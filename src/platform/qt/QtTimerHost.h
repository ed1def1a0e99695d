#pragma once
// Timers on the Qt event loop: one QTimer per Timer.
#include "platform/Timer.h"

#include <QObject>
#include <QTimer>
#include <map>

namespace torvelle {

class QtTimerHost : public TimerHost {
public:
    void timerChanged(Timer& timer) override;
    void timerDestroyed(Timer& timer) override;

private:
    QObject owner_;  // parent of every QTimer, so they go with the host
    std::map<Timer*, QTimer*> timers_;
};

} // namespace torvelle
