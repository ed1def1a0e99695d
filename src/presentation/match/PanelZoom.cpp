#include "match/PanelZoom.h"

#include "client/Client.h"

#include <cstdint>

namespace torvelle::match {

namespace {

constexpr int ZoomSteps = 10;
constexpr uint32_t StepMs = 20;

bool leaving(const Client& c) { return c.conn.StopDownload != False; }

// Lets events run until the counter is StepMs past t0 (unsigned, so a wrap
// of the counter in between is harmless). False when the player left.
bool waitStep(Client& c, uint32_t t0)
{
    while (uint32_t(c.platform.clock.tickMs() - t0) < StepMs) {
        if (leaving(c))
            return false;
        c.platform.loop.pumpEvents();
    }
    return true;
}

// The panel shows from the first step on: hidden after it, it was closed
// (its close button, Esc, the table left) while events ran, and stays so.
bool closedMeanwhile(const ui::PictureBox& panel, int step) { return step > 0 && !panel.Visible; }

} // namespace

void ZoomOpenPanel(Client& c, ui::PictureBox& panel, double width, double height,
                   double toLeft, double toTop, double fromLeft, double fromTop)
{
    panel.Visible = false;
    panel.ZOrder(0);
    panel.Width = float(width) * 0.1f;
    panel.Height = float(height) * 0.1f;
    panel.Move(fromLeft, fromTop);
    const float stepX = (float(toLeft) - float(fromLeft)) / ZoomSteps;
    const float stepY = (float(toTop) - float(fromTop)) / ZoomSteps;
    for (int i = 0; i < ZoomSteps; ++i) {
        const float f = float(i + 1) / ZoomSteps;
        if (!waitStep(c, c.platform.clock.tickMs())) {
            panel.Visible = false;
            return;
        }
        if (closedMeanwhile(panel, i))
            return;
        panel.Cls();
        panel.Width = f * float(width);
        panel.Height = f * float(height);
        if (i == ZoomSteps - 1)
            panel.Move(toLeft, toTop);
        else
            panel.Move(float(fromLeft) + float(i + 1) * stepX, float(fromTop) + float(i + 1) * stepY);
        if (leaving(c)) {
            panel.Visible = false;
            return;
        }
        c.platform.loop.pumpEvents();
        if (closedMeanwhile(panel, i))
            return;
        panel.Visible = true;
        c.platform.loop.paintWindows();
    }
}

} // namespace torvelle::match
