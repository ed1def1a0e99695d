#pragma once
// The order panel's purchase button: the order goes out or is held, and
// what the player is told lands in the system messages.
namespace torvelle {
struct Client;
namespace rewards {

void Img_buy_buy_bt_Click(Client& c);
void WireOrderPurchase(Client& c);

} // namespace rewards
} // namespace torvelle
