#pragma once
// A timer with the semantics of the classic Timer control: Interval in ms,
// Enabled, Tag; it fires every Interval ms while Enabled and Interval > 0.
// Setting Enabled to true, or Interval while enabled, starts the period anew.
// A handler may switch its own timer off (or on again) while it runs.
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
};

} // namespace torvelle
