#pragma once
// The table's wiring for the rewards windows.

namespace torvelle {
struct Client;
}

namespace torvelle::rewards {

// Listens to the table for the boss key of input/TableKeys.h.
void WirePendingServices(Client& c);

} // namespace torvelle::rewards
