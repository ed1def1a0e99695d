#pragma once
// The table window as a whole: fitting it to the screen with the skinned
// frame around the table on large screens, the scale on small ones, and its
// minimise, restore and unload.
#include <QRect>
#include <array>

namespace torvelle {
struct Client;
}

namespace torvelle::connection {

// One slice of the skin: where it is cut from the skin picture and where it
// is stretched onto the window, both in twips.
struct SkinSlice {
    QRect from;
    QRect onto;
};

// The eight slices for a window of w x h twips.
std::array<SkinSlice, 8> SkinSlices(int w, int h);

// Paints the frame from the skin picture and places the caption-bar
// controls (icon, close and minimise buttons, drag bar, caption).
void DrawSkin(Client& c);
// Window size, table area and scale for the screen (start-up).
void FitToScreen(Client& c);

// Minimise and restore (and the first showing) of the table window.
void Form_Resize(Client& c);
// The window is closed: the hall link undone, sound and plug-in stopped, end.
[[noreturn]] void Form_Unload(Client& c);

} // namespace torvelle::connection
