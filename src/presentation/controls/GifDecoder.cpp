#include "controls/GifDecoder.h"

#include "controls/GifParser.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace torvelle::controls {

namespace {

constexpr int MaxCodes = 4096;
constexpr int MaxCodeWidth = 12;

// The codes of a data stream, least significant bit first, across its
// sub-blocks.
class SubBlockBits {
public:
    SubBlockBits(const uint8_t* p, const uint8_t* end) : p_(p), end_(end) {}

    // The next code of width bits; -1 when the data has ended.
    int read(int width)
    {
        while (bitCount_ < width) {
            if (blockLeft_ == 0 && !nextBlock())
                return -1;
            if (p_ >= end_)
                return -1;
            acc_ |= uint32_t(*p_++) << bitCount_;
            bitCount_ += 8;
            --blockLeft_;
        }
        const int code = int(acc_ & ((1u << width) - 1));
        acc_ >>= width;
        bitCount_ -= width;
        return code;
    }

private:
    bool nextBlock()
    {
        if (p_ >= end_ || *p_ == 0)
            return false;
        blockLeft_ = *p_++;
        return true;
    }

    const uint8_t* p_;
    const uint8_t* end_;
    uint32_t acc_ = 0;
    int bitCount_ = 0;
    int blockLeft_ = 0;
};

// The string table. Every string a code stands for was written out whole
// before, and lies in the output where it was: a code is kept as that
// place and the string's length, and written by copying from there.
class LzwTable {
public:
    explicit LzwTable(int minSize) : minSize_(minSize), clear(1 << minSize), end(clear + 1) { reset(); }

    void reset()
    {
        width = minSize_ + 1;
        next_ = end + 1;
    }

    // Adds the string that the code after prev implies, which starts where
    // prev was written; false when code is one the table cannot hold yet.
    bool extend(int prev, int64_t prevAt, int code)
    {
        if (code > next_ || (code == next_ && next_ == MaxCodes))
            return false;
        if (next_ < MaxCodes) {
            at_[next_] = prevAt;
            length_[next_] = length(prev) + 1;
            ++next_;
            if (next_ >= 1 << width && width < MaxCodeWidth)
                ++width;
        }
        return true;
    }

    // Writes the string of code to out at pos, at most room indices of it,
    // and returns how many it wrote. A code added just now may end with the
    // index it starts at: the copy goes forward, index by index.
    int64_t write(int code, uint8_t* out, int64_t pos, int64_t room) const
    {
        if (code < clear) {
            out[pos] = uint8_t(code);
            return 1;
        }
        const int64_t n = std::min<int64_t>(length_[code], room);
        const uint8_t* from = out + at_[code];
        uint8_t* to = out + pos;
        for (int64_t i = 0; i < n; ++i)
            to[i] = from[i];
        return n;
    }

private:
    int length(int code) const { return code < clear ? 1 : length_[code]; }

