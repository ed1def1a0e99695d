#pragma once
// The tournament messages: the one handler of the server's match messages
// (types 72..99) with the sign-up branches, the steps several branches
// share, the reset of the match data and the lookups by match id.
#include "match/MatchState.h"
#include "wire/MsgFrame.h"

#include <cstdint>

namespace torvelle {
struct Client;

namespace match {

// Empties the match data (start-up and every accepted login). The room's
// match type, the strip's match name, the busy guards and the leave flag
// keep their values.
void InitMatchData(Client& c);
// The index of the first definition / schedule entry with that id, 0 when
// there is none or the id is 0.
int16_t FindMatchDef(const MatchState& m, int32_t id);
int16_t FindMatchItem(const MatchState& m, int32_t id);

// Decodes a match frame once and runs the branch of its type; types 76,
// 84 and 96..99 have none.
void MsgDecode_Match(Client& c, const MsgFrame& f);

// Shows the strip: its button and its toggle (picture 1564, Tag "0").
void ShowMatchStrip(Client& c);
// Sets the strip's caption; a change is told to the match listeners.
void SetStripCaption(Client& c, const QString& caption);
// Withdraws the match feature: the ready flags cleared, the strip buttons
// hidden and disabled.
void MatchOff(Client& c);
// Redraws the open detail view when it shows the current run of that match.
void RefreshShownRow(Client& c, int32_t id);
// Rebuilds the list, redraws the open page and the detail view it shows.
void RefreshMatchPage(Client& c, int32_t id);

// Listens to the table: the match data emptied at each accepted login, and
// the match messages handed over.
void WireMatch(Client& c);

} // namespace match
} // namespace torvelle
