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

void FixBuffPos(Client&) {}

void StepAmountPopup(Client&) {}

void EndJadeGain(Client&) {}

void StepPrizeLabelPopup(Client&) {}

void AddPropMsgToTalk(Client&, const QString&) {}

void ShowPropText(Client&, const QString&, const std::vector<int32_t>&, const std::vector<int32_t>&) {}

void OpenChest(Client&, int) {}

namespace {

void runPropOutput(Client& c, const PropOutputReceived& o)
{
    switch (o.kind) {
    case 0: AddPropMsgToTalk(c, o.text); break;
    case 1: ShowPropText(c, o.text, o.rect, o.params); break;
    case 3: chat::Tou_Click(c, o.value); break;
    case 4: view::Pic1_KeyDown(c, o.value, 0); break;
    case 5: view::Tou_MouseMove(c, o.value); break;
    default: break;
    }
}

} // namespace

void WirePendingServices(Client& c)
{
    c.tableEvents.propOutput.listen([&c](const PropOutputReceived& o) { runPropOutput(c, o); });
    c.tableEvents.bossKey.listen([&c](const BossKeyPressed& k) { view::Pic1_KeyDown(c, k.keyCode, 0); });
    c.tableEvents.chestOpening.listen([&c](const ChestOpening& o) { OpenChest(c, o.chest); });
}

} // namespace torvelle::rewards
