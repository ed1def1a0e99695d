#pragma once
// The stand-in server's clock of the matches, in epoch seconds: the time of
// day by default, or (--clock SECONDS) a fixed start that runs on in real
// time, so that a test's match never meets midnight.
#include <QElapsedTimer>

#include <cstdint>
#include <optional>

class QCommandLineOption;
class QCommandLineParser;

namespace tableserver {

class TableClock {
public:
    explicit TableClock(std::optional<std::int64_t> start = std::nullopt);

    std::int64_t now() const;
    // Moves the clock on to `seconds` when it is behind (never back).
    void advanceTo(std::int64_t seconds);

private:
    std::optional<std::int64_t> start_;
    std::int64_t ahead_ = 0;  // seconds added by advanceTo
    QElapsedTimer running_;
};

// --clock SECONDS.
QCommandLineOption ClockOption();
// The clock the option asks for; nothing (with a message) for a value that
// is not a number of seconds from 0 to 2^31 - 1.
std::optional<TableClock> readClockOption(const QCommandLineParser& parser);

} // namespace tableserver
