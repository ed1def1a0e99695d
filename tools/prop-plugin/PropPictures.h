#pragma once
// The plug-in's own pictures, drawn at its start: a closed chest and a
// prize (a gold coin).
#include "ui/Picture.h"

namespace propdll {

torvelle::ui::Picture ChestPicture(int width, int height);
torvelle::ui::Picture PrizePicture(int width, int height);

} // namespace propdll
