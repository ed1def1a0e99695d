#pragma once
// The one-hand result window's behaviour: its size for the scale and its
// picture, moving it by a press on its background, the hover faces and the
// hiding of its two buttons, and its three main lists scrolled together.
namespace torvelle {
struct Table;
}

namespace torvelle::play {

// Gives the window its handlers (once, when the table is made).
void WireScoreWindow(Table& c);
// Shows the window over the table window (its owner), centred over the
// table the first time.
void ShowScoreWindow(Table& c);

void Score_Load(Table& c);
void Score_MouseDown(Table& c);
void Score_MouseMove(Table& c);
void Score_Image1_Click(Table& c, int index);
void Score_Image1_MouseMove(Table& c, int index);
void Score_State_Scroll(Table& c, int index);

} // namespace torvelle::play
