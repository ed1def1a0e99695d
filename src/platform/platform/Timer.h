#pragma once
// A timer with the semantics of the classic Timer control: Interval in ms,
// Enabled, Tag; it fires every Interval ms while Enabled and Interval > 0.
// Setting Enabled to true, or Interval while enabled, starts the period anew.
// A handler may switch its own timer off (or on again) while it runs.
// A suspended timer keeps its settings and reads as running, but the host
// does not schedule it: it neither fires nor wakes the program until it is
// resumed (an animation nobody can see).
#include <QString>
#include <functional>

namespace torvelle {

class Timer;

// Schedules timers: the Qt event loop in the program, the test world's
// clock in tests.
class TimerHost {
public:
    virtual ~TimerHost() = default;
    // The timer's Enabled or Interval changed; (re)start or stop its period.
    virtual void timerChanged(Timer& timer) = 0;
    virtual void timerDestroyed(Timer& timer) = 0;
};

class Timer {
public:
    explicit Timer(TimerHost& host, QString name = {});
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool running() const { return enabled_ && interval_ > 0; }

    // Suspending keeps the settings; resuming starts the period anew, the
    // first one firstMs long when that is between 1 and the interval (so
    // that a resumed timer keeps the phase it had).
    void suspend();
    void resume(int firstMs = 0);
    bool suspended() const { return suspended_; }
    // Whether the host is to schedule the timer: running, not suspended.
    bool scheduled() const { return running() && !suspended_; }
    // The period the host arms next: the first one after a resume, else
    // the interval.
    int nextPeriod() const { return firstPeriod_ > 0 ? firstPeriod_ : interval_; }

    QString tag;
    std::function<void()> onTimer;

    const QString& name() const { return name_; }
    // Called by the host when the period has elapsed.
    void fire();

private:
    TimerHost& host_;
    QString name_;
    int interval_ = 0;
    bool enabled_ = false;
    bool suspended_ = false;
    int firstPeriod_ = 0;
};

} // namespace torvelle
