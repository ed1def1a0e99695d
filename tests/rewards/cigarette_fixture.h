#pragma once
// A seated player with 550 gold and a goods catalogue holding only the
// cigarette (item 3) priced 100, for the stake's and the order panel's
// tests; the item orders the client queued, and a button's picture id.
#include "play/play_fixture.h"

#include "wire/ClientMessages.h"

namespace torvelle::testing {

using Orders = std::vector<wire::ItemOrderOut>;

class CigaretteTest : public PlayTest {
protected:
    CigaretteTest()
    {
        auto& goods = c.rewards.Goods;
        goods.AllGoods.resize(2);
        goods.AllGoods[1].id = 3;
        goods.AllGoods[1].price = 100;
        goods.AllGoodsNum = 1;
        c.dispatch.Users[0].Gold = 550;
    }
    // The stake orders (kind 3) and purchases (kind 2) sent, in order.
    Orders orders()
    {
        Orders out;
        for (const MsgFrame& fr : queued())
            if (const auto o = wire::DecodeItemOrder(fr))
                out.push_back(*o);
        return out;
    }
    static int pic(const ui::Image& i) { return i.picture().resourceId; }
};

} // namespace torvelle::testing
