/*
 * Shows a shop window owned by the table, and centres it over the table only the first time it is
 * shown.
 */
#include "rewards/WindowShow.h"

namespace torvelle::rewards {

void ShowOverTable(ui::Form& window, bool& everShown, ui::Form& table)
{
    if (!everShown) {
        everShown = true;
        window.Move(table.Left + (table.Width - window.Width) / 2,
                    table.Top + (table.Height - window.Height) / 2);
    }
    window.Show(0, &table);
    window.Visible = true;
}

} // namespace torvelle::rewards
