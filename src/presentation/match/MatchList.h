#pragma once
// The match list: its rows built from the schedule, and its pages of five
// rows in the list panel.
#include <cstdint>

namespace torvelle {
struct Client;

namespace match {

// Rebuilds CurMatchShow from CurMatch.
void BuildShowList(Client& c);
// Draws that page of the list (the page is corrected in place); true when
// the page shows a row.
bool InitCurMatchShow(Client& c, int16_t& page);

} // namespace match
} // namespace torvelle
