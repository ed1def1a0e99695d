#include "rewards/PendingServices.h"

#include "client/Client.h"
#include "chat/ChatBox.h"
#include "input/PlayerCard.h"
#include "input/TableKeys.h"
#include "props/TablePanels.h"
#include "view/Scale.h"

namespace torvelle::rewards {

void InitJadeTask(Client& c)
{
    // The task panel and the jade banner wait hidden, the panel at its
    // place inside the table (their contents are not built yet).
    auto& f = c.view.MainForm;
    f.Pic_Jadetask.Move(view::ScaleX(c.view, 680), view::ScaleY(c.view, 88), 200, 70);
    HideJadeTask(c);
    f.APNG_Jadefinish.Visible = false;
    f.APNG_JadeKuang.Visible = false;
    if (f.APNG_JadeNum.exists(0))
        f.APNG_JadeNum(0).Visible = false;
    auto& r = c.rewards;
    r.ScoreFormDue = False;
    r.AmountDigits = False;
    r.JadeDigitsOn = False;
    r.JadeGainOn = False;
    r.JadeGainTime = 0;
}

void StepAmountPopup(Client&) {}

void EndJadeGain(Client&) {}

void StepPrizeLabelPopup(Client&) {}

void ShowJadeGain(Client&) {}

void WirePendingServices(Client& c)
{
    c.tableEvents.bossKey.listen([&c](const BossKeyPressed& k) { view::Pic1_KeyDown(c, k.keyCode, 0); });
}

} // namespace torvelle::rewards
