#include "rewards/PendingServices.h"

#include "client/Client.h"
#include "input/PendingInput.h"
#include "input/PlayerCard.h"
#include "input/TableKeys.h"

namespace torvelle::rewards {

void InitJadeTask(Client& c)
{
    auto& r = c.rewards;
    r.ScoreFormDue = False;
    r.AmountDigits = False;
    r.JadeDigitsOn = False;
    r.JadeGainOn = False;
    r.JadeGainTime = 0;
}

void HideExchangeWindow(Client&) {}

void LoadGoodsWindow(Client& c) { c.rewards.GoodsWindowLoaded = true; }

void StepAmountPopup(Client&) {}

void EndJadeGain(Client&) {}

void StepPrizeLabelPopup(Client&) {}

void ShowJadeGain(Client&) {}

void WirePendingServices(Client& c)
{
    c.tableEvents.bossKey.listen([&c](const BossKeyPressed& k) { view::Pic1_KeyDown(c, k.keyCode, 0); });
}

} // namespace torvelle::rewards
