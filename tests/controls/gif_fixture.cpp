/*
 * Builds GIF files for the tests and a harness that plays them. FixtureS is a fixed file given as
 * hex. BuildGif writes, in order, the header, an optional global table, an optional NETSCAPE loop
 * block and each frame, then the trailer. Each frame gets an optional graphic control extension, a
 * descriptor, an optional local table and image data whose LZW stream never grows past 9-bit
 * codes. ExactBytes gives a parser input with nothing readable past its end. GifRig ties a
 * GifAnimation to the fake world's timers and records its repaints and loop ends. StripPixels
 * reads one frame's indices back out of the shared strip.
 */
#include "gif_fixture.h"

namespace torvelle::testing {

QByteArray FixtureS()
{
    // fromHex skips the spaces.
    return QByteArray::fromHex(
        "47 49 46 38 39 61 02 00 02 00 80 00 00 00 00 00 ff ff ff 21 ff 0b 4e 45 54 53 43 41 50 45 32 2e 30 "
        "03 01 02 00 00 21 f9 04 00 0a 00 00 00 2c 00 00 00 00 02 00 02 00 00 02 02 84 51 00 21 f9 04 00 "
        "02 00 00 00 2c 00 00 00 00 02 00 02 00 00 02 02 8c 53 00 21 f9 04 00 1e 00 00 00 2c 00 00 00 00 "
        "02 00 02 00 00 02 03 44 02 05 00 3b");
}

namespace {

void PutWord(QByteArray& out, int v)
{
    // A 16-bit word, low byte first.
    out.append(char(v & 0xFF)).append(char(v >> 8 & 0xFF));
}

// A colour table padded to a power of two; returns its size field.
int PutTable(QByteArray& out, const std::vector<uint32_t>& colours)
{
    // A table has 2^bits entries, with at least 2. The returned size field is bits - 1: 3 colours
    // give 4 entries, the last padded with black, and field 1. Zero or two colours give field 0.
    int bits = 1;
    while ((size_t(1) << bits) < colours.size())
        ++bits;
    for (size_t i = 0; i < (size_t(1) << bits); ++i) {
        const uint32_t c = i < colours.size() ? colours[i] : 0;
        // Each entry is written as R, G, B from 0x00RRGGBB.
        out.append(char(c >> 16)).append(char(c >> 8)).append(char(c));
    }
    return bits - 1;
}

// Code size 8, every index as a clear code and a literal, so the code width
// stays 9 bits.
void PutPlainImageData(QByteArray& out, const std::vector<uint8_t>& pixels)
{
    QByteArray data;
    uint32_t acc = 0;
    int bits = 0;
    // Packs 9-bit codes least significant bit first, emitting each whole byte as it fills.
    auto code = [&](int c) {
        acc |= uint32_t(c) << bits;
        for (bits += 9; bits >= 8; bits -= 8, acc >>= 8)
            data.append(char(acc));
    };
    for (uint8_t p : pixels) {
        // A clear before every literal means the decoder never adds an entry, so the width never
        // leaves 9 bits.
        code(256);
        code(p);
    }
    code(257);
    // Flushes the final partial byte.
    if (bits > 0)
        data.append(char(acc));
    out.append('\x08');
    // Splits the data into sub-blocks of at most 255 bytes, each led by its length. The zero byte
    // after them ends the image data.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype n = std::min<qsizetype>(255, data.size() - at);
        out.append(char(n)).append(data.mid(at, n));
    }
    out.append('\0');
}

void PutFrame(QByteArray& out, const TestFrame& f)
{
    if (f.control) {
        out.append("\x21\xF9\x04", 3);
        // Disposal goes in bits 2 to 4 and the transparency flag in bit 0. Without transparency,
        // the index byte is written as 0.
        out.append(char(f.disposal << 2 | (f.trans >= 0 ? 1 : 0)));
        PutWord(out, f.delay);
        out.append(char(f.trans >= 0 ? f.trans : 0)).append('\0');
    }
    out.append('\x2C');
    PutWord(out, f.left);
    PutWord(out, f.top);
    PutWord(out, f.width);
    PutWord(out, f.height);
    // The packed byte is reserved first and patched afterwards, because the table's size field is
    // only known after the table is written. 0x80 marks a local table and 0x40 interlacing.
    const qsizetype packedAt = out.size();
    out.append('\0');
    if (!f.local.empty())
        out[packedAt] = char(0x80 | PutTable(out, f.local));
    if (f.interlaced)
        out[packedAt] = char(out[packedAt] | 0x40);
    PutPlainImageData(out, f.pixels);
}

} // namespace

QByteArray BuildGif(const std::vector<uint32_t>& global, const std::vector<TestFrame>& frames, int loops)
{
    QByteArray out("GIF89a");
    // The logical screen is the bounding box of every frame's left + width and top + height.
    int width = 0, height = 0;
    for (const TestFrame& f : frames) {
        width = std::max(width, f.left + f.width);
        height = std::max(height, f.top + f.height);
    }
    PutWord(out, width);
    PutWord(out, height);
    // Packed field, background index and aspect ratio all start at zero. out[10] is the packed
    // byte, after the 6 signature bytes and 4 size bytes.
    out.append(3, '\0');
    if (!global.empty())
        out[10] = char(0x80 | PutTable(out, global));
    if (loops >= 0) {
        out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
        PutWord(out, loops);
        out.append('\0');
    }
    for (const TestFrame& f : frames)
        PutFrame(out, f);
    return out.append('\x3B');
}

// At least one byte is allocated, so an empty input still owns a buffer while size_ stays 0.
ExactBytes::ExactBytes(const QByteArray& bytes) : data_(new char[size_t(std::max<qsizetype>(bytes.size(), 1))]), size_(bytes.size())
{
    std::copy(bytes.begin(), bytes.end(), data_.get());
}

GifRig::GifRig(QSize control)
{
    gif.ControlSize = control;
    // Each repaint appends the frame current at that moment.
    gif.onRepaint = [this] { repainted.push_back(gif.CurFrame()); };
    gif.onLoopsEnded = [this] { ++loopsEnded; };
}

int GifRig::load(const QByteArray& bytes)
{
    gif.GifBytes = bytes;
    return gif.LoadGIF();
}

int64_t GifRig::armedMs() const
{
    // timers() and clock() are used through a const_cast. A negative due time means no timer is
    // armed.
    const int64_t due = const_cast<fake::FakeWorld&>(w).timers().dueAt(gif.stepTimer());
    return due < 0 ? -1 : due - const_cast<fake::FakeWorld&>(w).clock().monotonicMs();
}

QImage GifRig::draw(QRgb under, QSize size)
{
    // An empty size falls back to the control's size.
    QImage target(size.isEmpty() ? gif.ControlSize : size, QImage::Format_ARGB32_Premultiplied);
    target.fill(under);
    gif.paint(target);
    return target;
}

std::vector<uint8_t> StripPixels(const GifImage& img, int n)
{
    // n counts from 1. Frames sit side by side in the strip, so frame n's pixels start at its
    // StripX in every row.
    const GifFrame& f = img.Frames[size_t(n - 1)];
    std::vector<uint8_t> px;
    for (int y = 0; y < f.Height; ++y)
        for (int x = 0; x < f.Width; ++x)
            px.push_back(img.Strip.row(y)[f.StripX + x]);
    return px;
}

} // namespace torvelle::testing
