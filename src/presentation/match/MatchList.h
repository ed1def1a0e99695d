#pragma once
// The match list: its rows built from the schedule, and its pages of five
// rows in the list panel.
#include "match/MatchState.h"

#include <cstdint>

namespace torvelle {
struct Client;

namespace match {

// Rebuilds CurMatchShow from CurMatch.
void BuildShowList(Client& c);
// Draws that page of the list (the page is corrected in place); true when
// the page shows a row.
bool InitCurMatchShow(Client& c, int16_t& page);

// Whether a place label covers a place: "第5名" covers 5, "第4-10名" 4 to 10;
// a label shorter than three characters or of three parts covers nothing.
bool PlaceCovers(const QString& label, int place);
// The prize text of the first row covering the place, "无" when none does.
QString PrizeOfPlace(const PrizeTable& prizes, int place);

} // namespace match
} // namespace torvelle
