#pragma once
// The start-of-table seat-wind draw.
namespace torvelle {
struct Table;
namespace view {
// Shows the wind of own seat index a: four tiles face down, one turned up;
// blocks the program for about a second.
void ShowSeatWind(Table& c, int a);
} // namespace view
} // namespace torvelle
