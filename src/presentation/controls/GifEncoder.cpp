#include "controls/GifEncoder.h"

#include <algorithm>
#include <array>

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

    // The code of key, or -1 with slot where it goes.
    int find(int key, int index, int prefix, int& slot) const
    {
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

    void store(int slot, int key, int code)
    {
        keys_[size_t(slot)] = key;
        codes_[size_t(slot)] = code;
    }

private:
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

void PutImageData(QByteArray& out, const FrameStrip& strip, const GifFrame& f)
{
    CodePacker packer(out);
    StringTable table;
    table.clear();
    packer.writeCode(ClearCode);
    int next = FirstFreeCode;
    int prefix = strip.row(0)[f.StripX];
    for (int y = 0; y < f.Height; ++y) {
        const uint8_t* row = strip.row(y) + f.StripX;
        for (int x = y == 0 ? 1 : 0; x < f.Width; ++x) {
            const int c = row[x];
            const int key = c * CodeLimit + prefix;
            int slot = 0;
            const int code = table.find(key, c, prefix, slot);
            if (code >= 0) {
                prefix = code;
                continue;
            }
            packer.writeCode(prefix);
            prefix = c;
            if (next == CodeLimit) {
                packer.writeCode(ClearCode);
                table.clear();
                packer.width = StartWidth;
                next = FirstFreeCode;
            } else {
                table.store(slot, key, next);
                if (next > (1 << packer.width) - 1)
                    ++packer.width;
                ++next;
            }
        }
    }
    packer.writeCode(prefix);
    packer.writeCode(EndCode);
    packer.flush();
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
