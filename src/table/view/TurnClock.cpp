#include "view/TurnClock.h"

#include "view/MainForm.h"

namespace torvelle::view {

void ShowClockSeconds(MainForm& f, int seconds)
{
    f.Number.setCaption(QString::number(seconds));
    f.Number.Visible = true;
    f.Time_Img.Visible = true;
    // The seconds are a label laid over the clock's window.
    f.Time_Img.ZOrder(0);
    f.Number.ZOrder(0);
}

} // namespace torvelle::view
