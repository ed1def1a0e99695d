#pragma once
// The shop's handlers on the table window: the goods button, the jade
// exchange button, the VIP badges and the recharge buttons.
namespace torvelle {
struct Client;
namespace rewards {

void WireShop(Client& c);

} // namespace rewards
} // namespace torvelle
