/*
 * Drag and Escape handling for the match panels: a left press writes "1" to mark and stores the
 * press point in c.match, each move 5 units or more from it on either axis shifts the panel by
 * that offset and runs waiting events, a left release clears mark and applies the last offset, and
 * Escape hides a visible panel.
 */
#include "match/PanelDrag.h"

#include "client/Client.h"

#include <cmath>

namespace torvelle::match {

namespace {

constexpr int DragThreshold = 5;
constexpr int EscKey = 27, LeftButton = 1;

} // namespace

void PressPanel(Client& c, QString& mark, int button, double x, double y)
{
    if (button != LeftButton)
        return;
    mark = QStringLiteral("1");
    c.match.DragStartX = x;
    c.match.DragStartY = y;
}

bool DragPanel(Client& c, ui::PictureBox& panel, double x, double y)
{
    const double dx = x - c.match.DragStartX, dy = y - c.match.DragStartY;
    if (std::abs(dx) < DragThreshold && std::abs(dy) < DragThreshold)
        return false;
    panel.Move(panel.Left + dx, panel.Top + dy);
    c.platform.loop.pumpEvents();
    return true;
}

void ReleasePanel(Client& c, ui::PictureBox& panel, QString& mark, int button, double x, double y)
{
    if (button != LeftButton)
        return;
    mark = QString();
    panel.Move(panel.Left + x - c.match.DragStartX, panel.Top + y - c.match.DragStartY);
}

void PanelKeyDown(ui::PictureBox& panel, int keyCode)
{
    if (keyCode == EscKey && panel.Visible)
        panel.Visible = false;
}

} // namespace torvelle::match
