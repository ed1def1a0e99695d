#pragma once
// Timers on the Qt event loop: one QTimer per Timer.
//
// A timer that its own handler switches off and on again (the tick does so
// to keep out re-entrance) keeps its QTimer running when the handler was
// short: restarting it would move the next period only by the handler's run
// time, at the price of unregistering and registering the timer with the
// event loop at every tick. A handler that ran for half its interval or
// more (it waited, letting events run) starts the period anew.
#include "platform/Timer.h"

#include <QObject>
#include <QTimer>
#include <map>

namespace torvelle {

class QtTimerHost : public TimerHost {
public:
    void timerChanged(Timer& timer) override;
    void timerDestroyed(Timer& timer) override;
    // The period the timer's Qt timer runs with now; -1 when it does not run.
    int armedMs(const Timer& timer) const;

private:
    // A handler running, innermost first.
    struct Firing {
        Timer* timer;
        Firing* outer;
        bool changed = false;
    };
    void fire(Timer& timer);
    void apply(Timer& timer);

    QObject owner_;  // parent of every QTimer, so they go with the host
    std::map<Timer*, QTimer*> timers_;
    Firing* firing_ = nullptr;
};

} // namespace torvelle
