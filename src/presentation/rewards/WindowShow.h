#pragma once
// Showing a shop window over the table.
#include "ui/Form.h"

namespace torvelle::rewards {

// Shows the window owned by the table window; the first time, it is centred
// over the table (everShown is set then), later it keeps its place.
void ShowOverTable(ui::Form& window, bool& everShown, ui::Form& table);

} // namespace torvelle::rewards
