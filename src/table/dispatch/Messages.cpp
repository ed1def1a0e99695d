/*
 * Decodes received server messages into the plain structures the handlers read. Most decoders take
 * the seat and small values from the header words and read fixed byte offsets of the frame for the
 * rest. Text is read in one of two ways: one byte per character up to a zero, or as GBK, where a
 * byte of 0x80 or more starts a two-byte character. Signs come from a separate flag byte or header
 * word, which negates the magnitude read from the wire. The decoders keep no state and can be
 * called in any order.
 */
#include "dispatch/Messages.h"

#include "wire/Gbk.h"

namespace torvelle::dispatch {

namespace {

constexpr int AdUrlAt = 16, AdUrlLen = 100;
constexpr int NameAt = 16, NameLen = 16;
constexpr int PctLabelAt = 35, PctLabelLen = 20;
constexpr int SettleRowsAt = 16, SettlePctAt = 115;
constexpr int NoticeAt = 16, NoticeLen = 200;
constexpr int LeaveOffsetFlagAt = 8;

// Mixed text in which a zero byte is a character too; a lead byte on the
// field's last byte takes the byte after the field.
QString textWithZeros(const MsgFrame& f, int at, int len)
{
    QString out;
    // The loop steps one byte past an ASCII byte and two past a lead byte. With at 35 and len 20,
    // a lead byte at 54 makes the last read cover bytes 54 and 55 and leaves i at 21.
    for (int i = 0; i < len;) {
        const uint8_t b = f[static_cast<std::size_t>(at + i)];
        // A zero byte is below 0x80, so it becomes QChar(0) in the result instead of ending the
        // text.
        if (b < 0x80) {
            out += QChar(b);
            ++i;
            continue;
        }
        out += gbk::decode(FrameReader(f, static_cast<std::size_t>(at + i)).bytes(2));
        i += 2;
    }
    return out;
}

// The wire value is a magnitude; whether to negate it comes from a flag read elsewhere in the
// header or frame.
int64_t signIf(int64_t v, bool negate) { return negate ? -v : v; }

} // namespace

LoginReply DecodeLoginReply(const MsgHead& h, const MsgFrame& f)
{
    LoginReply r;
    r.result = h.w3;
    // Only the low four bits of w1 carry the turn length, so w1 = 0x1F gives 15.
    r.turnSeconds = h.w1 & 15;
    r.timeoutLimit = h.w0;
    r.adUrl = FrameReader(f, AdUrlAt).singleByteText(AdUrlLen);
    return r;
}

ReconnectReply DecodeReconnectReply(const MsgHead& h)
{
    return ReconnectReply{h.w3 == 1};
}

SeatResult DecodeSeatResult(const MsgHead& h, const MsgFrame& f)
{
    SeatResult r;
    // These are the low four bits of the header's seat byte; the handlers map them to a table
    // position with RelSeat.
    r.seat = static_cast<uint8_t>(h.seat & 15);
    FrameReader rd(f, 16);
    // w1 serves as two switches: 0 negates the score, and 1 also turns on the label read below.
    r.totalScore = signIf(static_cast<int64_t>(rd.le64()), h.w1 == 0);
    r.goldChange = static_cast<double>(rd.le64());
    r.scoreFlag = rd.u8() != 0;
    r.hasPctLabel = h.w1 == 1;
    if (r.hasPctLabel)
        r.pctLabel = textWithZeros(f, PctLabelAt, PctLabelLen);
    r.goldCapped = f[116];
    // The bonus is a single byte, so its magnitude runs from 0 to 255; byte 126 = 1 makes it
    // negative.
    r.bonus = signIf(f[127], f[126] == 1);
    // The amount is unsigned on the wire; beyond 2^63 it is kept at 2^63 - 1.
    const uint64_t sub = FrameReader(f, 129).le64();
    // Clamping before signIf keeps the negation in range, because -INT64_MAX is representable. For
    // example, 2^63 + 5 with byte 128 = 1 gives -(2^63 - 1).
    const int64_t subClamped = sub > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(sub);
    r.subTotal = signIf(subClamped, f[128] == 1);
    return r;
}

Settlement DecodeSettlement(const MsgHead& h, const MsgFrame& f)
{
    Settlement s;
    s.seat = static_cast<uint8_t>(h.seat & 15);
    s.baseStake = h.w1;
    s.currency = h.w3;
    for (std::size_t i = 0; i < s.rows.size(); ++i)
        s.rows[i] = f[SettleRowsAt + i];
    s.pct = f[SettlePctAt];
    return s;
}

UserFrame DecodeUserFrame(const MsgHead& h, const MsgFrame& f)
{
    UserFrame u;
    u.seat = static_cast<uint8_t>(h.seat & 15);
    u.rawSeat = f.seat();
    u.accountName = FrameReader(f, 168).singleByteText(16);
    u.ready = f[208] == 1;
    u.wealth = FrameReader(f, 234).le32();
    u.wealthFlag = f[238] != 0;
    u.noPlugin = f[255] != 0;
    return u;
}

NameMessage DecodeNameMessage(const MsgHead& h, const MsgFrame& f)
{
    return NameMessage{static_cast<uint8_t>(h.seat & 15), h.w3, FrameReader(f, NameAt).singleByteText(NameLen)};
}

TableStatus DecodeTableStatus(const MsgHead& h, const MsgFrame& f)
{
    TableStatus t;
    t.kind = h.w3;
    t.seat = static_cast<uint8_t>(h.seat & 15);
    t.w1 = h.w1;
    t.wealth = FrameReader(f, 16).le32();
    for (std::size_t i = 0; i < t.reconnectId.size(); ++i)
        t.reconnectId[i] = f[frameoff::ReconnectId + i];
    return t;
}

UserLeave DecodeUserLeave(const MsgHead& h, const MsgFrame& f)
{
    UserLeave u;
    u.shortCountdown = h.w1 == 1;
    // The read stops at the first zero byte or after 16 bytes, whichever comes first.
    QByteArray raw = FrameReader(f, NameAt).bytesToZero(NameLen);
    // The first byte was sent one higher; a first byte of 0 names nobody.
    if (!raw.isEmpty() && f[LeaveOffsetFlagAt] == 1)
        raw[0] = static_cast<char>(static_cast<uint8_t>(raw[0]) - 1);
    if (!raw.isEmpty() && raw[0] == 0)
        raw.clear();
    u.name = gbk::decodeSingleByte(raw);
    return u;
}

ExitNotice DecodeExitNotice(const MsgFrame& f)
{
    return ExitNotice{gbk::decode(FrameReader(f, NoticeAt).bytesToZero(NoticeLen))};
}

SeatSnapshot DecodeSeatSnapshot(const MsgHead& h, const MsgFrame& f)
{
    SeatSnapshot s;
    s.seat = static_cast<uint8_t>(h.seat & 15);
    s.riverCount = h.b4;
    s.frontCount = f[11];
    s.backCount = f[15];
    for (int i = 0; i < SeatSnapshot::Entries; ++i) {
        // The kind is the high nibble of the even byte, and the odd byte after it is the tile
        // code.
        const int kind = f[static_cast<std::size_t>(16 + 2 * i)] >> 4;
        const auto tile = static_cast<TileCode>(f[static_cast<std::size_t>(17 + 2 * i)]);
        if (kind == 2)
            s.faceUp[static_cast<std::size_t>(s.faceUpCount++)] = tile;
        else if (kind == 1 && s.concealedCount < SeatSnapshot::HandPlaces)
            s.concealed[static_cast<std::size_t>(s.concealedCount++)] = tile;
    }
    return s;
}

} // namespace torvelle::dispatch
