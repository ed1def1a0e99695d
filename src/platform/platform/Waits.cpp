/*
 * Implements the waits on the platform's event loop and monotonic clock.
 */
#include "platform/Waits.h"

#include <cmath>

namespace torvelle {
namespace {

void pumpFor(Platform& p, double ms, bool strictlyMore)
{
    const int64_t start = p.clock.monotonicMs();
    for (;;) {
        p.loop.pumpEvents();
        const double elapsed = static_cast<double>(p.clock.monotonicMs() - start);
        // WaitSeconds needs elapsed time strictly over the target, WaitMs at least the target;
        // each pass runs pending events first.
        if (strictlyMore ? elapsed > ms : elapsed >= ms)
            return;
    }
}

} // namespace

void SleepSeconds(Platform& p, double seconds)
{
    p.loop.paintWindows();
    p.loop.sleepMs(static_cast<int>(std::nearbyint(seconds * 1000.0)));
}

void WaitSeconds(Platform& p, double seconds)
{
    pumpFor(p, seconds * 1000.0, true);
}

void WaitMs(Platform& p, int ms)
{
    pumpFor(p, ms, false);
}

} // namespace torvelle
