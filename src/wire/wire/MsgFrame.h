#pragma once
// The fixed 272-byte frame of every message to and from the game server, the
// decoded header record, and bounds-checked readers and writers over frames.
//
// Layout: bytes 0-1 and 4 reserved; the type as a big-endian word in 2-3;
// b2 in 5; the seat bit in 6; the option byte in 7; four big-endian words in
// 8-15; the body in 16-259; the two token bytes in 260-261; 262-267
// reserved; a little-endian 32-bit reconnect id in 268-271.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

namespace torvelle {

constexpr int FrameSize = 272;

namespace frameoff {
constexpr int TypeHigh = 2;
constexpr int Type = 3;
constexpr int B2 = 5;
constexpr int Seat = 6;
constexpr int B4 = 7;
constexpr int Words = 8;        // w0..w3 at 8, 10, 12, 14
constexpr int Body = 16;
constexpr int BodyEnd = 260;    // one past the body
constexpr int Token = 260;      // SessionBytes(0), SessionBytes(1)
constexpr int ReconnectId = 268;
} // namespace frameoff

struct MsgFrame {
    std::array<uint8_t, FrameSize> bytes{};

    uint8_t& operator[](std::size_t i) { return bytes[i]; }
    uint8_t operator[](std::size_t i) const { return bytes[i]; }
    uint8_t* data() { return bytes.data(); }
    const uint8_t* data() const { return bytes.data(); }

    uint8_t type() const { return bytes[frameoff::Type]; }
    uint8_t b2() const { return bytes[frameoff::B2]; }
    uint8_t seat() const { return bytes[frameoff::Seat]; }
    uint8_t b4() const { return bytes[frameoff::B4]; }
    // Word i (0..3) as the unsigned big-endian value on the wire.
    uint16_t word(int i) const;
    // Word i written as its 16-bit two's-complement form, high byte first.
    void setWord(int i, int value);

    std::array<uint8_t, 2> token() const { return {bytes[frameoff::Token], bytes[frameoff::Token + 1]}; }
    void setToken(const std::array<uint8_t, 2>& t);
    uint32_t reconnectId() const;
    void setReconnectId(uint32_t id);

    QByteArray toByteArray() const;
    // The first 272 bytes of raw; missing bytes are 0.
    static MsgFrame fromBytes(const uint8_t* raw, std::size_t size);
    static MsgFrame fromByteArray(const QByteArray& raw);

    friend bool operator==(const MsgFrame&, const MsgFrame&) = default;
};

// The header record: filled by a sender for the frame it builds, and by the
// receiver for every frame it takes.
struct MsgHead {
    int16_t type = 0;
    uint8_t b2 = 0;
    uint8_t seat = 0;
    uint8_t b4 = 0;
    int16_t w0 = 0, w1 = 0, w2 = 0, w3 = 0;

    int16_t word(int i) const;
    void setWord(int i, int16_t value);

    friend bool operator==(const MsgHead&, const MsgHead&) = default;
};

// Reads fields from a byte range. Reading past the end gives zeros and marks
// the reader failed; it never touches memory outside the range.
class FrameReader {
public:
    FrameReader(const uint8_t* data, std::size_t size, std::size_t pos = 0)
        : data_(data), size_(size), pos_(pos) {}
    explicit FrameReader(const MsgFrame& f, std::size_t pos = 0)
        : FrameReader(f.data(), FrameSize, pos) {}

    std::size_t pos() const { return pos_; }
    void seek(std::size_t pos) { pos_ = pos; }
    void skip(std::size_t n) { pos_ += n; }
    bool failed() const { return failed_; }

    uint8_t u8();
    uint16_t be16();
    int16_t be16s();
    uint32_t be32();
    uint32_t le32();
    uint64_t le64();
    // n bytes; the bytes past the end are zeros.
    QByteArray bytes(std::size_t n);
    // n bytes cut at the first zero byte (the reader still moves n).
    QByteArray bytesToZero(std::size_t n);
    // Text fields of n bytes, cut at the first zero byte or zero character.
    QString singleByteText(std::size_t n);   // one character per byte
    QString gbkMixedText(std::size_t n);     // a byte >= 0x80 joins the next
    QString gbkPairsText(std::size_t n);     // always pairs

private:
    bool take(std::size_t n);   // true when n bytes are there; moves on

    const uint8_t* data_;
    std::size_t size_;
    std::size_t pos_;
    bool failed_ = false;
};

// Writes fields into a frame. A write past the end is dropped and marks the
// writer failed.
class FrameWriter {
public:
    explicit FrameWriter(MsgFrame& f, std::size_t pos = 0) : frame_(f), pos_(pos) {}

    std::size_t pos() const { return pos_; }
    void seek(std::size_t pos) { pos_ = pos; }
    bool failed() const { return failed_; }

    FrameWriter& u8(uint8_t v);
    FrameWriter& be16(int v);   // 16-bit two's complement, high byte first
    FrameWriter& le32(uint32_t v);
    FrameWriter& le64(uint64_t v);
    FrameWriter& bytes(const QByteArray& b);
    // The text in GBK, one byte per single-byte character, two per
    // double-byte character; no terminator.
    FrameWriter& gbk(const QString& text);

private:
    MsgFrame& frame_;
    std::size_t pos_;
    bool failed_ = false;
};

} // namespace torvelle
