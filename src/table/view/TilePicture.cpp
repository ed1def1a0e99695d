/*
 * Puts tile picture entry pic from MJResId onto tile image slot, after checking both numbers are
 * in range.
 */
#include "view/TilePicture.h"

#include "table/Table.h"
#include "view/ControlPictures.h"

namespace torvelle::view {

void ShowTilePic(Table& c, int slot, int pic)
{
    if (slot < 0 || slot >= TileCount || pic < 0 || pic >= TileEntryCount)
        return;
    ui::Image& tile = c.view.MainForm.MJ_Image(slot);
    tile.Visible = false;
    // A failed load leaves the old face on the tile, but the tile is still shown again.
    LoadResPic(c.platform.pictures, c.view.Ids.MJResId[std::size_t(pic)].toInt(), kPictureType, tile);
    tile.Visible = true;
}

} // namespace torvelle::view
