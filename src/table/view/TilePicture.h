#pragma once
// Puts a tile face on one of the 84 tile pictures of the table.
namespace torvelle {
struct Table;

namespace view {
// Tile picture slot (0..83) shows picture entry pic (0..179): hidden, loaded,
// shown again; its place and size stay. Out of range changes nothing.
void ShowTilePic(Table& c, int slot, int pic);
} // namespace view
} // namespace torvelle
