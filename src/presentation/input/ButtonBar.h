#pragma once
// The button bar of the table: nine picture buttons (send the chat line,
// chat history, start/continue, sound settings, minimise, hand result, all
// results, rules, exit) with their hover pictures and tooltips.
#include <QString>

namespace torvelle {
struct Client;
}

namespace torvelle::view {

constexpr int BarButtons = 9;

// The entry of the button bar's picture table for button i (0..8): its
// normal picture, or its hover picture. The ready button shows 开始 before
// the first hand while it starts one, else 继续.
int BarPictureEntry(const Client& c, int i, bool hover);
// The tooltip of button i.
QString BarToolTip(int i);

// A click on button i; buttons outside 0..8 do nothing.
void AnNiu_Click(Client& c, int i);
// The pointer on button i: its hover picture once per visit, its tooltip on
// every move.
void AnNiu_MouseMove(Client& c, int i);

// Hooks the bar's events.
void WireButtonBar(Client& c);

} // namespace torvelle::view
