#pragma once
// The caption bar of the framed table window: the close and minimise
// buttons with their hover and pressed pictures, and the drag bar.
namespace torvelle {
struct Client;
}

namespace torvelle::connection {

enum class FrameButton { Close, Minimise };

// Element i of a frame button (only element 0 is the button; 1-3 hold its
// normal, hover and pressed pictures).
void FrameButton_MouseDown(Client& c, FrameButton b, int i);
void FrameButton_MouseUp(Client& c, FrameButton b, int i);
void FrameButton_MouseMove(Client& c, FrameButton b, int i);
void FrameButton_Click(Client& c, FrameButton b, int i);

// Both buttons back to their normal pictures (a move over the window or
// the drag bar).
void FrameButtonsNormal(Client& c);
// The drag bar: a left press hides the floating windows and moves the
// window with the pointer.
void LbMove_MouseDown(Client& c, int button);
void LbMove_MouseMove(Client& c);

// Hooks the handlers onto the window, its frame buttons and drag bar.
void WireFrameButtons(Client& c);

} // namespace torvelle::connection
