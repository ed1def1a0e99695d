#pragma once
// The tournaments as far as they are built: the match messages (the in-room
// standings, type 47, and the match, bag, gold, marquee and prize messages,
// types 72..99, each the whole frame), the match data and the room's kind.
#include "wire/MsgFrame.h"

#include <cstdint>

namespace torvelle {
struct Client;

namespace match {

struct MatchState {
    // Frames handed over, by kind (47, 72..99).
    int32_t TableInfoFrames = 0;
    int32_t MatchFrames = 0;
};

// Empties the match data (called at start-up and by an accepted login).
void InitMatchData(Client& c);
void MsgDecode_47(Client& c, const MsgFrame& msg);
void MsgDecode_Match(Client& c, const MsgFrame& msg);
// The room's match kind: no match data yet, so every room is a plain room (1).
int GetRoomMatchType(Client& c, int roomId);
// The table window's look by match kind: not built yet, the plain look stays.
void ShowMainFormByMatchType(Client& c);
// The match clock of the tick: not built yet, it does nothing.
void MatchTimerTick(Client& c);
// Listens to the table: the match data emptied at each accepted login, and
// the match messages handed over.
void WireMatch(Client& c);

} // namespace match
} // namespace torvelle
