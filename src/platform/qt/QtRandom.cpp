/*
 * Reseeds the twister from the current time in milliseconds since the epoch.
 */
#include "qt/QtRandom.h"

#include <QDateTime>

namespace torvelle {

void QtRandom::randomize()
{
    engine_.seed(static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch()));
}

} // namespace torvelle
