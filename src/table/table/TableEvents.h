#pragma once
// What the table tells the layers above it: the course of a hand as the
// dispatcher and hand play see it.
#include "platform/Events.h"
#include "wire/MsgFrame.h"

#include <cstdint>

namespace torvelle {

// The server accepted the login.
struct LoggedIn {};
// A hand began (the hand-start message).
struct HandStarted {};
// A tile reached a seat's hand: dealt (deal true) or drawn.
struct TileTaken {
    int seat = 0;
    int count = 0;
    bool deal = false;
};
// A seat discarded a tile.
struct TileDiscarded {
    int seat = 0;
    int tile = 0;
};
// A claim was carried out on the table (action bits as the server sends
// them).
struct ClaimMade {
    int seat = 0;
    int action = 0;
};
// The hand's last settlement frame arrived: the hand is settled.
struct HandSettled {};
// The table was laid anew from the snapshot after a reconnection.
struct TableRebuilt {};
// The seats changed: someone sat down, left or the seats were shuffled.
struct SeatsChanged {};
// A message of the tournaments (types 47 and 72..99), decoded there.
struct MatchFrameReceived {
    const MsgFrame& frame;
};

struct TableEvents {
    EventList<LoggedIn> loggedIn;
    EventList<HandStarted> handStarted;
    EventList<TileTaken> tileTaken;
    EventList<TileDiscarded> tileDiscarded;
    EventList<ClaimMade> claimMade;
    EventList<HandSettled> handSettled;
    EventList<TableRebuilt> tableRebuilt;
    EventList<SeatsChanged> seatsChanged;
    EventList<MatchFrameReceived> matchFrame;
};

} // namespace torvelle
