/*
 * Encodes the client's item messages and queues them through connection::SendFrame, passing on its
 * result. It also looks up an item's catalogue price and the player's bag count, both by a linear
 * scan that skips placeholder entry 0.
 */
#include "props/ItemMessages.h"

#include "connection/Senders.h"
#include "table/Table.h"
#include "wire/ClientMessages.h"

namespace torvelle::rewards {

namespace {
// Room kinds up to this one are ordinary rooms; above it, match rooms.
constexpr int LastOrdinaryRoom = 1;
} // namespace

bool SendItemOrder(Table& c, int kind, int32_t item, int32_t count)
{
    // The values are narrowed to the message's unsigned widths; a negative count or id becomes a
    // large unsigned value.
    const wire::ItemOrderOut m{static_cast<uint8_t>(kind), static_cast<uint32_t>(item), static_cast<uint32_t>(count)};
    return connection::SendFrame(c, wire::EncodeItemOrder(m));
}

bool RequestPrizeSort(Table& c, int32_t key)
{
    return connection::SendFrame(c, wire::EncodePrizeListRequest(static_cast<uint32_t>(key)));
}

bool Send95(Table& c)
{
    // A match room returns false, the same result as a full send ring.
    if (c.dispatch.G_MatchType > LastOrdinaryRoom)
        return false;
    return connection::SendFrame(c, wire::EncodeNoticeRequest());
}

int32_t GetGoodsPrice(const GoodsCatalog& goods, int32_t id)
{
    const int i = GoodsIndexById(goods, id);
    return i > 0 ? goods.AllGoods[static_cast<std::size_t>(i)].price : 0;
}

int32_t GetMyItemCount(const RewardsState& r, int32_t id)
{
    // Bag entry 0 is skipped, so only entries from 1 are searched.
    for (std::size_t i = 1; i < r.MyBag.size(); ++i)
        if (r.MyBag[i].ItemId == id)
            return r.MyBag[i].Count;
    return 0;
}

} // namespace torvelle::rewards
