#include "view/SeatWind.h"

#include "table/Table.h"

namespace torvelle::view {

void ShowSeatWind(Table& c, int)
{
    c.platform.loop.sleepMs(500);
    c.platform.loop.sleepMs(500);
}

} // namespace torvelle::view
