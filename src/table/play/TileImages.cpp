/*
 * Index-checked helpers over the table window's MJ_Image array. Each lookup goes through
 * TileImage, which returns nullptr for an index outside 0..TileCount-1 or an image not created,
 * and each caller then does nothing. Scaled rounds with std::nearbyint, which in the default
 * rounding mode sends halves to even (2.5 -> 2, 3.5 -> 4).
 */
#include "play/TileImages.h"

#include "connection/HallWindow.h"
#include "play/SoundPlayer.h"
#include "table/Table.h"
#include "view/TilePicture.h"

#include <cmath>

namespace torvelle::play {

int Scaled(double design, double scale) { return static_cast<int>(std::nearbyint(design * scale)); }
int ScaledX(const Table& c, double design) { return Scaled(design, c.view.XScale); }
int ScaledY(const Table& c, double design) { return Scaled(design, c.view.YScale); }

ui::Image* TileImage(Table& c, int i)
{
    if (i < 0 || i >= TileCount)
        return nullptr;
    auto& arr = c.view.MainForm.MJ_Image;
    return arr.exists(i) ? &arr(i) : nullptr;
}

void SetTileSize(Table& c, int entry, double w, double h)
{
    // entry indexes TileW and TileH directly, so callers pass a valid view entry.
    c.table.TileW[static_cast<std::size_t>(entry)] = static_cast<int16_t>(ScaledX(c, w));
    c.table.TileH[static_cast<std::size_t>(entry)] = static_cast<int16_t>(ScaledY(c, h));
}

void ShowTile(Table& c, int img, int entry)
{
    if (TileImage(c, img))
        view::ShowTilePic(c, img, entry);
}

void MoveTile(Table& c, int img, double left, double top, double w, double h)
{
    if (ui::Image* im = TileImage(c, img))
        im->Move(left, top, w, h);
}

void ZOrderTile(Table& c, int img, int position)
{
    if (ui::Image* im = TileImage(c, img))
        im->ZOrder(position);
}

void CentreTile(Table& c, int img, int view, int zorder)
{
    ui::Image* im = TileImage(c, img);
    if (!im)
        return;
    const auto& pic = c.view.MainForm.Pic1;
    const double w = im->Width, h = im->Height;
    // The offset uses the image's size before the move and Pic1's size divided by 15; a Pic1 width
    // of 9000 and image width 40 give (600 - 40) / 2 = 280. The size is then set to view's working
    // size.
    im->Move((pic.Width / 15 - w) / 2, (pic.Height / 15 - h) / 2,
             c.table.TileW[static_cast<std::size_t>(view)], c.table.TileH[static_cast<std::size_t>(view)]);
    im->ZOrder(zorder);
}

void LowerRaisedTiles(Table& c)
{
    PlayerState& me = c.table.Players[0];
    // Walks the own concealed tiles from HandStart for sum slots and stops at the first index
    // outside 0..17.
    for (int k = me.HandStart; k < me.HandStart + me.sum; ++k) {
        if (!ValidSlot(k))
            break;
        ui::Image* im = TileImage(c, me.Hand[static_cast<std::size_t>(k)].Img);
        // Only a tile exactly 10 above HandTop is moved back; tiles at any other height stay where
        // they are.
        if (im && im->Top == me.HandTop - 10)
            im->Top = me.HandTop;
    }
}

void PlaySound(Table& c, const QString& path, bool setVolume)
{
    if (!c.play.FuncSoundOn)
        return;
    PlayWave(c, path, false);
    if (setVolume)
        SetWaveVolume(c, 3000);
}

void FatalRestoreHall(Table& c)
{
    connection::RestoreHallAndEnd(c);
}

} // namespace torvelle::play
