#pragma once
// Writes one frame of a decoded GIF afresh as a one-image GIF89a file: the
// frame's palette indices from the frame strip, its colours as a 256-entry
// global table, its transparent index when it has one, and the image data
// LZW-compressed in sub-blocks of at most 254 bytes.
#include "controls/GifImage.h"

#include <QByteArray>

namespace torvelle::controls {

// Frame n (1-based) of img; empty when n names no frame or the frame has no
// pixels. No delay, disposal or loop count is written.
QByteArray EncodeGIF(const GifImage& img, int n);

} // namespace torvelle::controls
