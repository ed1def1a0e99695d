#include "view/SeatWind.h"

#include "platform/Waits.h"
#include "play/SoundPlayer.h"
#include "table/Table.h"
#include "view/TilePicture.h"

namespace torvelle::view {

namespace {

constexpr int FaceDownEntry = 7;     // the own view's standing tile, face down
constexpr int NorthEntry = 147;      // 北; 146 西, 145 南, 144 東

} // namespace

// Four face-down tiles in a row centred on the table (in the table's
// pixels), one of them turned to the seat's wind.
void ShowSeatWind(Table& c, int a)
{
    if (c.play.FuncSoundOn)
        play::PlayWave(c, c.play.SoundFile[3], false);
    auto& f = c.view.MainForm;
    const int w = c.table.TileW[0], h = c.table.TileH[0];
    const int left0 = int(f.Pic1.Width / 15 / 2) - 2 * w;
    const int top = int(f.Pic1.Height / 15 / 2) - h;
    for (int i = 0; i < 4; ++i) {
        ui::Image& tile = f.MJ_Image(i);
        tile.Height = h;
        tile.Width = w;
        tile.Left = left0 + i * w;
        tile.Top = top;
        ShowTilePic(c, i, FaceDownEntry);
        tile.Visible = true;
    }
    SleepSeconds(c.platform, 0.5);
    c.platform.random.randomize();
    const int k = int(c.platform.random.rnd() * 4);
    ShowTilePic(c, k, NorthEntry - a);
    SleepSeconds(c.platform, 0.5);
    for (int i = 0; i < 4; ++i)
        f.MJ_Image(i).Visible = false;
}

} // namespace torvelle::view
