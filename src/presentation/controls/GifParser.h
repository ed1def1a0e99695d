#pragma once
// Walks the blocks of a GIF87a/GIF89a file (signature, screen descriptor,
// colour tables, the NETSCAPE2.0 loop count, graphic control extensions,
// image descriptors) and fills the frame table without decoding any image
// data: each frame's span tells the decoder where its bytes lie.
#include "controls/GifImage.h"

#include <QByteArray>

namespace torvelle::controls {

// Fills Frames, Spans, PaletteTable and Info (Width, Height, Loops) of img,
// which is expected cleared. Returns the number of frames found: a file that
// ends early keeps the frames completed before the cut; a wrong signature, or
// a frame without any colour table in a file without a global one, gives 0
// (and no frames).
int ParseGIF(const QByteArray& bytes, GifImage& img);

} // namespace torvelle::controls
