/*
 * Reads the system clocks: a boot-relative tick count truncated to 32 bits, and the local time of
 * day.
 */
#include "qt/QtClock.h"

namespace torvelle {

uint32_t QtClock::tickMs() const
{
    return static_cast<uint32_t>(since_.msecsSinceReference() + since_.elapsed());
}

double QtClock::secondsSinceMidnight() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

} // namespace torvelle
