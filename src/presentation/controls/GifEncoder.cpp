#include "controls/GifEncoder.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace torvelle::controls {

namespace {

constexpr int ClearCode = 256;
constexpr int EndCode = 257;
constexpr int FirstFreeCode = 258;
constexpr int CodeLimit = 4096;
constexpr int StartWidth = 9;
constexpr int HashSize = 5003;
constexpr int BlockData = 254;

// Packs codes into bytes, least significant bit first, and the bytes into
// data sub-blocks of at most 254 bytes.
class CodePacker {
public:
    explicit CodePacker(QByteArray& out) : out_(out) {}

    int width = StartWidth;

    void writeCode(int code)
    {
        acc_ |= uint32_t(code) << bits_;
        bits_ += width;
        for (; bits_ >= 8; bits_ -= 8, acc_ >>= 8)
            put(uint8_t(acc_));
    }

    void flush()
    {
        if (bits_ > 0)
            put(uint8_t(acc_));
        acc_ = 0;
        bits_ = 0;
        if (fill_ > 0)
            writeBlock();
    }

private:
    void put(uint8_t b)
    {
        block_[size_t(++fill_)] = char(b);
        if (fill_ == BlockData)
            writeBlock();
    }

    void writeBlock()
    {
        block_[0] = char(fill_);
        out_.append(block_.data(), fill_ + 1);
        fill_ = 0;
    }

    QByteArray& out_;
    std::array<char, BlockData + 1> block_{};
    int fill_ = 0;
    uint32_t acc_ = 0;
    int bits_ = 0;
};

// The strings seen so far, keyed by index * 4096 + prefix code, in an
// open-addressed table.
class StringTable {
public:
    void clear() { keys_.fill(-1); }

    // The code of the string of prefix followed by index, or -1 with slot
    // where it goes.
    int find(int index, int prefix, int& slot) const
    {
        const int key = Key(index, prefix);
        slot = (index << 4) ^ prefix;
        if (slot >= HashSize)
            slot = 0;
        if (keys_[size_t(slot)] == key)
            return codes_[size_t(slot)];
        if (keys_[size_t(slot)] < 0)
            return -1;
        const int step = slot == 0 ? 1 : HashSize - slot;
        do {
            slot -= step;
            if (slot < 0)
                slot += HashSize;
            if (keys_[size_t(slot)] == key)
                return codes_[size_t(slot)];
        } while (keys_[size_t(slot)] > 0);
        return -1;
    }

    void store(int slot, int index, int prefix, int code)
    {
        keys_[size_t(slot)] = Key(index, prefix);
        codes_[size_t(slot)] = code;
    }

private:
    static int Key(int index, int prefix) { return index * CodeLimit + prefix; }