    int minSize_;
    int next_ = 0;
    // Only codes past end are kept here, each set as it is added.
    int64_t at_[MaxCodes];
    int length_[MaxCodes];

public:
    const int clear;
    const int end;
    int width = 0;
};

// Display row of each row in file order.
std::vector<int> RowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    rows.reserve(size_t(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    static constexpr int start[] = {0, 4, 2, 1};
    static constexpr int step[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < height; y += step[pass])
            rows.push_back(y);
    return rows;
}

// The most indices LZW data of this many bytes can hold: at least two bits
// a code, and each code at most one index longer than all codes before it.
int64_t MostPixels(int64_t dataBytes)
{
    const int64_t codes = dataBytes * 8 / 2;
    return codes > 3'000'000 ? INT64_MAX : codes * (codes + 1) / 2 + codes;
}

} // namespace

bool CreateStrip(FrameStrip& strip, int64_t width, int64_t height)
{
    strip = FrameStrip{};
    if (width < 1 || height < 1 || width * height > MaxBitmapPixels)
        return false;
    strip.Width = int(width);
    strip.Height = int(height);
    strip.Pixels = StripBytes(size_t(width * height));
    return true;
}

int64_t DecodeLzw(const uint8_t* data, int64_t size, uint8_t* out, int64_t count)
{
    if (size < 1 || data[0] < 1 || data[0] > 8)
        return 0;
    LzwTable table(data[0]);
    SubBlockBits bits(data + 1, data + size);
    int64_t pos = 0;
    int prev = -1;
    int64_t prevAt = 0;
    while (pos < count) {
        const int code = bits.read(table.width);
        if (code < 0 || code == table.end)
            break;
        if (code == table.clear) {
            table.reset();
            prev = -1;
            continue;
        }
        if (prev < 0 ? code > table.end : !table.extend(prev, prevAt, code))
            break;
        prevAt = pos;
        pos += table.write(code, out, pos, count - pos);
        prev = code;
    }
    return pos;
}

void DecodeFrame(const QByteArray& bytes, const FrameSpan& span, GifFrame& frame, FrameStrip& strip)
{
    frame.RowsFrom = frame.RowsTo = 0;
    const int w = frame.Width;
    const int h = frame.Height;
    if (w < 1 || h < 1 || frame.StripX + w > strip.Width || h > strip.Height)
        return;
    const auto* base = reinterpret_cast<const uint8_t*>(bytes.constData());
    const int64_t end = std::min<int64_t>(int64_t(span.Start) + span.Length, bytes.size());
    int64_t p = int64_t(span.Start) + 10;   // past the image descriptor
    if (p > end)
        return;
    const uint8_t packed = base[p - 1];
    if (packed & 0x80)
        p += 3 * (int64_t(1) << ((packed & 7) + 1));
    if (p >= end)
        return;
    // Only what the data reaches is written and read: the buffer is not
    // cleared first.
    const int64_t room = std::min(int64_t(w) * h, MostPixels(end - p));
    const std::unique_ptr<uint8_t[]> indices(new uint8_t[size_t(room)]);
    const int64_t decoded = DecodeLzw(base + p, end - p, indices.get(), room);
    const std::vector<int> rows = RowOrder(h, packed & 0x40);
    const int64_t rowsReached = (decoded + w - 1) / w;
    int lowest = h;
    int highest = -1;
    for (int64_t k = 0; k < rowsReached; ++k) {
        const int64_t n = std::min<int64_t>(w, decoded - k * w);
        const int y = rows[size_t(k)];
        std::memcpy(strip.row(y) + frame.StripX, indices.get() + k * w, size_t(n));
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    if (highest >= 0) {
        frame.RowsFrom = lowest;
        frame.RowsTo = highest + 1;
    }
}

void FlipFrames(GifImage& img, int first, int last, int flip)
{
    FrameStrip& strip = img.Strip;
    for (int i = first; i <= last && i < img.frameCount(); ++i) {
        GifFrame& f = img.Frames[size_t(i)];
        const int w = std::min(f.Width, strip.Width - f.StripX);
        const int h = std::min(f.Height, strip.Height);
        if (w < 1 || h < 1)
            continue;
        // Rows the data never reached are all 0 and stay so.
        const int from = std::clamp(f.RowsFrom, 0, h);
        const int to = std::clamp(f.RowsTo, from, h);
        if (flip & 1) {
            f.Left = img.Info.Width - (f.Left + f.Width);
            for (int y = from; y < to; ++y)
                std::reverse(strip.row(y) + f.StripX, strip.row(y) + f.StripX + w);
        }
        if (flip & 2) {
            f.Top = img.Info.Height - (f.Top + f.Height);
            // Row y trades places with row h - 1 - y: only the pairs where
            // one of the two holds data, each once.
            const auto swapRows = [&](int y) {
                std::swap_ranges(strip.row(y) + f.StripX, strip.row(y) + f.StripX + w, strip.row(h - 1 - y) + f.StripX);
            };
            for (int y = from; y < std::min(to, h / 2); ++y)
                swapRows(y);
            for (int y = h - to; y < std::min(h - from, h / 2); ++y)
                if (y < from || y >= to)
                    swapRows(y);
            f.RowsFrom = h - to;
            f.RowsTo = h - from;
        }
    }
}

QImage DecodeGifPicture(const QByteArray& bytes)
{
    GifImage img;
    if (ParseGIF(bytes, img) == 0)
        return {};
    GifFrame& f = img.Frames.front();
    if (!CreateStrip(img.Strip, f.Width, f.Height))
        return {};
    DecodeFrame(bytes, img.Spans.front(), f, img.Strip);
    QImage picture(f.Width, f.Height, QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    const PaletteRow& palette = img.PaletteTable[size_t(f.PaletteNo)];
    for (int y = 0; y < f.Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const uint8_t* indices = img.Strip.row(y);
        for (int x = 0; x < f.Width; ++x)
            line[x] = 0xFF000000u | palette[indices[x]];
    }
    return picture;
}

} // namespace torvelle::controls
