#pragma once
// What the small windows owned by the table window share: their design
// pictures, and their first place, centred over the table window.
#include "ui/Form.h"

namespace torvelle {
struct Table;
}

namespace torvelle::play {

// A window's own design picture by name; empty when it is missing or does
// not decode.
ui::Picture DesignPicture(const Table& c, const QString& name);
// Places the form centred over the table window, kept inside the screen.
void CentreOverTable(Table& c, ui::Form& form);
// Shows the form over the table window (its owner); the first time it is
// centred over the table, later it opens where it was left.
void ShowOwnedWindow(Table& c, ui::Form& form, bool& placed);
// Shows the form over the table window (its owner), centred over the table.
void ShowCentredOverTable(Table& c, ui::Form& form);

} // namespace torvelle::play
