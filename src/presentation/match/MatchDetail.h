#pragma once
// The detail view of a list row in the match list panel, with its sign-up
// button.
#include <cstdint>

namespace torvelle {
struct Client;

namespace match {

// Draws the detail view of row `row` of the list.
void ShowMatchDetail(Client& c, int16_t row);

} // namespace match
} // namespace torvelle
