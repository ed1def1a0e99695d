#pragma once
// The handlers through which the player works the match panels: the strip
// button that opens and closes the match list, the small button that shows
// and hides the strip, the close and page buttons of both panels, Esc,
// dragging the list, the hover pictures and the clicks on a list row.
namespace torvelle {
struct Client;

namespace match {

void ImgShowMatch_MouseDown(Client& c);
void ImgOpenMatchBtn_MouseUp(Client& c);
void ImgOpenMatchBtn_MouseMove(Client& c);
// Index 0 serves the list panel, 1 the ranking panel.
void ImgCloseList_Click(Client& c, int index);
void ImgCloseList_MouseMove(Client& c, int index);
void ImgUppage_Click(Client& c, int index);
void ImgDownpage_Click(Client& c, int index);
void ImgUppage_MouseMove(Client& c, int index);
void ImgDownpage_MouseMove(Client& c, int index);
void Pic_matchDetail_KeyDown(Client& c, int keyCode);
void Pic_matchDetail_MouseDown(Client& c, int button, double x, double y);
void Pic_matchDetail_MouseMove(Client& c, int button, double x, double y);
void Pic_matchDetail_MouseUp(Client& c, int button, double x, double y);
void ImgMatch_MouseMove(Client& c, int index);
// A click on any part of a list row shows that row in the detail view.
void LblMathStart_Click(Client& c, int index);

// Connects the controls to the handlers above.
void WireListPanel(Client& c);

} // namespace match
} // namespace torvelle
