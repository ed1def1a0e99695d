#pragma once
// The opening of the two large match panels: the panel grows from a tenth of
// its size at the strip button that opened it to its full size at its final
// place, in ten steps paced by the millisecond counter.
namespace torvelle {
struct Client;
namespace ui {
class PictureBox;
}

namespace match {

// Ten steps of at least 20 ms each; waiting events (the tick, frames, clicks)
// run meanwhile and each step is painted. Leaving the table (StopDownload)
// ends the zoom with the panel hidden at the last step reached. Places are
// in the units of the panel's container.
void ZoomOpenPanel(Client& c, ui::PictureBox& panel, double width, double height,
                   double toLeft, double toTop, double fromLeft, double fromTop);

} // namespace match
} // namespace torvelle
