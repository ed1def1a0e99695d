#pragma once
// The match panels laid out: the strip on the table, the list panel with its
// rows, pager, detail view and sign-up button, and the ranking panel's
// controls.
namespace torvelle {
struct Client;

namespace match {

// Places the match controls; the first call creates the array elements,
// later calls only reset the rows and pages.
void InitMatchUI(Client& c);

} // namespace match
} // namespace torvelle
