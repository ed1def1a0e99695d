#pragma once
// The table's wiring for the rewards windows. The reward services live in
// their own files (JadeBanner, RewardPopups, PrizeRoll), included here for
// the callers that name them through this header.
#include "rewards/JadeBanner.h"
#include "rewards/PrizeRoll.h"
#include "rewards/RewardPopups.h"

namespace torvelle {
struct Client;
}

namespace torvelle::rewards {

// Listens to the table for the boss key of input/TableKeys.h.
void WirePendingServices(Client& c);

} // namespace torvelle::rewards
