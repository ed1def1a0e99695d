#pragma once
// Draws one picture of the table.
#include "PictureTable.h"

#include <QImage>

namespace picgen {

QImage drawPicture(const PictureSpec& spec);

// Size of tile-picture entry 0..179.
QSize tileSize(int entry);

} // namespace picgen
