#pragma once
// The detail view of a list row in the match list panel, with its sign-up
// button.
#include <QString>

#include <cstdint>

namespace torvelle {
struct Client;

namespace match {

// Hides the sign-up buttons and blanks the texts of the detail view.
void ClearMatchDetail(Client& c);
// Draws the detail view of row `row` of the list; an out-of-range or
// finished-run row leaves it empty.
void ShowMatchDetail(Client& c, int16_t row);
// The detail view of the finished run shown on the list's card: its name
// and its result lines (the player's place and prize, the winner and the
// winner's prize). A click on the card shows it.
void ShowFinishedDetail(Client& c);
// The caption of line 0..3 of a run's detail view.
QString RunDetailTip(int line);
// The sign-up button: one request for the shown row's match, then greyed.
void ImgSign_Click(Client& c);
void ImgSign_MouseMove(Client& c);
// Connects the button's events.
void WireMatchDetail(Client& c);

} // namespace match
} // namespace torvelle
