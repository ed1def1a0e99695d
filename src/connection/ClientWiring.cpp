/*
 * Installs the services that one subsystem calls in another. WireClient runs each subsystem's own
 * wiring in turn. It then fills the connection hooks that start-up, the tick and the hall link
 * call, and the play hook that refreshes the chip text. Each hook is a lambda that forwards the
 * same Client to the owning subsystem's function.
 */
#include "connection/ClientWiring.h"

#include "chat/ChatReception.h"
#include "connection/Leaving.h"
#include "connection/Proxy.h"
#include "connection/Reconnect.h"
#include "dispatch/Dispatcher.h"
#include "match/MatchMessages.h"
#include "play/HandReset.h"
#include "play/TableLayout.h"
#include "rewards/PropBridge.h"
#include "rewards/TablePanels.h"
#include "shared/Client.h"
#include "view/TableControls.h"
#include "view/TableInput.h"

namespace torvelle::connection {

namespace {

void wireStartUpServices(Client& c)
{
    auto& h = c.conn.Hooks;
    h.InitDesk = [](Client& cl) { play::InitDesk(cl); };
    // The per-hand reset clears the hand, lays out the desk again and resets the game data. The
    // hall link runs it before a login anew, so the new seat starts from an empty table.
    h.ResetHand = [](Client& cl) {
        play::ClearHand(cl);
        play::InitDesk(cl);
        play::ResetGameData2(cl);
    };
    h.InitSeatControls = [](Client& cl) { view::InitSeatControls(cl); };
    h.InitTableControls = [](Client& cl) { view::InitTableControls(cl); };
    h.InitMatchData = [](Client& cl) { match::InitMatchData(cl); };
    h.InitPrizeChipUI = [](Client& cl) { rewards::InitPrizeChipUI(cl); };
    h.ExitPropPlugin = [](Client& cl, int flag) { rewards::ExitPropPlugin(cl, flag); };
    h.LoadReconnectWindow = [](Client& cl) { LoadReconnectWindow(cl); };
    // The running plug-in is told when the link comes up or drops.
    h.PropLinkState = [](Client& cl, bool connected) {
        // When no plug-in is running, the link state is dropped.
        if (rewards::PropMethods* prop = rewards::RunningProp(cl))
            prop->rec_state(3, connected, -1);
    };
}

void wirePlayServices(Client& c)
{
    c.play.hooks.RefreshChipText = [](Client& cl, bool force) { rewards::RefreshChipText(cl, force); };
}

} // namespace

void WireClient(Client& c)
{
    dispatch::WireDispatcher(c);
    WireProxy(c);
    chat::WireChat(c);
    WireLeaving(c);
    wireStartUpServices(c);
    wirePlayServices(c);
    view::WireTableInput(c);
}

} // namespace torvelle::connection
