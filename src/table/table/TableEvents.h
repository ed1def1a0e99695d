#pragma once
// What the table tells the layers above it: the course of a hand as the
// dispatcher and hand play see it.
#include "platform/Events.h"
#include "wire/MsgFrame.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace torvelle {

// The server accepted the login.
struct LoggedIn {};
// A hand began (the hand-start message).
struct HandStarted {};
// Tiles reached a seat's hand: four dealt or one drawn (seat bit; codes
// only for the own seat).
struct TileTaken {
    uint8_t seat = 0;
    int count = 0;
    std::array<int16_t, 4> tiles{};
};
// A seat (bit) discarded a tile; img is the tile picture of the last
// discard.
struct TileDiscarded {
    uint8_t seat = 0;
    int tile = 0;
    int img = -1;
};
// A claim was carried out on the table (action bits as the server sends
// them, the seat bit, the tiles it names).
struct ClaimMade {
    int action = 0;
    uint8_t seat = 0;
    std::array<int16_t, 3> tiles{};
};
// The prop plug-in handed the table an output for the windows around it:
// kind 0 a line for the chat, 1 a text at a place, 3 a seat's card
// clicked, 4 a key pressed, 5 the pointer over a seat's card.
struct PropOutputReceived {
    int kind = 0;
    QString text;
    std::vector<int32_t> rect;
    std::vector<int32_t> params;
    int value = 0;
};
// The player let too many turns time out: the table presses F1 (the boss
// key) for him.
struct BossKeyPressed {
    int keyCode = 0;
};
// The chest show: all chests (chest -1) or one chosen chest opens.
struct ChestOpening {
    int chest = -1;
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

// The seat emoticons have had their time: the table clears them.
struct EmoticonsEnded {};
// The desk was laid out for a new hand: the windows over the table go.
struct DeskLaid {};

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
    EventList<PropOutputReceived> propOutput;
    EventList<BossKeyPressed> bossKey;
    EventList<ChestOpening> chestOpening;
    EventList<EmoticonsEnded> emoticonsEnded;
    EventList<DeskLaid> deskLaid;
};

} // namespace torvelle
