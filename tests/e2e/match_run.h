#pragma once
// A table with matches: the stand-in server with its page server and a
// clock at noon of a fixed day, and the client's report lines.
#include "e2e_fixture.h"

namespace torvelle::e2e {

class MatchRun : public TableRun {
protected:
    // The server's clock starts at noon of a fixed day (2024-06-01 12:00:00
    // UTC): a match's start, shown as a time of day, never passes midnight.
    static constexpr const char* NoonClock = "1717243200";

    // The server with matches, its pages on a port of their own; extra:
    // more options.
    void startWithMatches(int seed, const QStringList& extra)
    {
        adPort = freePort();
        ASSERT_NE(adPort, 0);
        startServer(seed, QStringList{"--ad-port", QString::number(adPort), "--clock", NoonClock} + extra);
    }

    // The client's report lines that begin with the prefix.
    QStringList runLines(const QString& prefix) const
    {
        QStringList out;
        for (const QString& line : clientOutput().split('\n'))
            if (line.startsWith(QStringLiteral("torvelle-run: ") + prefix))
                out << line;
        return out;
    }
};

} // namespace torvelle::e2e
