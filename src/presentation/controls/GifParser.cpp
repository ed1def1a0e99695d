#include "controls/GifParser.h"

#include <algorithm>

namespace torvelle::controls {

namespace {

// The data ran out in the middle of a block.
struct EndOfData {};

// Reads the file from a position that may run past its end (a sub-block
// size can point there); a read beyond the end throws EndOfData.
class GifReader {
public:
    explicit GifReader(const QByteArray& bytes)
        : data_(reinterpret_cast<const uint8_t*>(bytes.constData())), size_(bytes.size())
    {
    }

    int64_t pos = 0;
    int64_t size() const { return size_; }

    uint8_t byte()
    {
        if (pos >= size_)
            throw EndOfData{};
        return data_[pos++];
    }

    int word()
    {
        if (size_ - pos < 2)
            throw EndOfData{};
        const int v = data_[pos] | data_[pos + 1] << 8;
        pos += 2;
        return v;
    }

    // n bytes as text; zero bytes, and no move, when fewer remain.
    QByteArray bytes(int n)
    {
        if (size_ - pos < n)
            return QByteArray(n, '\0');
        QByteArray text(reinterpret_cast<const char*>(data_ + pos), n);
        pos += n;
        return text;
    }

    // 2^bits colours; the data must hold them and at least one byte more.
    void colorTable(PaletteRow& row, int bits)
    {
        const int count = 1 << bits;
        if (size_ - pos <= int64_t(3) * count)
            throw EndOfData{};
        for (int i = 0; i < count; ++i, pos += 3)
            row[i] = uint32_t(data_[pos]) << 16 | uint32_t(data_[pos + 1]) << 8 | data_[pos + 2];
        row[PaletteCountEntry] = uint32_t(count);
    }

    // Past a chain of data sub-blocks and its zero terminator; may end up
    // beyond the end of the data, never throws.
    void skipSubBlocks()
    {
        while (pos < size_ && data_[pos] != 0)
            pos += data_[pos] + 1;
        pos += 1;
    }

private:
    const uint8_t* data_;
    int64_t size_;
};

class GifWalk {
public:
    GifWalk(const QByteArray& bytes, GifImage& img) : r_(bytes), img_(img) {}

    int run()
    {
        try {
            if (!header() || !blocks()) {
                img_.Frames.clear();
                img_.Spans.clear();
            }
        } catch (const EndOfData&) {
            // The frames completed before the cut are the result.
        }
        return img_.frameCount();
    }

private:
    bool header()
    {
        const QByteArray signature = r_.bytes(6).toLower();
        if (signature != "gif89a" && signature != "gif87a")
            return false;
        r_.pos = 10;
        const uint8_t packed = r_.byte();
        r_.pos = 13;
        if (packed & 0x80) {
            hasGlobal_ = true;
            r_.colorTable(paletteRow(0), (packed & 7) + 1);
        }
        return true;
    }

    // False when a frame has no colour table at all.
    bool blocks()
    {
        for (;;) {
            const uint8_t b = r_.byte();
            if (b == 0x00)
                continue;
            if (b == 0x21) {
                extension();
            } else if (b == 0x2C) {
                if (!image())
                    return false;
                if (img_.frameCount() == MaxGifFrames)
                    return true;
            } else {
                return true;
            }
        }
    }

    void extension()
    {
        const uint8_t label = r_.byte();
        if (label == 0xFF)
            application();
        else if (label == 0xF9)
            graphicControl();
        else
            r_.skipSubBlocks();
    }

    void application()
    {
        const int n = r_.byte();
        if (r_.bytes(n).toUpper() == "NETSCAPE2.0") {
            if (r_.byte() == 3) {
                r_.pos += 1;   // the sub-block id
                img_.Info.Loops = r_.word();
            } else {
                r_.pos -= 1;   // read again as a sub-block size
            }
        }
        r_.skipSubBlocks();
    }

    void graphicControl()
    {
        cur_ = GifFrame{};
        cur_.DataStart = int32_t(r_.pos - 2);
        r_.byte();   // block size
        const uint8_t packed = r_.byte();
        cur_.Disposal = (packed >> 2) & 3;
        // Restoring to what was before the first frame means nothing.
        if (cur_.Disposal == 3 && img_.Frames.empty())
            cur_.Disposal = 0;
        cur_.DelayMs = r_.word() * 10;
        cur_.TransFlag = packed & 1;
        if (cur_.TransFlag)
            cur_.TransIndex = r_.byte();
        else
            r_.pos = cur_.DataStart + 7;
        r_.skipSubBlocks();
    }

    bool image()
    {
        FrameSpan span{int32_t(r_.pos - 1), 0};
        if (cur_.DataStart == 0)
            cur_.DataStart = span.Start;
        cur_.Left = r_.word();
        cur_.Top = r_.word();
        cur_.Width = r_.word();
        cur_.Height = r_.word();
        const uint8_t packed = r_.byte();
        if (packed & 0x80) {
            cur_.PaletteNo = ++paletteCounter_;
            r_.colorTable(paletteRow(cur_.PaletteNo), (packed & 7) + 1);
        } else if (!hasGlobal_) {
            return false;
        }
        r_.byte();   // LZW minimum code size, the decoder's business
        r_.skipSubBlocks();
        span.Length = int32_t(std::min(r_.pos, r_.size()) - span.Start);
        store(span);
        return true;
    }

    void store(const FrameSpan& span)
    {
        img_.Frames.push_back(cur_);
        img_.Spans.push_back(span);
        CanvasInfo& info = img_.Info;
        info.Width = std::max(info.Width, cur_.Left + cur_.Width);
        info.Height = std::max(info.Height, cur_.Top + cur_.Height);
        cur_ = GifFrame{};
    }

    PaletteRow& paletteRow(int row)
    {
        if (int(img_.PaletteTable.size()) <= row)
            img_.PaletteTable.resize(size_t(row) + 1, PaletteRow{});
        return img_.PaletteTable[size_t(row)];
    }

    GifReader r_;
    GifImage& img_;
    GifFrame cur_;
    bool hasGlobal_ = false;
    int paletteCounter_ = 0;
};

} // namespace

int ParseGIF(const QByteArray& bytes, GifImage& img)
{
    return GifWalk(bytes, img).run();
}

} // namespace torvelle::controls
