#pragma once
// The data of one animated GIF as the animated-GIF control holds it: the
// frame table and the spans of the frames' bytes (from GifParser), the
// colour tables, the canvas size and display scale, the frame strip of
// palette indices (GifDecoder) and the composition canvas (GifCompositor).
#include <QImage>
#include <QRegion>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace torvelle::controls {

// The largest bitmap made for an animation (frame strip, canvas): one of
// more pixels than this counts as one that cannot be created.
inline constexpr int64_t MaxBitmapPixels = 67'108'864;
// The walk through a file stops at this many frames.
inline constexpr int MaxGifFrames = 32767;

struct GifFrame {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t DelayMs = 0;
    // Row of PaletteTable: 0 the global table, n > 0 the frame's local one.
    int32_t PaletteNo = 0;
    // Offset of the frame's first byte in the file: the 0x21 of its graphic
    // control extension when it has one, else the 0x2C of its descriptor.
    int32_t DataStart = 0;
    // The frame's first column in the frame strip, once decoded.
    int32_t StripX = 0;
    // The rows of the frame's area in the strip that its decoded data
    // reached, [RowsFrom, RowsTo): all others hold 0.
    int32_t RowsFrom = 0;
    int32_t RowsTo = 0;
    uint8_t TransIndex = 0;
    uint8_t TransFlag = 0;
    uint8_t Disposal = 0;
};

// Where a frame's image lies in the file: from the 0x2C of its descriptor
// up to and including the zero byte that ends its data, cut at the end of
// the file.
struct FrameSpan {
    int32_t Start = 0;
    int32_t Length = 0;
};

struct CanvasInfo {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Loops = 0;   // 0: for ever
    float ScaleX = 0;
    float ScaleY = 0;
};

// 256 colours 0x00RRGGBB, then the number of colours of the table.
using PaletteRow = std::array<uint32_t, 257>;
inline constexpr int PaletteCountEntry = 256;

// The strip's indices, in memory that comes zeroed from the system: a
// large strip, whose frames' data often fill only a few of its rows, costs
// only the pages that are written.
class StripBytes {
public:
    using value_type = uint8_t;
    using iterator = uint8_t*;
    using const_iterator = const uint8_t*;

    StripBytes() = default;
    // size zeroed bytes; throws std::bad_alloc when they cannot be had.
    explicit StripBytes(size_t size) : bytes_(static_cast<uint8_t*>(std::calloc(size, 1))), size_(size)
    {
        if (!bytes_ && size > 0)
            throw std::bad_alloc();
    }
    StripBytes(StripBytes&& other) noexcept
        : bytes_(std::move(other.bytes_)), size_(std::exchange(other.size_, 0)) {}
    StripBytes& operator=(StripBytes&& other) noexcept
    {
        bytes_ = std::move(other.bytes_);
        size_ = std::exchange(other.size_, 0);
        return *this;
    }
    template <typename It>
    StripBytes(It first, It last) : StripBytes(size_t(std::distance(first, last)))
    {
        std::copy(first, last, begin());
    }

    uint8_t* data() { return bytes_.get(); }
    const uint8_t* data() const { return bytes_.get(); }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    iterator begin() { return data(); }
    iterator end() { return data() + size_; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size_; }

    friend bool operator==(const StripBytes& a, const std::vector<uint8_t>& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    struct Free {
        void operator()(uint8_t* p) const { std::free(p); }
    };
    std::unique_ptr<uint8_t[], Free> bytes_;
    size_t size_ = 0;
};

// The frames' palette indices side by side: frame i at columns StripX ..
// StripX + Width - 1 of the top Height rows; pixels no frame wrote are 0.
struct FrameStrip {
    int Width = 0;
    int Height = 0;
    StripBytes Pixels;   // row by row, the top row first

    bool isNull() const { return Pixels.empty(); }
    uint8_t* row(int y) { return Pixels.data() + size_t(y) * size_t(Width); }
    const uint8_t* row(int y) const { return Pixels.data() + size_t(y) * size_t(Width); }
};

// The composed picture of an animation whose frames build on each other.
// Opaque pixels carry alpha 255, the others are 0 (black, alpha 0): with a
// mask they are see-through; without one the picture shows black there.
struct GifCanvas {
    QImage Image;   // premultiplied ARGB; null: no canvas
    bool HasMask = false;
    // The part that may hold other than blank pixels: the frames drawn
    // since the canvas was last made blank, kept as a few rectangles (far
    // apart frames of a large canvas leave most of it blank).
    QRegion Drawn;

    bool isNull() const { return Image.isNull(); }
};

struct GifImage {
    std::vector<GifFrame> Frames;
    std::vector<FrameSpan> Spans;   // in step with Frames until decoded
    std::vector<PaletteRow> PaletteTable;
    CanvasInfo Info;
    FrameStrip Strip;
    GifCanvas Canvas;

    int frameCount() const { return int(Frames.size()); }
};

} // namespace torvelle::controls
