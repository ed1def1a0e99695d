#pragma once
// Turns the frames of a parsed GIF into palette indices in the frame strip:
// the LZW decoder, de-interlacing, and the flips that mirror frames in place.
// The real colours are applied only when a frame is drawn (GifCompositor).
#include "controls/GifImage.h"

#include <QByteArray>
#include <QImage>

namespace torvelle::controls {

// A zeroed strip of width x height; false, and a null strip, when it has no
// pixels or more than MaxBitmapPixels.
bool CreateStrip(FrameStrip& strip, int64_t width, int64_t height);

// Decodes LZW image data: data[0] is the minimum code size, then the data
// sub-blocks up to data + size. Writes up to count indices to out and
// returns how many it wrote. It stops at the end code, where the data ends,
// at a code the table cannot hold yet, or at once for a code size of 0 or
// above 8; what it wrote before stays.
int64_t DecodeLzw(const uint8_t* data, int64_t size, uint8_t* out, int64_t count);

// Decodes one frame, whose image lies at span in bytes, into the strip at
// frame.StripX, rows in display order. Pixels the data does not reach stay 0;
// the rows it reached are recorded in the frame (RowsFrom, RowsTo).
void DecodeFrame(const QByteArray& bytes, const FrameSpan& span, GifFrame& frame, FrameStrip& strip);

// Flips the frames first..last (indexes into Frames) in the strip, each in
// its own area: left-right when flip has bit 1, upside down with bit 2; the
// frames' Left and Top move to match within the canvas.
void FlipFrames(GifImage& img, int first, int last, int flip);

// A one-image GIF file as a picture: its first frame in the colours of its
// colour table, nothing transparent; null when no frame can be read.
QImage DecodeGifPicture(const QByteArray& bytes);

} // namespace torvelle::controls
