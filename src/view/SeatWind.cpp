/*
 * Pauses the client's loop twice, half a second each.
 */
#include "view/SeatWind.h"

#include "shared/Client.h"

namespace torvelle::view {

void ShowSeatWind(Client& c, int)
{
    c.platform.loop.sleepMs(500);
    c.platform.loop.sleepMs(500);
}

} // namespace torvelle::view
