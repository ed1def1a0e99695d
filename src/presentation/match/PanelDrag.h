#pragma once
// Moving the two large match panels with the mouse, and closing them with
// Escape. A drag is marked by "1" in a control's Tag (`mark`) from the left
// press to the release; the press point is kept in the match state.
#include "ui/Controls.h"

#include <QString>

namespace torvelle {
struct Client;
}

namespace torvelle::match {

// A left press starts a drag at (x, y).
void PressPanel(Client& c, QString& mark, int button, double x, double y);
// The mouse at (x, y) during a drag: the panel follows once the pointer is
// 5 units or more from the press point in either direction, and waiting
// events run. False when the panel stays.
bool DragPanel(Client& c, ui::PictureBox& panel, double x, double y);
// A left release ends the drag, the panel moved by the whole distance.
void ReleasePanel(Client& c, ui::PictureBox& panel, QString& mark, int button, double x, double y);
// Escape hides a shown panel.
void PanelKeyDown(ui::PictureBox& panel, int keyCode);

} // namespace torvelle::match
