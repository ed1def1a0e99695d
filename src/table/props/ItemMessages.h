#pragma once
// The client's item messages to the game server (the item order, the
// prize-list request and the notice request) and the two look-ups of the
// stake strip and the order panel: an item's price and the player's count.
// A message is refused (false, nothing queued) when the send ring is full.
#include <cstdint>

namespace torvelle {
struct Table;

namespace rewards {
struct GoodsCatalog;
struct RewardsState;

// The cigarettes, the one item this client orders and stakes.
constexpr int32_t ItemCigarette = 3;

// Queues an item order (93): kind 2 buys, kind 3 stakes.
bool SendItemOrder(Table& c, int kind, int32_t item, int32_t count);
// Queues a prize-winner list request (94) with the key (0: the whole list).
bool RequestPrizeSort(Table& c, int32_t key);
// Queues a notice request (95) in an ordinary room; nothing in a match room.
bool Send95(Table& c);

// The catalogue price of the first entry with the id; 0 when none.
int32_t GetGoodsPrice(const GoodsCatalog& goods, int32_t id);
// The count of the first bag entry with the id; 0 when none.
int32_t GetMyItemCount(const RewardsState& r, int32_t id);

} // namespace rewards
} // namespace torvelle
