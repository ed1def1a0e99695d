#include "play/OwnedWindows.h"

#include "table/Table.h"
#include "view/ControlPictures.h"

namespace torvelle::play {

ui::Picture DesignPicture(const Table& c, const QString& name)
{
    return view::DesignPicture(c.platform.pictures, name);
}

void CentreOverTable(Table& c, ui::Form& form)
{
    const auto& table = c.view.MainForm;
    form.Move(table.Left + (table.Width - form.Width) / 2, table.Top + (table.Height - form.Height) / 2);
}

} // namespace torvelle::play
