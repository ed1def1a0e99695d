#include "rewards/PendingServices.h"

#include "client/Client.h"

namespace torvelle::rewards {

void InitJadeTask(Client&) {}

void HideExchangeWindow(Client&) {}

void FixBuffPos(Client&) {}

void LoadGoodsWindow(Client& c) { c.rewards.GoodsWindowLoaded = true; }

int GetRoomMatchType(Client&, int) { return 1; }

void ShowMainFormByMatchType(Client&) {}

} // namespace torvelle::rewards
