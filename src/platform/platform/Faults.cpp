/*
 * Counts contained faults and logs each one under its layer's category. The latest is kept as text
 * for LastFault.
 */
#include "platform/Faults.h"

#include <atomic>

namespace torvelle {

namespace {

std::atomic<long> faultCount{0};
QString lastFault;

} // namespace

void reportFault(const FaultPlace& where, const QString& what)
{
    ++faultCount;
    // Category, then step, then text: for example "torvelle.platform tick: countdowns: boom".
    lastFault = QStringLiteral("%1 %2: %3").arg(QLatin1String(where.layer.categoryName()), where.step, what);
    qCWarning(where.layer).noquote() << where.step << "ended by a contained fault:" << what;
}

long ContainedFaults()
{
    return faultCount;
}

QString LastFault()
{
    return lastFault;
}

} // namespace torvelle
