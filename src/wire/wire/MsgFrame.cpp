/*
 * Implements the frame accessors, the header record's indexed words, and the cursor readers and
 * writers that every message codec builds on. FrameReader and FrameWriter move their position by a
 * field's full size even when the field falls outside the range. A run of reads or chained writes
 * therefore keeps the layout's offsets, and a failure only sets a flag to check afterwards. Every
 * multi-byte read and write is built from u8, so the bounds check lives in take and
 * FrameWriter::u8 alone.
 */
#include "wire/MsgFrame.h"

#include "wire/Gbk.h"

#include <algorithm>
#include <cstring>

namespace torvelle {

uint16_t MsgFrame::word(int i) const
{
    if (i < 0 || i > 3)
        return 0;
    // Word i sits at byte 8 + 2i: word 2 is bytes 12-13, and bytes FF FE read as 65534. An index
    // outside 0..3 gives 0 instead of reading a neighbouring field.
    const int at = frameoff::Words + 2 * i;
    return static_cast<uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

void MsgFrame::setWord(int i, int value)
{
    if (i < 0 || i > 3)
        return;
    // The value is cut to 16 bits first, so -2 is written FF FE and 70000 keeps only 0x1170; an
    // index outside 0..3 writes nothing.
    const auto v = static_cast<uint16_t>(value);
    const int at = frameoff::Words + 2 * i;
    bytes[at] = static_cast<uint8_t>(v >> 8);
    bytes[at + 1] = static_cast<uint8_t>(v & 0xFF);
}

void MsgFrame::setToken(const std::array<uint8_t, 2>& t)
{
    bytes[frameoff::Token] = t[0];
    bytes[frameoff::Token + 1] = t[1];
}

uint32_t MsgFrame::reconnectId() const
{
    // Bytes 268-271 end exactly at the frame's end, so this read never fails.
    return FrameReader(*this, frameoff::ReconnectId).le32();
}

void MsgFrame::setReconnectId(uint32_t id)
{
    FrameWriter(*this, frameoff::ReconnectId).le32(id);
}

QByteArray MsgFrame::toByteArray() const
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), FrameSize);
}

MsgFrame MsgFrame::fromBytes(const uint8_t* raw, std::size_t size)
{
    MsgFrame f;
    // A null pointer leaves the frame all zeros; a short input fills only its own length, and a
    // longer one is cut at 272 bytes.
    if (raw)
        std::memcpy(f.bytes.data(), raw, std::min<std::size_t>(size, FrameSize));
    return f;
}

MsgFrame MsgFrame::fromByteArray(const QByteArray& raw)
{
    return fromBytes(reinterpret_cast<const uint8_t*>(raw.constData()),
                     static_cast<std::size_t>(raw.size()));
}

int16_t MsgHead::word(int i) const
{
    switch (i) {
    case 0: return w0;
    case 1: return w1;
    case 2: return w2;
    case 3: return w3;
    default: return 0;
    }
}

void MsgHead::setWord(int i, int16_t value)
{
    switch (i) {
    case 0: w0 = value; break;
    case 1: w1 = value; break;
    case 2: w2 = value; break;
    case 3: w3 = value; break;
    default: break;
    }
}

// ---- FrameReader ----

bool FrameReader::take(std::size_t n)
{
    // Comparing n with size_ - pos_ only after checking pos_ <= size_ avoids the wrap-around that
    // pos_ + n could cause.
    const bool ok = pos_ <= size_ && n <= size_ - pos_;
    if (!ok)
        failed_ = true;
    return ok;
}

uint8_t FrameReader::u8()
{
    const std::size_t at = pos_;
    const bool ok = take(1);
    // The position moves even when the byte is missing, so later reads keep their offsets; the
    // missing byte reads as 0.
    pos_ += 1;
    return ok ? data_[at] : 0;
}

uint16_t FrameReader::be16()
{
    // The high byte is read in its own statement because the two u8 calls of a single expression
    // have no fixed order.
    const uint16_t hi = u8();
    return static_cast<uint16_t>(hi << 8 | u8());
}

int16_t FrameReader::be16s()
{
    return static_cast<int16_t>(be16());
}

uint32_t FrameReader::be32()
{
    // Same ordering reason as be16: the high word must be taken first.
    const uint32_t hi = be16();
    return hi << 16 | be16();
}

uint32_t FrameReader::le32()
{
    uint32_t v = 0;
    // Byte i goes to bits 8i upward: bytes 01 02 03 04 give 0x04030201.
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(u8()) << (8 * i);
    return v;
}

uint64_t FrameReader::le64()
{
    const uint64_t lo = le32();
    return lo | static_cast<uint64_t>(le32()) << 32;
}

QByteArray FrameReader::bytes(std::size_t n)
{
    QByteArray out(static_cast<qsizetype>(n), '\0');
    for (std::size_t i = 0; i < n; ++i)
        out[static_cast<qsizetype>(i)] = static_cast<char>(u8());
    return out;
}

QByteArray FrameReader::bytesToZero(std::size_t n)
{
    return gbk::cutAtZero(bytes(n));
}

QString FrameReader::singleByteText(std::size_t n)
{
    return gbk::decodeSingleByte(bytesToZero(n));
}

QString FrameReader::gbkMixedText(std::size_t n)
{
    // Walk the field: a byte below 0x80 is one character (a zero ends the
    // text), a byte of 0x80 or more takes the next byte with it, even the
    // byte just past the field when the pair starts on its last byte.
    const std::size_t start = pos_;
    std::size_t i = 0;
    while (i < n) {
        const std::size_t at = start + i;
        const uint8_t b = at < size_ ? data_[at] : 0;
        if (b == 0)
            break;
        i += b < 0x80 ? 1 : 2;
    }
    // i can be n + 1 when a lead byte sits on the field's last byte; that extra byte fails the
    // reader only if it lies beyond the range.
    const QByteArray raw = bytes(i);
    // The reader ends at the field's end even when a zero stopped the text early, and one byte
    // later after such a trailing pair: n = 4 over 41 42 43 B0 C4 gives i = 5 and a position of
    // start + 5.
    pos_ = start + std::max(i, n);
    return gbk::decode(raw);
}

QString FrameReader::gbkPairsText(std::size_t n)
{
    return gbk::decodePairs(bytes(n));
}

// ---- FrameWriter ----

FrameWriter& FrameWriter::u8(uint8_t v)
{
    // The bound is the whole frame, not the body, so a writer may reach the token and reconnect
    // id; the position still advances past a dropped byte.
    if (pos_ < static_cast<std::size_t>(FrameSize))
        frame_[pos_] = v;
    else
        failed_ = true;
    ++pos_;
    return *this;
}

FrameWriter& FrameWriter::be16(int v)
{
    const auto w = static_cast<uint16_t>(v);
    return u8(static_cast<uint8_t>(w >> 8)).u8(static_cast<uint8_t>(w & 0xFF));
}

FrameWriter& FrameWriter::le32(uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        u8(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
}

FrameWriter& FrameWriter::le64(uint64_t v)
{
    le32(static_cast<uint32_t>(v));
    return le32(static_cast<uint32_t>(v >> 32));
}

FrameWriter& FrameWriter::bytes(const QByteArray& b)
{
    for (char c : b)
        u8(static_cast<uint8_t>(c));
    return *this;
}

FrameWriter& FrameWriter::gbk(const QString& text)
{
    return bytes(gbk::encode(text));
}

} // namespace torvelle
