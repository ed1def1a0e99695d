#pragma once
// What the two chat buttons of the table window (the emoticon picker's and
// the quick phrases') have in common: where their window opens, and the
// lit picture while the mouse is over them.
namespace torvelle {
struct Client;
namespace ui {
class Form;
class Image;
}
}

namespace torvelle::chat {

// Puts a window a chat button opens over Pic1. On a full-size layout its top
// is wideShare of Pic1's height plus wideDown below Pic1's top; on a smaller
// one, narrowShare of the table window's height plus narrowDown.
void PlaceOverPic1(Client& c, ui::Form& window, double wideShare, double wideDown,
                   double narrowShare, double narrowDown);
// An enabled button not lit yet takes the lit picture.
void LightChatButton(Client& c, ui::Image& button, int picture);

} // namespace torvelle::chat
