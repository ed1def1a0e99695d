/*
 * Connects one client's subsystems to its events and controls. WireClient calls each subsystem's
 * wiring function in turn on the same Client, and adds two handlers of its own: one that passes
 * link changes to the running prop plug-in, and one for resizing the main form. Both handlers
 * capture the client by reference, so the Client must outlive what is wired here.
 */
#include "app/ClientWiring.h"

#include "chat/ChatReception.h"
#include "client/Client.h"
#include "input/ButtonBar.h"
#include "input/HoverReset.h"
#include "input/PlayerCard.h"
#include "input/TableKeys.h"
#include "input/TableInput.h"
#include "match/MatchMessages.h"
#include "match/MatchPanels.h"
#include "play/EffectTimers.h"
#include "play/ResultBoards.h"
#include "props/PropBridge.h"
#include "props/TablePanels.h"
#include "rewards/OrderPurchase.h"
#include "rewards/PendingServices.h"
#include "rewards/PrizeList.h"
#include "rewards/ShopWiring.h"
#include "rewards/PropScene.h"
#include "view/WebPanels.h"
#include "window/FrameButtons.h"
#include "window/Leaving.h"
#include "window/WindowFrame.h"

namespace torvelle::connection {

namespace {

// The running plug-in is told when the link comes up or drops.
void listenToLink(Client& c)
{
    // The change is forwarded only while a plug-in runs; a change that comes earlier is dropped
    // and never reaches it later.
    c.events.linkState.listen([&c](const LinkStateChanged& e) {
        if (PropPlugin* prop = rewards::RunningProp(c))
            rewards::RecState(*prop, 3, e.connected, -1);
    });
}

} // namespace

void WireClient(Client& c)
{
    listenToLink(c);
    chat::WireChat(c);
    match::WireMatch(c);
    match::WireMatchPanels(c);
    WireLeaving(c);
    rewards::WirePendingServices(c);
    rewards::WireOrderPurchase(c);
    rewards::WirePropScene(c);
    view::WireTableInput(c);
    view::WirePlayerCard(c);
    view::WireTableKeys(c);
    view::WireButtonBar(c);
    view::WireHoverReset(c);
    WireFrameButtons(c);
    // Assigning replaces any resize handler already set on the form.
    c.view.MainForm.onResize = [&c] { Form_Resize(c); };
    play::WireHeroWindow(c);
    play::WireEffectTimers(c);
    view::WireWebPanels(c);
    rewards::WireShop(c);
    rewards::WirePrizeList(c);
}

} // namespace torvelle::connection
