/*
 * Writes GIF89a data. putScreen writes the header, screen size and global palette. putFrame maps
 * each pixel to a palette entry and adds a control block, an image descriptor and lzwBlocks' data.
 * still and looping put these together and close with the trailer. lzwBlocks emits each pixel as a
 * literal code, so the codes keep one width.
 */
#include "GifWriter.h"

namespace picgen::gif {

QByteArray lzwBlocks(const std::vector<uint8_t>& px)
{
    // With a CodeSize of 4, clear is 16, end is 17 and each code is 5 bits.
    const int clear = 1 << CodeSize, end = clear + 1, width = CodeSize + 1;
    QByteArray data;
    uint32_t acc = 0;
    int bits = 0;
    auto put = [&](int code) {
        acc |= uint32_t(code) << bits;
        bits += width;
        while (bits >= 8) {
            data.append(char(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
        }
    };
    int sinceClear = 0;
    put(clear);
    for (uint8_t v : px) {
        // A decoder adds a table entry for each code after a clear and widens its codes once that
        // table reaches 1 << width. Clearing before that keeps every code at width bits. With a
        // CodeSize of 4, that happens after 32 - 16 - 4 = 12 literals.
        if (sinceClear == (1 << width) - clear - 4) {
            put(clear);
            sinceClear = 0;
        }
        put(v);
        ++sinceClear;
    }
    put(end);
    // Leftover bits are padded into one last byte.
    if (bits > 0)
        data.append(char(acc & 0xFF));
    QByteArray out;
    out.append(char(CodeSize));
    // After the minimum code size byte, the data goes out in sub-blocks of at most 255 bytes, each
    // led by its length, and a zero-length block ends it.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray part = data.mid(at, 255);
        out.append(char(part.size()));
        out.append(part);
    }
    out.append('\0');
    return out;
}

void putWord(QByteArray& b, int v)
{
    // Low byte first.
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void putPalette(QByteArray& b, const Palette& p)
{
    for (uint32_t c : p) {
        b.append(char(c >> 16));
        b.append(char(c >> 8));
        b.append(char(c));
    }
}

namespace {

uint8_t nearestEntry(QRgb px, const Palette& palette)
{
    // A pixel under half alpha takes entry 0. Otherwise the search starts at 1, so opaque pixels
    // never become see-through. Green weighs most in the distance, and ties keep the lower index.
    if (qAlpha(px) < 128)
        return 0;
    const QColor c = QColor::fromRgba(px);
    int best = 1, bestDistance = INT32_MAX;
    for (int i = 1; i < int(palette.size()); ++i) {
        const int dr = c.red() - int(palette[size_t(i)] >> 16 & 0xFF);
        const int dg = c.green() - int(palette[size_t(i)] >> 8 & 0xFF);
        const int db = c.blue() - int(palette[size_t(i)] & 0xFF);
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return uint8_t(best);
}

} // namespace

namespace {

// The header, the logical screen of that size and the global colour table.
void putScreen(QByteArray& b, QSize size, const Palette& palette)
{
    b.append("GIF89a");
    putWord(b, size.width());
    putWord(b, size.height());
    b.append(char(0x80 | (CodeSize - 1) << 4 | (CodeSize - 1)));
    b.append('\0');
    b.append('\0');
    putPalette(b, palette);
}

// One frame over the whole screen, entry 0 see-through, shown delay
// hundredths of a second and then handled by the disposal method.
void putFrame(QByteArray& b, const QImage& picture, const Palette& palette, int disposal, int delay)
{
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<uint8_t> px;
    px.reserve(size_t(img.width()) * size_t(img.height()));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            px.push_back(nearestEntry(img.pixel(x, y), palette));
    b.append("\x21\xF9\x04", 3);
    b.append(char(disposal << 2 | 1));
    putWord(b, delay);
    b.append('\0');   // the see-through index
    b.append('\0');
    b.append(',');
    putWord(b, 0);
    putWord(b, 0);
    putWord(b, img.width());
    putWord(b, img.height());
    b.append('\0');
    b.append(lzwBlocks(px));
}

} // namespace

QByteArray still(const QImage& picture, const Palette& palette)
{
    QByteArray b;
    putScreen(b, picture.size(), palette);
    putFrame(b, picture, palette, 0, 0);
    b.append(';');
    return b;
}

QByteArray looping(const std::vector<QImage>& frames, const Palette& palette, int delay)
{
    QByteArray b;
    // An empty frame list gives empty output, without even a header.
    if (frames.empty())
        return b;
    putScreen(b, frames.front().size(), palette);
    b.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const QImage& f : frames)
        putFrame(b, f, palette, 2, delay);
    b.append(';');
    return b;
}

} // namespace picgen::gif
