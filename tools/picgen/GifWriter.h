#pragma once
// The pieces of a GIF89a file the generator writes: 16-colour tables, LZW
// image data of fixed-width codes, and a whole still picture.
#include <QByteArray>
#include <QImage>

#include <array>
#include <cstdint>
#include <vector>

namespace picgen::gif {

inline constexpr int CodeSize = 4;   // 16 colours
using Palette = std::array<uint32_t, 16>;   // 0xRRGGBB

// LZW data of the indices (each below 16) with a clear code every few
// codes, so that the codes keep one width; in sub-blocks of at most 255
// bytes, led by the code size and ended by an empty block.
QByteArray lzwBlocks(const std::vector<uint8_t>& px);
void putWord(QByteArray& b, int v);
void putPalette(QByteArray& b, const Palette& p);

// A still GIF89a of the picture: each pixel at least half opaque takes the
// nearest of the palette's entries 1..15; the others take entry 0, the
// see-through one.
QByteArray still(const QImage& picture, const Palette& palette);
// A GIF89a looping for ever through the frames (all of the first one's
// size, each quantised as still() does), each shown delay hundredths of a
// second and cleared to see-through after; empty without frames.
QByteArray looping(const std::vector<QImage>& frames, const Palette& palette, int delay);

} // namespace picgen::gif
