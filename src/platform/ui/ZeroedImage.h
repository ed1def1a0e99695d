#pragma once
// A see-through picture whose memory comes zeroed from the system: a large
// one costs nothing for the pages that are never drawn on, where filling
// it would write every one of them.
#include <QImage>

namespace torvelle::ui {

// An ARGB32 premultiplied picture of width x height, every pixel
// see-through; null when the memory cannot be had.
QImage ZeroedImage(int width, int height);

} // namespace torvelle::ui
