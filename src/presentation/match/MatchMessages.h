#pragma once
// The match messages: the in-room standings (type 47) and the match, bag,
// gold, marquee and prize messages (types 72..99), each the whole frame.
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
// The match clock of the tick: not built yet, it does nothing.
void MatchTimerTick(Client& c);
// Listens to the table: the match data emptied at each accepted login, and
// the match messages handed over.
void WireMatch(Client& c);

} // namespace match
} // namespace torvelle
