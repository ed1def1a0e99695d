#pragma once
// What the session tells the layers above it. Each event is a plain struct;
// listeners are added by the layer that cares, in the order they must run.
#include "platform/Events.h"
#include "wire/MsgFrame.h"

namespace torvelle::wire {
struct ChatLine;
}

namespace torvelle::connection {

// A chat frame that carries a message of the prop plug-in (marker 272 or
// 260 in bytes 236-239).
struct PluginChatFrame {
    const MsgFrame& frame;
};

// The link to the game server came up (the login went out) or dropped.
struct LinkStateChanged {
    bool connected = false;
};

// The hall asked for a connection anew: the table must be empty before the
// login goes out.
struct ConnectRequested {};

// The link was found lost while reconnection is allowed.
struct ReconnectNeeded {};

// The proxy has connected the socket to the game server; the login goes
// out next.
struct ProxyLinked {};

struct SessionEvents {
    EventList<ProxyLinked> proxyLinked;
    EventList<LinkStateChanged> linkState;
    EventList<ConnectRequested> connectRequested;
    EventList<ReconnectNeeded> reconnectNeeded;
    // A chat line, quick phrase or emoticon from the table.
    EventList<wire::ChatLine> chatReceived;
    EventList<PluginChatFrame> pluginChat;
};

} // namespace torvelle::connection
