#pragma once
// The pointer and the keys on the stake strip and the order panel: hover
// pictures kept in each button's Tag ("1" hovered), the containers' resets,
// and Esc on the order and help panels.
namespace torvelle {
struct Table;

namespace rewards {

// The strip's buttons back to their normal pictures (the used stake button
// keeps its grey one).
void ResetStripHovers(Table& c);
// The order panel's pointer move: its buttons back to normal.
void Pic_buy_MouseMove(Table& c);
// Esc hides the panel when it is shown.
void Pic_buy_KeyDown(Table& c, int keyCode);
void Pic_chipinfo_KeyDown(Table& c, int keyCode);

// The handlers of the strip and the order panel on the table window (the
// purchase button's is the presentation's: it writes a system message).
void WireStakeStrip(Table& c);

} // namespace rewards
} // namespace torvelle
