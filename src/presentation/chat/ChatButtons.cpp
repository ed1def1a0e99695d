/*
 * Places a window that a chat button opens relative to the table window's Pic1. Also lights a chat
 * button under the mouse; a Tag of "1" marks it as lit, so its picture loads only once per hover.
 */
#include "chat/ChatButtons.h"

#include "client/Client.h"
#include "dispatch/TableHelpers.h"
#include "wire/NumberText.h"

namespace torvelle::chat {

void PlaceOverPic1(Client& c, ui::Form& window, double wideShare, double wideDown,
                   double narrowShare, double narrowDown)
{
    const auto& f = c.view.MainForm;
    // An XScale of at least 1 counts as full size. Smaller layouts measure from the whole window's
    // height and width instead of Pic1's.
    if (c.view.XScale >= 1) {
        window.Top = f.Top + f.Pic1.Top + wideShare * f.Pic1.Height + wideDown;
        window.Left = f.Left + f.Pic1.Left + 0.3 * f.Pic1.Width;
    } else {
        window.Top = f.Top + f.Pic1.Top + narrowShare * f.Height + narrowDown;
        window.Left = f.Left + f.Pic1.Left + 0.27 * f.Width;
    }
}

void LightChatButton(Client& c, ui::Image& button, int picture)
{
    if (button.Enabled && LeadingNumber(button.Tag) == 0) {
        button.Tag = QStringLiteral("1");
        dispatch::LoadPic(c, button, picture);
    }
}

} // namespace torvelle::chat
