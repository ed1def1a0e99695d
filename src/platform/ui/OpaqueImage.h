#pragma once
// A large picture that stays decoded for the whole run (a table's cloth)
// and has no see-through pixel needs no alpha: kept at one byte a pixel
// with a table of its colours when it has few, at three bytes otherwise,
// it shows the same colours in a quarter or three quarters of the memory.
#include <QImage>

namespace torvelle::ui {

// A picture of four bytes a pixel, every pixel opaque, at one byte a pixel
// when it has at most 256 colours and at three otherwise; any other
// picture as it is.
QImage CompactOpaque(const QImage& image);

} // namespace torvelle::ui
