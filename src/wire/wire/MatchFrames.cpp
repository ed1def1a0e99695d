/*
 * Reads and writes little-endian numbers and GBK texts at byte positions of a frame for the match
 * messages. Every access goes through at and put, so positions outside the frame read as 0 and
 * writes there are dropped.
 */
#include "wire/MatchFrames.h"

#include "wire/Gbk.h"

namespace torvelle::wire {

namespace {

uint8_t at(const MsgFrame& f, int p)
{
    return p >= 0 && p < FrameSize ? f[std::size_t(p)] : 0;
}

void put(MsgFrame& f, int p, uint8_t v)
{
    if (p >= 0 && p < FrameSize)
        f[std::size_t(p)] = v;
}

} // namespace

int32_t FrameLong(const MsgFrame& f, int p)
{
    uint32_t v = 0;
    // Assembles the value from byte p+3 down to byte p: bytes 01 02 00 00 give 0x0201 = 513.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | at(f, p + i);
    return static_cast<int32_t>(v);
}

int32_t FrameWord(const MsgFrame& f, int p)
{
    return at(f, p) | (at(f, p + 1) << 8);
}

QString FrameText(const MsgFrame& f, int first, int last)
{
    QByteArray bytes;
    for (int i = first; i <= last;) {
        const uint8_t b = at(f, i);
        if (b == 0)
            break;
        bytes += char(b);
        if (b >= 0x80) {
            bytes += char(at(f, i + 1));
            // A lead byte takes its trail byte along, so the loop can step one past last.
            i += 2;
        } else {
            ++i;
        }
    }
    return gbk::decode(bytes);
}

void PutFrameLong(MsgFrame& f, int p, int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        put(f, p + i, uint8_t(u >> (8 * i)));
}

void PutFrameWord(MsgFrame& f, int p, int v)
{
    put(f, p, uint8_t(v));
    put(f, p + 1, uint8_t(v >> 8));
}

void PutFrameText(MsgFrame& f, int first, int last, const QString& text)
{
    const QByteArray bytes = gbk::encodeUpTo(text, last - first + 1);
    for (int i = 0; i < bytes.size(); ++i)
        put(f, first + i, uint8_t(bytes[i]));
}

} // namespace torvelle::wire
