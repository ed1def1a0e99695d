/*
 * Forwards each boss-key event to view::Pic1_KeyDown with its key code and 0 as the second
 * argument.
 */
#include "rewards/PendingServices.h"

#include "client/Client.h"
#include "input/PlayerCard.h"
#include "input/TableKeys.h"

namespace torvelle::rewards {

void WirePendingServices(Client& c)
{
    c.tableEvents.bossKey.listen([&c](const BossKeyPressed& k) { view::Pic1_KeyDown(c, k.keyCode, 0); });
}

} // namespace torvelle::rewards
