#pragma once
// The table-wide hover reset run by every pointer move over the table:
// hovered buttons back to their normal pictures, a raised hand tile the
// pointer has left lowered, the player card hidden. And the click on the
// table that closes the floating windows and side panels.
namespace torvelle {
struct Client;
}

namespace torvelle::view {

// x, y: the pointer in the table's pixels (only the raised tile uses them).
void Pic1_MouseMove(Client& c, double x, double y);
void Pic1_Click(Client& c);

// Hooks both onto the table picture.
void WireHoverReset(Client& c);

} // namespace torvelle::view
