/*
 * Builds the goods, VIP and exchange windows lazily, each factory wiring its form to the client,
 * and hooks every shop handler onto the table window.
 */
#include "rewards/ShopState.h"

#include "rewards/ShopLinks.h"
#include "rewards/ShopWiring.h"

namespace torvelle::rewards {

ShopState::ShopState(Client& c)
    : FrmGoods([&c] { return MakeGoodsForm(c); }),
      FrmVip([&c] { return MakeVipForm(c); }),
      exchangeFrm([&c] { return MakeExchangeForm(c); })
{
}

void WireShop(Client& c)
{
    WireGoodsWindow(c);
    WireExchangeWindow(c);
    WireVipWindow(c);
    WireShopLinks(c);
}

} // namespace torvelle::rewards
