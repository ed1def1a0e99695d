/*
 * Keeps a clock in epoch seconds that either follows the system time or starts at a given second
 * and runs on by an elapsed timer. advanceTo only pushes it forward, through an added offset.
 * readClockOption turns --clock into such a clock or rejects the value with a message.
 */
#include "TableClock.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDateTime>

#include <cstdio>
#include <limits>

namespace tableserver {

TableClock::TableClock(std::optional<std::int64_t> start) : start_(start)
{
    running_.start();
}

std::int64_t TableClock::now() const
{
    // Whole seconds only: with start 1,000,000 and 2,500 ms elapsed, the base is 1,000,002.
    const std::int64_t base = start_ ? *start_ + running_.elapsed() / 1000 : QDateTime::currentSecsSinceEpoch();
    return base + ahead_;
}

void TableClock::advanceTo(std::int64_t seconds)
{
    // A target already passed gives behind <= 0 and changes nothing, so the clock never runs back.
    const std::int64_t behind = seconds - now();
    if (behind > 0)
        ahead_ += behind;
}

QCommandLineOption ClockOption()
{
    return {"clock", "The matches' clock starts at this epoch second and runs on in real time "
                     "(default: the time of day).", "SECONDS"};
}

std::optional<TableClock> readClockOption(const QCommandLineParser& parser)
{
    if (!parser.isSet(ClockOption()))
        return TableClock{};
    const QString value = parser.value(ClockOption());
    bool ok = false;
    const qlonglong start = value.toLongLong(&ok);
    // Accepts 0 to 2^31 - 1, the range of the int32 seconds that MatchService sends.
    if (!ok || start < 0 || start > std::numeric_limits<std::int32_t>::max()) {
        std::fprintf(stderr, "table-server: bad --clock %s\n", qPrintable(value));
        return std::nullopt;
    }
    return TableClock{start};
}

} // namespace tableserver
