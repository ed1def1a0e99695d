/*
 * Converts each game-server message between its frame and a typed record, one Decode/Encode pair
 * per message. Encoders start from frameOf, which sets the type, seat, option byte and four words
 * on a zero frame, then write body fields at fixed offsets that the matching decoder reads back.
 * Decoders other than the settlement one keep only each word's low byte, so a word written as 300
 * reads back as 44. Texts go out as GBK and come back through several readers that differ on zero
 * bytes and on a lead byte in a field's last byte.
 */
#include "wire/ServerMessages.h"

#include "wire/Gbk.h"
#include "wire/MessageType.h"

#include <algorithm>
#include <climits>
#include <limits>

namespace torvelle::wire {

namespace {

constexpr int AdUrlAt = 16, AdUrlLen = 100;
constexpr int NameAt = 16, NameLen = 16;
constexpr int PctLabelAt = 35, PctLabelLen = 20;
constexpr int SettleRowsAt = 16, SettlePctAt = 115;
constexpr int NoticeAt = 16, NoticeLen = 200;
constexpr int LeaveOffsetFlagAt = 8;
constexpr int DeclKindAt = 16, DeclHiddenAt = 17, ShownCountAt = 18, TileListAt = 20;
constexpr int HintCount = 14;
constexpr int DiceDoubleAt = 18;
constexpr int LiangOfferAt = 16, PromptSecondsAt = 100;
constexpr int KongCountAt = 11, AddedKongAt = 12;
constexpr int FlipAtOnceAt = 16;
constexpr int RevealAt = 16;
constexpr int SnapEntriesAt = 16;
constexpr int ChatTextAt = 16, ChatTextLen = 200, ChatNameAt = 217, ChatNameLen = 16, ChatMarkerAt = 236;
constexpr uint32_t PluginMarkerLong = 272, PluginMarkerShort = 260;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Only the low four bits of byte 6 name the seat: 0x14 gives 4.
uint8_t seatOf(const MsgFrame& f) { return static_cast<uint8_t>(f.seat() & 15); }

// Word i as the client reads it outside the settlement frame: its low byte.
int16_t low(const MsgFrame& f, int i) { return static_cast<int16_t>(f.word(i) & 0xFF); }

// Every word goes through low, so bytes FF FE read as 254, never as -2.
std::array<int16_t, 4> lowWords(const MsgFrame& f) { return {low(f, 0), low(f, 1), low(f, 2), low(f, 3)}; }

uint8_t byteAt(const MsgFrame& f, int i) { return f[at(i)]; }

// Words are cut to 16 bits by setWord; every byte not set here stays zero.
MsgFrame frameOf(MsgType type, uint8_t seat, const std::array<int, 4>& words = {}, uint8_t b4 = 0)
{
    MsgFrame f;
    f[frameoff::Type] = TypeByte(type);
    f[frameoff::Seat] = seat;
    f[frameoff::B4] = b4;
    for (int i = 0; i < 4; ++i)
        f.setWord(i, words[at(i)]);
    return f;
}

// The text's GBK bytes from `from`, whole characters only, at most max bytes.
void putText(MsgFrame& f, int from, int max, const QString& text)
{
    // Nothing follows the text. The bytes left in the field are zero only because the frame starts
    // zeroed, and a text that fills the field has no terminator.
    FrameWriter(f, at(from)).bytes(gbk::encodeUpTo(text, max));
}

// The text as pairs: a double-byte character as its two bytes, a
// single-byte one followed by a zero byte.
void putPairs(MsgFrame& f, int from, int max, const QString& text)
{
    int used = 0;
    // Each character takes exactly two bytes, and the loop stops once another pair would not fit,
    // so an 8-byte field holds four characters; a surrogate pair is encoded as one character.
    for (qsizetype i = 0; i < text.size() && used + 2 <= max; ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QByteArray b = gbk::encode(text.mid(i, n));
        i += n - 1;
        if (b.size() == 1)
            b.append('\0');
        // Only the first two bytes of a longer encoding are written.
        FrameWriter(f, at(from + used)).bytes(b.left(2));
        used += 2;
    }
}

// Negation is done in unsigned arithmetic, so the lowest int64 gives 2^63 without overflow.
uint64_t magnitude(int64_t v) { return v < 0 ? uint64_t(0) - uint64_t(v) : uint64_t(v); }

// The lowest value has no opposite: it is kept at the highest.
int64_t signIf(int64_t v, bool negate)
{
    if (!negate)
        return v;
    return v == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -v;
}

// A little-endian unsigned 64-bit value as a double (the user record's form).
double leDouble(const MsgFrame& f, int from)
{
    double v = 0;
    // Byte from + 7 is the most significant. Building the value in a double keeps huge values from
    // wrapping, at the cost of exactness above 2^53.
    for (int i = 7; i >= 0; --i)
        v = v * 256 + byteAt(f, from + i);
    return v;
}

void putLeDouble(MsgFrame& f, int from, double v)
{
    // Zero, negative and NaN values write 0; fractions are dropped.
    FrameWriter(f, at(from)).le64(v > 0 ? static_cast<uint64_t>(v) : 0);
}

// Mixed text in which a zero byte is a character too; a lead byte on the
// field's last byte takes the byte after the field.
QString textWithZeros(const MsgFrame& f, int from, int len)
{
    QString out;
    // Unlike the readers that cut at a zero, each zero byte becomes a U+0000 character, so a field
    // of 41 00 00 gives three characters.
    for (int i = 0; i < len;) {
        const uint8_t b = byteAt(f, from + i);
        if (b < 0x80) {
            out += QChar(b);
            ++i;
            continue;
        }
        // The pair is read through a FrameReader, so a pair that starts on the field's last byte
        // takes the byte after the field.
        out += gbk::decode(FrameReader(f, at(from + i)).bytes(2));
        i += 2;
    }
    return out;
}

std::array<int16_t, HintCount> hintList(const MsgFrame& f)
{
    std::array<int16_t, HintCount> out{};
    // The 14 hints are bytes 20-33, each read as 0..255.
    FrameReader r(f, TileListAt);
    for (auto& t : out)
        t = r.u8();
    return out;
}

void putHints(MsgFrame& f, const std::array<int16_t, HintCount>& hints)
{
    for (int i = 0; i < HintCount; ++i)
        f[at(TileListAt + i)] = static_cast<uint8_t>(hints[at(i)]);
}

ShownTiles shownTiles(const MsgFrame& f)
{
    ShownTiles s;
    // The count is capped at the array's size. The tiles share bytes 20 onward with the hint list
    // that other messages read there.
    const int n = byteAt(f, ShownCountAt);
    s.count = std::min<int>(n, static_cast<int>(s.tiles.size()));
    for (int j = 0; j < s.count; ++j)
        s.tiles[at(j)] = byteAt(f, TileListAt + j);
    return s;
}

Declaration declaration(const MsgFrame& f)
{
    return {byteAt(f, DeclKindAt), byteAt(f, DeclHiddenAt), shownTiles(f)};
}

void putDeclaration(MsgFrame& f, const Declaration& d)
{
    f[at(DeclKindAt)] = d.kind;
    f[at(DeclHiddenAt)] = d.hidden;
    // A negative count writes 0, and a count above the array's size is cut to it, so the count
    // byte always matches the tiles written.
    const int n = std::clamp<int>(d.shown.count, 0, static_cast<int>(d.shown.tiles.size()));
    f[at(ShownCountAt)] = static_cast<uint8_t>(n);
    for (int j = 0; j < n; ++j)
        f[at(TileListAt + j)] = d.shown.tiles[at(j)];
}

// Mixed GBK inside the field only: a lead byte on the field's last byte
// stands alone as a character of its own.
QString nickName(const MsgFrame& f, int from, int len)
{
    QByteArray head;
    QString tail;
    for (int i = 0; i < len;) {
        const uint8_t b = byteAt(f, from + i);
        if (b == 0)
            break;
        // The nickname's last byte is 47, the byte before the face code, so a lead byte there is
        // decoded alone rather than joined with the face code's first byte.
        if (b >= 0x80 && i == len - 1) {
            tail = gbk::decodeSingleByte(QByteArray(1, static_cast<char>(b)));
            break;
        }
        const int n = b < 0x80 ? 1 : 2;
        for (int k = 0; k < n; ++k)
            head.append(static_cast<char>(byteAt(f, from + i + k)));
        i += n;
    }
    return gbk::decode(head) + tail;
}

} // namespace

MsgHead DecodeHead(const MsgFrame& f)
{
    MsgHead h;
    h.type = f.type();
    h.b2 = f.b2();
    h.seat = seatOf(f);
    h.b4 = f.b4();
    const bool settlement = f.type() == TypeByte(MsgType::Settlement);
    for (int i = 0; i < 4; ++i)
        h.setWord(i, settlement ? static_cast<int16_t>(f.word(i)) : low(f, i));
    return h;
}

LoginReply DecodeLoginReply(const MsgFrame& f)
{
    LoginReply r;
    r.result = low(f, 3);
    // The turn time is the low four bits of w1: 0x1E gives 14. The encoder masks the same way.
    r.turnSeconds = low(f, 1) & 15;
    r.timeoutLimit = low(f, 0);
    r.adUrl = FrameReader(f, AdUrlAt).singleByteText(AdUrlLen);
    return r;
}

MsgFrame EncodeLoginReply(const LoginReply& m)
{
    MsgFrame f = frameOf(MsgType::Login, 0, {m.timeoutLimit, m.turnSeconds & 15, 0, m.result});
    putText(f, AdUrlAt, AdUrlLen, m.adUrl);
    return f;
}

// Only a w3 low byte of exactly 1 counts as accepted.
ReconnectReply DecodeReconnectReply(const MsgFrame& f) { return ReconnectReply{low(f, 3) == 1}; }

MsgFrame EncodeReconnectReply(const ReconnectReply& m)
{
    return frameOf(MsgType::ReconnectReply, 0, {0, 0, 0, m.accepted ? 1 : 0});
}

SeatResult DecodeSeatResult(const MsgFrame& f)
{
    SeatResult r;
    r.seat = seatOf(f);
    const int w1 = low(f, 1);
    FrameReader rd(f, 16);
    // w1 also carries the sign. With 0 the stored total is negated, and with 1 the percentage
    // label follows; any other value neither negates the total nor reads the label.
    r.totalScore = signIf(static_cast<int64_t>(rd.le64()), w1 == 0);
    // goldChange is bytes 24-31 read unsigned, and scoreFlag is byte 32 after it.
    r.goldChange = static_cast<double>(rd.le64());
    r.scoreFlag = rd.u8() != 0;
    r.hasPctLabel = w1 == 1;
    if (r.hasPctLabel)
        r.pctLabel = textWithZeros(f, PctLabelAt, PctLabelLen);
    r.goldCapped = byteAt(f, 116);
    // The bonus magnitude is one byte, so the bonus ranges over -255..255; byte 126 set to 1 makes
    // it negative.
    r.bonus = signIf(byteAt(f, 127), byteAt(f, 126) == 1);
    // The amount is unsigned on the wire; beyond 2^63 it is kept at 2^63 - 1.
    const uint64_t sub = FrameReader(f, 129).le64();
    const int64_t subClamped = sub > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(sub);
    r.subTotal = signIf(subClamped, byteAt(f, 128) == 1);
    return r;
}

MsgFrame EncodeSeatResult(const SeatResult& m)
{
    MsgFrame f = frameOf(MsgType::SeatResult, m.seat, {0, m.hasPctLabel ? 1 : 0, 0, 0});
    const uint64_t total = static_cast<uint64_t>(m.totalScore);
    // With no label, the total is stored negated because the decoder negates it again: a total of
    // 5 is written as 2^64 - 5, read as -5 and returned as 5.
    FrameWriter(f, 16).le64(m.hasPctLabel ? total : uint64_t(0) - total)
        .le64(m.goldChange > 0 ? static_cast<uint64_t>(m.goldChange) : 0)
        .u8(m.scoreFlag ? 1 : 0);
    if (m.hasPctLabel)
        putText(f, PctLabelAt, PctLabelLen, m.pctLabel);
    f[116] = m.goldCapped;
    f[126] = m.bonus < 0 ? 1 : 0;
    // Only the low byte of the magnitude is kept: a bonus of -300 is written as flag 1 and byte
    // 44.
    f[127] = static_cast<uint8_t>(magnitude(m.bonus));
    f[128] = m.subTotal < 0 ? 1 : 0;
    // The sub-total keeps its sign in byte 128 and its magnitude in bytes 129-136.
    FrameWriter(f, 129).le64(magnitude(m.subTotal));
    return f;
}

Settlement DecodeSettlement(const MsgFrame& f)
{
    Settlement s;
    s.seat = seatOf(f);
    // This is the one message whose words are read whole and signed, so a stake or currency above
    // 255 or below zero is kept.
    s.baseStake = static_cast<int16_t>(f.word(1));
    s.currency = static_cast<int16_t>(f.word(3));
    for (std::size_t i = 0; i < s.rows.size(); ++i)
        s.rows[i] = f[SettleRowsAt + i];
    s.pct = byteAt(f, SettlePctAt);
    return s;
}

MsgFrame EncodeSettlement(const Settlement& m)
{
    MsgFrame f = frameOf(MsgType::Settlement, m.seat, {0, m.baseStake, 0, m.currency});
    // The rows are copied from byte 16 as raw bytes, with no encoding.
    std::copy(m.rows.begin(), m.rows.end(), f.bytes.begin() + SettleRowsAt);
    f[at(SettlePctAt)] = m.pct;
    return f;
}

namespace {

constexpr int NickAt = 16, NickLen = 32;
constexpr int FaceAt = 48, FaceLen = 16;
constexpr int SexAt = 64;
constexpr int PlaceAt = 72, PlaceLen = 8;
constexpr int PointsAt = 80, MemberLevelAt = 88, GoldAt = 96, Num40At = 104, Num52At = 76;
constexpr int TitleAt = 112, TitleLen = 16;
constexpr int Num60At = 136, RoomWordAt = 144;
constexpr int CountersAt = 152;
constexpr int AccountAt = 168, AccountLen = 16;
constexpr int TagAt = 184, TagLen = 24;
constexpr int ReadyAt = 208, VipAt = 209;
constexpr int VoiceLangAt = 210, VoiceCodeAt = 218, VoiceLen = 8;
constexpr int UserIdAt = 226;
constexpr int WealthAt = 234, WealthFlagAt = 238, NoPluginAt = 255;

QString singleByte(const MsgFrame& f, int from, int n) { return FrameReader(f, at(from)).singleByteText(at(n)); }
QString pairs(const MsgFrame& f, int from, int n) { return FrameReader(f, at(from)).gbkPairsText(at(n)); }

UserRecord userRecord(const MsgFrame& f)
{
    UserRecord rec;
    // Account, face and voice fields are one byte per character, place, title and tag are fixed
    // pairs, and the nickname is mixed GBK.
    rec.AccountName = singleByte(f, AccountAt, AccountLen);
    rec.NickName = nickName(f, NickAt, NickLen);
    rec.FaceCode = singleByte(f, FaceAt, FaceLen);
    // An empty face code falls back to "m1", so a decoded record never has an empty face code.
    if (rec.FaceCode.isEmpty())
        rec.FaceCode = QStringLiteral("m1");
    rec.SexByte = byteAt(f, SexAt);
    rec.PlaceName = pairs(f, PlaceAt, PlaceLen);
    rec.Points = leDouble(f, PointsAt);
    rec.MemberLevel = leDouble(f, MemberLevelAt);
    rec.Gold = leDouble(f, GoldAt);
    rec.Num40 = leDouble(f, Num40At);
    rec.Num52 = leDouble(f, Num52At);
    rec.Num60 = leDouble(f, Num60At);
    rec.RoomWord = leDouble(f, RoomWordAt);
    rec.LevelTitle = pairs(f, TitleAt, TitleLen);
    // The four counters are consecutive little-endian 32-bit values at bytes 152-167, read in this
    // order.
    FrameReader counters(f, CountersAt);
    rec.LoginCount = counters.le32();
    rec.DropCount = counters.le32();
    rec.WinCount = counters.le32();
    rec.LossCount = counters.le32();
    rec.TagText = pairs(f, TagAt, TagLen);
    rec.VoiceLang = singleByte(f, VoiceLangAt, VoiceLen);
    rec.VoiceCode = singleByte(f, VoiceCodeAt, VoiceLen);
    rec.UserId = leDouble(f, UserIdAt);
    rec.VipGrade = byteAt(f, VipAt);
    return rec;
}

void putUserRecord(MsgFrame& f, const UserRecord& rec)
{
    // Each field is written by the writer that matches its reader, with the same lengths: putPairs
    // for the pair fields, putText for the rest.
    putText(f, NickAt, NickLen, rec.NickName);
    putText(f, FaceAt, FaceLen, rec.FaceCode);
    f[at(SexAt)] = rec.SexByte;
    putPairs(f, PlaceAt, PlaceLen, rec.PlaceName);
    putLeDouble(f, PointsAt, rec.Points);
    putLeDouble(f, MemberLevelAt, rec.MemberLevel);
    putLeDouble(f, GoldAt, rec.Gold);
    putLeDouble(f, Num40At, rec.Num40);
    putPairs(f, TitleAt, TitleLen, rec.LevelTitle);
    putLeDouble(f, Num60At, rec.Num60);
    putLeDouble(f, RoomWordAt, rec.RoomWord);
    // The counters are cast to 32 bits, so a negative count is written in its two's-complement
    // form.
    FrameWriter(f, CountersAt).le32(static_cast<uint32_t>(rec.LoginCount)).le32(static_cast<uint32_t>(rec.DropCount))
        .le32(static_cast<uint32_t>(rec.WinCount)).le32(static_cast<uint32_t>(rec.LossCount));
    putText(f, AccountAt, AccountLen, rec.AccountName);
    putPairs(f, TagAt, TagLen, rec.TagText);
    f[at(VipAt)] = static_cast<uint8_t>(rec.VipGrade);
    putText(f, VoiceLangAt, VoiceLen, rec.VoiceLang);
    putText(f, VoiceCodeAt, VoiceLen, rec.VoiceCode);
    putLeDouble(f, UserIdAt, rec.UserId);
}

} // namespace

UserFrame DecodeUserFrame(const MsgFrame& f)
{
    UserFrame u;
    // rawSeat keeps the whole of byte 6, not just the low four bits that seatOf takes.
    u.rawSeat = f.seat();
    // Only a byte of exactly 1 counts as ready.
    u.ready = byteAt(f, ReadyAt) == 1;
    u.wealth = FrameReader(f, WealthAt).le32();
    u.wealthFlag = byteAt(f, WealthFlagAt) != 0;
    u.noPlugin = byteAt(f, NoPluginAt) != 0;
    u.record = userRecord(f);
    return u;
}

MsgFrame EncodeUserFrame(const UserFrame& m)
{
    MsgFrame f = frameOf(MsgType::UserInfo, m.rawSeat);
    putUserRecord(f, m.record);
    f[at(ReadyAt)] = m.ready ? 1 : 0;
    // The wealth flag is the byte right after the four wealth bytes, byte 238.
    FrameWriter(f, WealthAt).le32(static_cast<uint32_t>(m.wealth)).u8(m.wealthFlag ? 1 : 0);
    f[at(NoPluginAt)] = m.noPlugin ? 1 : 0;
    return f;
}

NameMessage DecodeNameMessage(const MsgFrame& f)
{
    return NameMessage{seatOf(f), low(f, 3), FrameReader(f, NameAt).singleByteText(NameLen)};
}

namespace {

MsgFrame nameFrame(MsgType type, const NameMessage& m)
{
    // Seat names and ready messages share this layout, so DecodeNameMessage reads both.
    MsgFrame f = frameOf(type, m.seat, {0, 0, 0, m.w3});
    putText(f, NameAt, NameLen, m.name);
    return f;
}

} // namespace

MsgFrame EncodeSeatName(const NameMessage& m) { return nameFrame(MsgType::SeatName, m); }

MsgFrame EncodeReady(const NameMessage& m) { return nameFrame(MsgType::Ready, m); }

TableStatus DecodeTableStatus(const MsgFrame& f)
{
    TableStatus t;
    t.kind = low(f, 3);
    t.seat = seatOf(f);
    t.w1 = low(f, 1);
    t.wealth = FrameReader(f, 16).le32();
    // The reconnect id is copied as raw bytes from byte 268, as many as the array holds, and is
    // not read as a number.
    for (std::size_t i = 0; i < t.reconnectId.size(); ++i)
        t.reconnectId[i] = f[frameoff::ReconnectId + i];
    return t;
}

MsgFrame EncodeTableStatus(const TableStatus& m)
{
    MsgFrame f = frameOf(MsgType::TableStatus, m.seat, {0, m.w1, 0, m.kind});
    FrameWriter(f, 16).le32(static_cast<uint32_t>(m.wealth));
    std::copy(m.reconnectId.begin(), m.reconnectId.end(), f.bytes.begin() + frameoff::ReconnectId);
    return f;
}

UserLeave DecodeUserLeave(const MsgFrame& f)
{
    UserLeave u;
    u.shortCountdown = low(f, 1) == 1;
    // The offset flag is byte 8, the high byte of w0, which low never sees. With the flag set, a
    // sent first byte of 0x43 becomes 0x42.
    QByteArray raw = FrameReader(f, NameAt).bytesToZero(NameLen);
    // The first byte was sent one higher; a first byte of 0 names nobody.
    if (!raw.isEmpty() && byteAt(f, LeaveOffsetFlagAt) == 1)
        raw[0] = static_cast<char>(static_cast<uint8_t>(raw[0]) - 1);
    // A first byte of 1 with the flag set becomes 0 above and so clears the name.
    if (!raw.isEmpty() && raw[0] == 0)
        raw.clear();
    u.name = gbk::decodeSingleByte(raw);
    return u;
}

MsgFrame EncodeUserLeave(const UserLeave& m)
{
    // The encoder never sets the offset flag, so the name is written unchanged.
    MsgFrame f = frameOf(MsgType::Departure, 0, {0, m.shortCountdown ? 1 : 0, 0, 0});
    putText(f, NameAt, NameLen, m.name);
    return f;
}

ExitNotice DecodeExitNotice(const MsgFrame& f)
{
    // Up to 200 bytes are read, cut at the first zero, and decoded as GBK.
    return ExitNotice{gbk::decode(FrameReader(f, NoticeAt).bytesToZero(NoticeLen))};
}

MsgFrame EncodeExitNotice(const ExitNotice& m)
{
    MsgFrame f = frameOf(MsgType::ExitNotice, 0);
    putText(f, NoticeAt, NoticeLen, m.text);
    return f;
}

// 16 + 240 = 256, so the ticker text ends before the token bytes at 260.
constexpr int MarqueeAt = 16, MarqueeLen = 240;

MarqueeNotice DecodeMarqueeNotice(const MsgFrame& f)
{
    return MarqueeNotice{gbk::decode(FrameReader(f, MarqueeAt).bytesToZero(MarqueeLen))};
}

MsgFrame EncodeMarqueeNotice(const MarqueeNotice& m)
{
    MsgFrame f = frameOf(MsgType::MarqueeNotice, 0);
    putText(f, MarqueeAt, MarqueeLen, m.text);
    return f;
}

namespace {

// The texts of messages 91 and 95 end at byte 255 at the latest: the token
// and the frame id follow the body.
constexpr int GoldSignAt = 16, GoldAmountAt = 17, GoldTextAt = 25, NoticeTextEnd = 256;
// The notice subtype is a little-endian 16-bit value at bytes 16-17.
constexpr int NoticeTypeAt = 16;
constexpr int NoticeColorAt = 9;   // red, green, blue

// Subtypes 7 and 8 start their text at byte 19 and all others at 18; either way the text may run
// to byte 255.
int noticeTextAt(int subtype) { return subtype == 7 || subtype == 8 ? 19 : 18; }

} // namespace

MyGold DecodeMyGold(const MsgFrame& f)
{
    FrameReader r(f, GoldAmountAt);
    double amount = 0;
    const QByteArray bytes = r.bytes(8);
    // The eight bytes 17-24 are little-endian and are built into a double.
    for (int i = 7; i >= 0; --i)
        amount = amount * 256 + static_cast<uint8_t>(bytes[i]);
    MyGold m;
    // The sign is a separate byte at 16: any non-zero value makes the amount negative.
    m.amount = f[GoldSignAt] ? -amount : amount;
    m.text = gbk::decode(FrameReader(f, GoldTextAt).bytesToZero(NoticeTextEnd - GoldTextAt));
    return m;
}

MsgFrame EncodeMyGold(const MyGold& m)
{
    MsgFrame f = frameOf(MsgType::MyGold, 0);
    f[GoldSignAt] = m.amount < 0 ? 1 : 0;
    // The magnitude is written with its fraction dropped, and the sign goes in byte 16.
    FrameWriter(f, GoldAmountAt).le64(static_cast<uint64_t>(m.amount < 0 ? -m.amount : m.amount));
    putText(f, GoldTextAt, NoticeTextEnd - GoldTextAt, m.text);
    return f;
}

ServerNotice DecodeServerNotice(const MsgFrame& f)
{
    ServerNotice m;
    m.subtype = f[NoticeTypeAt] | (f[NoticeTypeAt + 1] << 8);
    // The colour's three bytes 9-11 overlap the word area. Byte 11 is the most significant, so
    // bytes FF 00 00 give 0x0000FF.
    for (int i = 2; i >= 0; --i)
        m.color = (m.color << 8) | f[NoticeColorAt + i];
    const int from = noticeTextAt(m.subtype);
    m.text = gbk::decode(FrameReader(f, from).bytesToZero(NoticeTextEnd - from));
    return m;
}

MsgFrame EncodeServerNotice(const ServerNotice& m)
{
    MsgFrame f = frameOf(MsgType::Notice, 0);
    f[NoticeTypeAt] = static_cast<uint8_t>(m.subtype & 255);
    f[NoticeTypeAt + 1] = static_cast<uint8_t>((m.subtype >> 8) & 255);
    // The colour is written after frameOf has put zero words, so the word setup does not overwrite
    // the colour bytes.
    for (int i = 0; i < 3; ++i)
        f[NoticeColorAt + i] = static_cast<uint8_t>((m.color >> (8 * i)) & 255);
    const int from = noticeTextAt(m.subtype);
    putText(f, from, NoticeTextEnd - from, m.text);
    return f;
}

namespace {

constexpr uint8_t FaceUpEntry = 0x20, ConcealedEntry = 0x10;

} // namespace

SeatSnapshot DecodeSeatSnapshot(const MsgFrame& f)
{
    SeatSnapshot s;
    s.seat = seatOf(f);
    // The river count travels in the option byte, byte 7.
    s.riverCount = f.b4();
    s.frontCount = low(f, 1);
    s.backCount = low(f, 3);
    for (int i = 0; i < SeatSnapshot::Entries; ++i) {
        // Each entry is two bytes from byte 16: the kind in the high nibble of the first byte, the
        // tile in the second. Kind 2 is face-up and kind 1 is concealed, up to HandPlaces. Other
        // kinds are skipped, such as the zero bytes of unused entries.
        const int kind = byteAt(f, SnapEntriesAt + 2 * i) >> 4;
        const auto tile = static_cast<int16_t>(byteAt(f, SnapEntriesAt + 1 + 2 * i));
        if (kind == 2)
            s.faceUp[at(s.faceUpCount++)] = tile;
        else if (kind == 1 && s.concealedCount < SeatSnapshot::HandPlaces)
            s.concealed[at(s.concealedCount++)] = tile;
    }
    return s;
}

MsgFrame EncodeSeatSnapshot(const SeatSnapshot& m)
{
    MsgFrame f = frameOf(MsgType::Snapshot, m.seat, {0, m.frontCount, 0, m.backCount},
                         static_cast<uint8_t>(m.riverCount));
    int i = 0;
    // Face-up entries are written before concealed ones, so when the total exceeds Entries it is
    // the concealed ones that are dropped.
    auto put = [&](uint8_t kind, int16_t tile) {
        if (i >= SeatSnapshot::Entries)
            return;
        f[at(SnapEntriesAt + 2 * i)] = kind;
        f[at(SnapEntriesAt + 1 + 2 * i)] = static_cast<uint8_t>(tile);
        ++i;
    };
    for (int k = 0; k < m.faceUpCount && k < SeatSnapshot::Entries; ++k)
        put(FaceUpEntry, m.faceUp[at(k)]);
    for (int k = 0; k < m.concealedCount && k < SeatSnapshot::HandPlaces; ++k)
        put(ConcealedEntry, m.concealed[at(k)]);
    return f;
}

// The four dice words are read by their low bytes; the dice double is byte 18.
HandStart DecodeHandStart(const MsgFrame& f) { return {seatOf(f), lowWords(f), byteAt(f, DiceDoubleAt)}; }

MsgFrame EncodeHandStart(const HandStart& m)
{
    MsgFrame f = frameOf(MsgType::HandStart, m.seat, {m.dice[0], m.dice[1], m.dice[2], m.dice[3]});
    f[at(DiceDoubleAt)] = m.diceDouble;
    return f;
}

// Deal and draw frames share this layout, so one decoder serves both.
TileDraw DecodeTileDraw(const MsgFrame& f) { return {seatOf(f), lowWords(f)}; }

MsgFrame EncodeDeal(const TileDraw& m)
{
    return frameOf(MsgType::Deal, m.seat, {m.tiles[0], m.tiles[1], m.tiles[2], m.tiles[3]});
}

MsgFrame EncodeDraw(const TileDraw& m)
{
    return frameOf(MsgType::Draw, m.seat, {m.tiles[0], m.tiles[1], m.tiles[2], m.tiles[3]});
}

// Only a w0 low byte of exactly 2 means start.
StartCountdown DecodeStartCountdown(const MsgFrame& f) { return {low(f, 0) == 2}; }

MsgFrame EncodeStartCountdown(const StartCountdown& m)
{
    return frameOf(MsgType::StartCountdown, 0, {m.start ? 2 : 0, 0, 0, 0});
}

TurnPrompt DecodeTurnPrompt(const MsgFrame& f)
{
    TurnPrompt p;
    p.seat = seatOf(f);
    p.option = f.b4();
    p.claims = low(f, 0);
    // Bytes 11-15 lie inside the word area: byte 11 holds the concealed-kong count, 12 the
    // added-kong tile, and 13 onward the concealed-kong tiles, so a count of n reads bytes 13 to
    // 12 + n.
    p.kongs.added = byteAt(f, AddedKongAt);
    for (int j = 1; j <= byteAt(f, KongCountAt) && AddedKongAt + j < FrameSize; ++j)
        p.kongs.concealed.push_back(byteAt(f, AddedKongAt + j));
    p.liangOffer = byteAt(f, LiangOfferAt);
    p.hints = hintList(f);
    p.seconds = byteAt(f, PromptSecondsAt);
    return p;
}

MsgFrame EncodeTurnPrompt(const TurnPrompt& m)
{
    MsgFrame f = frameOf(MsgType::TurnPrompt, m.seat, {m.claims, 0, 0, 0}, m.option);
    const auto& kongs = m.kongs.concealed;
    // The count byte is capped at 255.
    f[at(KongCountAt)] = static_cast<uint8_t>(std::min<std::size_t>(kongs.size(), 255));
    f[at(AddedKongAt)] = m.kongs.added;
    // Kong tiles are written before the liang offer, the hints and the seconds. With more than
    // three they reach byte 16, and those later writes take precedence at bytes 16, 20-33 and 100.
    for (std::size_t j = 0; j < kongs.size() && j < 255; ++j)
        f[at(AddedKongAt + 1) + j] = kongs[j];
    f[at(LiangOfferAt)] = m.liangOffer;
    putHints(f, m.hints);
    f[at(PromptSecondsAt)] = m.seconds;
    return f;
}

// The tile is in w3 and the not-drawn mark in w1; the declaration follows from byte 16.
SeatDiscard DecodeSeatDiscard(const MsgFrame& f) { return {seatOf(f), low(f, 3), low(f, 1), declaration(f)}; }

MsgFrame EncodeSeatDiscard(const SeatDiscard& m)
{
    MsgFrame f = frameOf(MsgType::Discard, m.seat, {0, m.notDrawn, 0, m.tile});
    putDeclaration(f, m.decl);
    return f;
}

SeatClaim DecodeSeatClaim(const MsgFrame& f)
{
    // w0 carries the action bits and w1-w3 the three tiles.
    return {seatOf(f), low(f, 0), {low(f, 1), low(f, 2), low(f, 3)}, declaration(f)};
}

MsgFrame EncodeSeatClaim(const SeatClaim& m)
{
    MsgFrame f = frameOf(MsgType::Claim, m.seat, {m.action, m.tiles[0], m.tiles[1], m.tiles[2]});
    putDeclaration(f, m.decl);
    return f;
}

// The mode is byte 16, the same byte the turn prompt uses for its liang offer.
LiangAccept DecodeLiangAccept(const MsgFrame& f) { return {seatOf(f), byteAt(f, LiangOfferAt), hintList(f)}; }

namespace {

MsgFrame liangFrame(MsgType type, const LiangAccept& m)
{
    MsgFrame f = frameOf(type, m.seat);
    // Messages 10 and 11 share this layout and differ only in their type.
    f[at(LiangOfferAt)] = m.mode;
    putHints(f, m.hints);
    return f;
}

} // namespace

MsgFrame EncodeShowHandAccepted(const LiangAccept& m) { return liangFrame(MsgType::ShowHandAccepted, m); }

MsgFrame EncodeShowHandList(const LiangAccept& m) { return liangFrame(MsgType::ShowHandList, m); }

// The tile is in w3 and the multiplier in w1; only a byte 16 equal to 1 means at once.
FlipTile DecodeFlipTile(const MsgFrame& f) { return {low(f, 3), low(f, 1), byteAt(f, FlipAtOnceAt) == 1}; }

MsgFrame EncodeFlipTile(const FlipTile& m)
{
    MsgFrame f = frameOf(MsgType::FaceUpWallTile, 0, {0, m.multiplier, 0, m.tile});
    f[at(FlipAtOnceAt)] = m.atOnce ? 1 : 0;
    return f;
}

ShowHands DecodeShowHands(const MsgFrame& f)
{
    ShowHands s;
    s.seat = seatOf(f);
    // The list ends at the first zero byte, so a tile 0 cannot be carried and cuts the list short.
    for (int i = 0; i < ShowHands::MaxTiles && byteAt(f, RevealAt + i) != 0; ++i)
        s.tiles.push_back(byteAt(f, RevealAt + i));
    return s;
}

MsgFrame EncodeShowHands(const ShowHands& m)
{
    MsgFrame f = frameOf(MsgType::ShowHands, m.seat);
    for (std::size_t i = 0; i < m.tiles.size() && i < ShowHands::MaxTiles; ++i)
        f[at(RevealAt) + i] = m.tiles[i];
    return f;
}

ChatLine DecodeChatLine(const MsgFrame& f)
{
    ChatLine chat;
    chat.kind = low(f, 0);
    chat.number = low(f, 3);
    // The text field is bytes 16-215 and may take byte 216 for a trailing pair; the sender name is
    // bytes 217-232.
    chat.text = FrameReader(f, ChatTextAt).gbkMixedText(ChatTextLen);
    chat.seatBit = seatOf(f);
    chat.senderName = FrameReader(f, ChatNameAt).singleByteText(ChatNameLen);
    return chat;
}

MsgFrame EncodeChatLine(const ChatLine& m)
{
    MsgFrame f = frameOf(MsgType::Chat, static_cast<uint8_t>(m.seatBit), {m.kind, 0, 0, m.number});
    putText(f, ChatTextAt, ChatTextLen, m.text);
    putText(f, ChatNameAt, ChatNameLen, m.senderName);
    return f;
}

bool IsPluginChat(const MsgFrame& f)
{
    // Bytes 236-239, read big-endian, must equal one of the two marker constants; the chat encoder
    // leaves them zero.
    const uint32_t marker = FrameReader(f, ChatMarkerAt).be32();
    return marker == PluginMarkerLong || marker == PluginMarkerShort;
}

namespace {

constexpr int BagCountAt = 16, BagEntriesAt = 17, BagEntrySize = 6, BagLastByte = 256;
constexpr int BagItemAt = 16;

BagEntry readBagEntry(const MsgFrame& f, int from)
{
    FrameReader r(f, at(from));
    const int lo = r.u8();
    // An entry is a 16-bit little-endian item id followed by a 32-bit little-endian count, read as
    // signed.
    const int id = lo | r.u8() << 8;
    return {id, static_cast<int32_t>(r.le32())};
}

void writeBagEntry(MsgFrame& f, int from, const BagEntry& e)
{
    FrameWriter(f, at(from))
        .u8(static_cast<uint8_t>(e.itemId & 0xFF))
        .u8(static_cast<uint8_t>((e.itemId >> 8) & 0xFF))
        .le32(static_cast<uint32_t>(e.count));
}

} // namespace

BagList DecodeBagList(const MsgFrame& f)
{
    BagList m;
    const int n = byteAt(f, BagCountAt);
    for (int i = 0; i < n; ++i) {
        const int from = BagEntriesAt + BagEntrySize * i;
        // from + 5 must not pass byte 256. The last entry that fits starts at 251, so at most 40
        // entries are read whatever the count byte says.
        if (from + BagEntrySize - 1 > BagLastByte)
            break;
        m.entries.push_back(readBagEntry(f, from));
    }
    return m;
}

MsgFrame EncodeBagList(const BagList& m)
{
    MsgFrame f = frameOf(MsgType::BagList, 0);
    // The count is capped at BagList::MaxEntries.
    const int n = std::min<int>(int(m.entries.size()), BagList::MaxEntries);
    f[at(BagCountAt)] = static_cast<uint8_t>(n);
    for (int i = 0; i < n; ++i)
        writeBagEntry(f, BagEntriesAt + BagEntrySize * i, m.entries[at(i)]);
    return f;
}

BagChange DecodeBagChange(const MsgFrame& f)
{
    return {readBagEntry(f, BagItemAt)};
}

MsgFrame EncodeBagChange(const BagChange& m)
{
    MsgFrame f = frameOf(MsgType::BagChange, 0);
    writeBagEntry(f, BagItemAt, m.item);
    return f;
}

namespace {

// A winner record has its key at +0, its name at +4, its time at +20, its text at +24, a 16-bit
// number at +48, a 32-bit one at +50, the item count at +54, items from +55, and a kind byte after
// the items; the records start at byte 19.
constexpr int WinSubTypeAt = 16, WinNewsAt = 17, WinCountAt = 18, WinRecordsAt = 19;
constexpr int WinNameAt = 4, WinNameLen = 16, WinTimeAt = 20, WinTextAt = 24, WinTextLen = 24;
constexpr int WinShortAt = 48, WinLongAt = 50, WinItemCountAt = 54, WinItemsAt = 55;
constexpr int WinItemSize = BagEntrySize, WinFixedSize = 56;   // an item is laid out as a bag entry

// 55 bytes, plus six per item, plus the kind byte: two items give 68 bytes.
int winnerSize(int items) { return WinFixedSize + WinItemSize * items; }

// A text field of a winner record: a byte of 0x80 or more takes the next
// byte with it, a zero byte ends the text, and no character runs past the
// field. With `cut`, a double-byte character that starts in the field's last
// three bytes, or a single-byte one in its last two, ends the text with "...".
QString winnerText(const MsgFrame& f, int from, int size, bool cut)
{
    QByteArray raw;
    for (int i = 0; i < size;) {
        const uint8_t b = byteAt(f, from + i);
        if (b == 0)
            break;
        const int len = b < 0x80 ? 1 : 2;
        // For the 24-byte field with cut, a single-byte character at 22 or a pair starting at 21
        // ends the text, so 22 ASCII characters and one more give those 22 characters and "...".
        if (cut && i >= size - (len == 2 ? 3 : 2))
            return gbk::decode(raw) + QStringLiteral("...");
        // Without cut, a pair that would cross the field's end stops the text instead.
        if (i + len > size)
            break;
        for (int k = 0; k < len; ++k)
            raw.append(static_cast<char>(byteAt(f, from + i + k)));
        i += len;
    }
    return gbk::decode(raw);
}

int32_t le32At(const MsgFrame& f, int i) { return static_cast<int32_t>(FrameReader(f, at(i)).le32()); }

int le16At(const MsgFrame& f, int i) { return byteAt(f, i) | (byteAt(f, i + 1) << 8); }

void putLe16(MsgFrame& f, int i, int v)
{
    f[at(i)] = static_cast<uint8_t>(v & 0xFF);
    f[at(i + 1)] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

PrizeWinnerRecord readWinner(const MsgFrame& f, int from, int items)
{
    PrizeWinnerRecord r;
    r.key = le32At(f, from);
    r.name = winnerText(f, from + WinNameAt, WinNameLen, false);
    r.time = le32At(f, from + WinTimeAt);
    r.text = winnerText(f, from + WinTextAt, WinTextLen, true);
    // The 16-bit number is read unsigned and then taken as signed.
    r.shortNumber = static_cast<int16_t>(le16At(f, from + WinShortAt));
    r.longNumber = le32At(f, from + WinLongAt);
    for (int i = 0; i < items; ++i) {
        const BagEntry item = readBagEntry(f, from + WinItemsAt + WinItemSize * i);
        r.itemIds.push_back(item.itemId);
        r.itemCounts.push_back(item.count);
    }
    // The kind byte sits right after the last item, so its offset depends on the item count.
    r.kind = byteAt(f, from + WinItemsAt + WinItemSize * items);
    return r;
}

void writeWinner(MsgFrame& f, int from, const PrizeWinnerRecord& r)
{
    // Only as many items as both lists have are written; extra ids or counts are dropped.
    const int items = static_cast<int>(std::min(r.itemIds.size(), r.itemCounts.size()));
    FrameWriter(f, at(from)).le32(static_cast<uint32_t>(r.key));
    putText(f, from + WinNameAt, WinNameLen, r.name);
    FrameWriter(f, at(from + WinTimeAt)).le32(static_cast<uint32_t>(r.time));
    putText(f, from + WinTextAt, WinTextLen, r.text);
    putLe16(f, from + WinShortAt, r.shortNumber);
    FrameWriter(f, at(from + WinLongAt)).le32(static_cast<uint32_t>(r.longNumber));
    f[at(from + WinItemCountAt)] = static_cast<uint8_t>(items);
    for (int i = 0; i < items; ++i) {
        writeBagEntry(f, from + WinItemsAt + WinItemSize * i, {r.itemIds[at(i)], r.itemCounts[at(i)]});
    }
    f[at(from + WinItemsAt + WinItemSize * items)] = r.kind;
}

} // namespace

std::optional<PrizeWinners> DecodePrizeWinners(const MsgFrame& f)
{
    // A message 94 whose sub-type byte differs yields nothing rather than a list.
    if (byteAt(f, WinSubTypeAt) != PrizeWinners::SubType)
        return std::nullopt;
    PrizeWinners m;
    m.news = byteAt(f, WinNewsAt) == PrizeWinners::NewsMark;
    int from = WinRecordsAt;
    for (int i = 0; i < byteAt(f, WinCountAt); ++i) {
        // The item count byte must lie inside the frame before it is read, and each record must
        // fit wholly. A count byte that claims more records than fit ends the list early.
        if (from + WinItemCountAt >= FrameSize)
            break;
        const int items = byteAt(f, from + WinItemCountAt);
        if (from + winnerSize(items) > FrameSize)
            break;
        m.records.push_back(readWinner(f, from, items));
        from += winnerSize(items);
    }
    return m;
}

MsgFrame EncodePrizeWinners(const PrizeWinners& m)
{
    MsgFrame f = frameOf(MsgType::PrizeList, 0);
    f[at(WinSubTypeAt)] = PrizeWinners::SubType;
    f[at(WinNewsAt)] = m.news ? PrizeWinners::NewsMark : 0;
    int from = WinRecordsAt, count = 0;
    for (const PrizeWinnerRecord& r : m.records) {
        const int items = static_cast<int>(std::min(r.itemIds.size(), r.itemCounts.size()));
        // Writing stops at the first record that does not fit, even if a later, smaller one would;
        // there are at most 255 records, the limit of the count byte.
        if (from + winnerSize(items) > FrameSize || count == 255)
            break;
        writeWinner(f, from, r);
        from += winnerSize(items);
        ++count;
    }
    f[at(WinCountAt)] = static_cast<uint8_t>(count);
    return f;
}

} // namespace torvelle::wire
