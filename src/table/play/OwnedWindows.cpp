/*
 * Places and shows the small windows owned by the table window. CentreOverTable centres a form on
 * the table window, clamped inside the screen. ShowOwnedWindow loads and shows the form with the
 * table window as owner, centring it only while the caller's placed flag is false.
 * ShowCentredOverTable passes a fresh flag, so it recentres every time.
 */
#include "play/OwnedWindows.h"

#include "table/Table.h"
#include "view/ControlPictures.h"

#include <algorithm>

namespace torvelle::play {

ui::Picture DesignPicture(const Table& c, const QString& name)
{
    return view::DesignPicture(c.platform.pictures, name);
}

namespace {

// The place nearest to left that keeps [left, left + size) on [0, screen).
double insideScreen(double left, double size, double screen)
{
    return std::max(0.0, std::min(left, screen - size));
}

} // namespace

void CentreOverTable(Table& c, ui::Form& form)
{
    const auto& table = c.view.MainForm;
    const Screen& screen = c.platform.screen;
    const double left = table.Left + (table.Width - form.Width) / 2;
    const double top = table.Top + (table.Height - form.Height) / 2;
    // Screen pixels times twips per pixel give twips, the unit of the form's places. A form 3000
    // wide, centred at left 15000 on a 14400-wide screen, lands at 11400.
    form.Move(insideScreen(left, form.Width, screen.widthPx() * screen.twipsPerPixelX()),
              insideScreen(top, form.Height, screen.heightPx() * screen.twipsPerPixelY()));
}

void ShowOwnedWindow(Table& c, ui::Form& form, bool& placed)
{
    form.load();
    if (!placed) {
        CentreOverTable(c, form);
        placed = true;
    }
    form.Show(0, &c.view.MainForm);
    form.Visible = true;
}

void ShowCentredOverTable(Table& c, ui::Form& form)
{
    bool placed = false;
    ShowOwnedWindow(c, form, placed);
}

} // namespace torvelle::play
