#pragma once
// The system clocks.
#include "platform/Clock.h"

#include <QElapsedTimer>

namespace torvelle {

class QtClock : public Clock {
public:
    QtClock() { since_.start(); }
    // Monotonic milliseconds since the system's reference point (boot),
    // wrapping at 2^32.
    uint32_t tickMs() const override;
    double secondsSinceMidnight() const override;
    QTime timeOfDay() const override { return QTime::currentTime(); }
    int64_t monotonicMs() const override { return since_.elapsed(); }

private:
    QElapsedTimer since_;
};

} // namespace torvelle