    std::array<int, HashSize> keys_{};
    std::array<int, HashSize> codes_{};
};

void PutWord(QByteArray& out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void PutHeader(QByteArray& out, const GifFrame& f, const PaletteRow& palette)
{
    out.append("GIF89a");
    PutWord(out, f.Width);
    PutWord(out, f.Height);
    out.append("\x87\x00\x00", 3);
    const int count = int(std::min<uint32_t>(palette[PaletteCountEntry], 256));
    for (int i = 0; i < 256; ++i) {
        const uint32_t c = i < count ? palette[size_t(i)] : 0;
        out.append(char(c >> 16)).append(char(c >> 8)).append(char(c));
    }
    if (f.TransFlag)
        out.append("\x21\xF9\x04\x01\x00\x00", 6).append(char(f.TransIndex)).append('\0');
    out.append('\x2C');
    PutWord(out, 0);
    PutWord(out, 0);
    PutWord(out, f.Width);
    PutWord(out, f.Height);
    out.append('\0').append('\x08');
}

// A frame's indices in the strip, row after row, as one sequence. Rows the
// frame's data did not reach are 0 throughout and are not read.
class FramePixels {
public:
    FramePixels(const FrameStrip& strip, const GifFrame& f) : strip_(strip), f_(f) {}

    bool atEnd() const { return y_ >= f_.Height; }
    int peek() const { return reached(y_) ? strip_.row(y_)[f_.StripX + x_] : 0; }

    // How many pixels from here on equal c, across rows.
    int64_t runOf(uint8_t c) const
    {
        int64_t run = 0;
        for (int y = y_, x = x_; y < f_.Height; ++y, x = 0) {
            const int same = sameFrom(y, x, c);
            run += same - x;
            if (same < f_.Width)
                break;
        }
        return run;
    }

    void skip(int64_t n)
    {
        const int64_t at = x_ + n;
        y_ += int(at / f_.Width);
        x_ = int(at % f_.Width);
    }

private:
    // The first column of row y from x on whose index is not c; the width
    // if none.
    int sameFrom(int y, int x, uint8_t c) const
    {
        if (!reached(y))
            return c == 0 ? f_.Width : x;
        return FirstOther(strip_.row(y) + f_.StripX, x, f_.Width, c);
    }

    static int FirstOther(const uint8_t* row, int x, int width, uint8_t c)
    {
        const uint64_t all = 0x0101010101010101ull * c;
        for (; x + 8 <= width; x += 8) {
            uint64_t eight;
            std::memcpy(&eight, row + x, 8);
            if (eight != all)
                break;
        }
        while (x < width && row[x] == c)
            ++x;
        return x;
    }

    bool reached(int y) const { return y >= f_.RowsFrom && y < f_.RowsTo; }

    const FrameStrip& strip_;
    const GifFrame& f_;
    int y_ = 0;
    int x_ = 0;
};

// The LZW compressor: always the longest string the table holds, the table
// started afresh with a clear code when its 4096 codes are used up. Runs of
// one index take whole strings of that index at once, with the same codes
// as index by index.
class LzwWriter {
public:
    LzwWriter(QByteArray& out, int first) : packer_(out), prefix_(first)
    {
        packer_.writeCode(ClearCode);
        startTable();
    }

    // n more pixels of index c.
    void putRun(int c, int64_t n)
    {
        for (; n > 0 && prefix_ != c; --n)
            put(c);
        // From the single index, a round takes the longest string of c's
        // the table holds and ends back at the single index.
        while (n >= runLength_[size_t(c)]) {
            n -= runLength_[size_t(c)];
            int slot = 0;
            const int longest = runCode_[size_t(c)];
            table_.find(c, longest, slot);
            endString(c, longest, slot);
        }
        for (; n > 0; --n)
            put(c);
    }

    void finish()
    {
        packer_.writeCode(prefix_);
        packer_.writeCode(EndCode);
        packer_.flush();
    }

private:
    void put(int c)
    {
        int slot = 0;
        const int code = table_.find(c, prefix_, slot);
        if (code >= 0)
            prefix_ = code;
        else
            endString(c, prefix_, slot);
    }

    // Writes prefix, whose string followed by c the table lacks, adds that
    // string at slot (or starts the table afresh when it is full), and goes
    // on from c alone.
    void endString(int c, int prefix, int slot)
    {
        packer_.writeCode(prefix);
        prefix_ = c;
        if (next_ == CodeLimit) {
            packer_.writeCode(ClearCode);
            packer_.width = StartWidth;
            startTable();
            return;
        }
        table_.store(slot, c, prefix, next_);
        if (prefix == runCode_[size_t(c)]) {
            runCode_[size_t(c)] = next_;
            ++runLength_[size_t(c)];
        }
        if (next_ > (1 << packer_.width) - 1)
            ++packer_.width;
        ++next_;
    }

    void startTable()
    {
        table_.clear();
        next_ = FirstFreeCode;
        for (int c = 0; c < 256; ++c) {
            runCode_[size_t(c)] = c;
            runLength_[size_t(c)] = 1;
        }
    }

    CodePacker packer_;
    StringTable table_;
    int next_ = FirstFreeCode;
    int prefix_;
    // For each index, the code of the longest string of it alone that the
    // table holds, and that string's length.
    std::array<int, 256> runCode_{};
    std::array<int64_t, 256> runLength_{};
};

void PutImageData(QByteArray& out, const FrameStrip& strip, const GifFrame& f)
{
    FramePixels pixels(strip, f);
    LzwWriter lzw(out, pixels.peek());
    pixels.skip(1);
    while (!pixels.atEnd()) {
        const int c = pixels.peek();
        const int64_t run = pixels.runOf(uint8_t(c));
        lzw.putRun(c, run);
        pixels.skip(run);
    }
    lzw.finish();
}

} // namespace

QByteArray EncodeGIF(const GifImage& img, int n)
{
    if (n < 1 || n > img.frameCount())
        return {};
    const GifFrame& f = img.Frames[size_t(n - 1)];
    const FrameStrip& strip = img.Strip;
    if (f.Width < 1 || f.Height < 1 || f.Height > strip.Height || f.StripX + f.Width > strip.Width)
        return {};
    static const PaletteRow black{};
    const bool hasPalette = f.PaletteNo >= 0 && size_t(f.PaletteNo) < img.PaletteTable.size();
    // Room for the header and a well-compressed picture; a picture that
    // compresses less grows the buffer as it goes.
    QByteArray out;
    out.reserve(int(std::min<int64_t>(int64_t(f.Width) * f.Height / 4, 1 << 16) + 801));
    PutHeader(out, f, hasPalette ? img.PaletteTable[size_t(f.PaletteNo)] : black);
    PutImageData(out, strip, f);
    out.append('\0').append('\x3B');
    return out;
}

} // namespace torvelle::controls
