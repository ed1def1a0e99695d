/*
 * Builds the frames the client sends and reads them back the way the game server sees them. Most
 * encoders start from a header built by head(), which EncodeHead lays into the frame's fixed
 * offsets, and then write any body with FrameWriter. Login, item-order, prize-list and notice
 * frames fill the frame directly. Each decoder checks the type with isType, then pulls out the
 * seat's low bits, the option byte, the words and any body. A reconnect frame is the login frame
 * with a new type plus the token and id, so both decode through DecodeLogin.
 */
#include "wire/ClientMessages.h"

#include "wire/Gbk.h"
#include "wire/MessageType.h"

#include <algorithm>

namespace torvelle::wire {

namespace {

constexpr int ChatMaxChars = 100;
constexpr int ChatNameAt = 217;
constexpr int LoginNameAt = 16;
constexpr int LoginNameMax = 16;
constexpr int LoginPassAt = 32;
constexpr int LoginFlagAt = 14;
// The shown-hand count sits one byte into the body and its tiles four bytes in. The body's first
// byte set to 1 is the mark that they are there.
constexpr int ShownHandCountAt = frameoff::Body + 1;
constexpr int ShownHandTilesAt = frameoff::Body + 4;
constexpr std::size_t MaxShownTriplets = 4;

// A value that does not fit its byte leaves the byte 0.
uint8_t byteOrZero(int v) { return v >= 0 && v <= 255 ? static_cast<uint8_t>(v) : 0; }

// Puts the option in b4 and the four words into the header; b2 is not set here.
MsgHead head(MsgType type, uint8_t seat, uint8_t option = 0, const std::array<int16_t, 4>& words = {})
{
    MsgHead h;
    h.type = TypeByte(type);
    h.seat = seat;
    h.b4 = option;
    for (int i = 0; i < 4; ++i)
        h.setWord(i, words[static_cast<std::size_t>(i)]);
    return h;
}

// The single-byte codes of the text; false when a character has none.
bool singleByteCodes(const QString& text, QByteArray& out)
{
    // Equal sizes mean no character took two bytes: "ab" gives 2 bytes and passes, while one
    // double-byte character gives 2 bytes for 1 unit and fails.
    out = gbk::encode(text);
    return out.size() == text.size();
}

} // namespace

MsgFrame EncodeHead(const MsgHead& head)
{
    MsgFrame f;
    // A negative type leaves the high byte 0; otherwise bits 8 to 15 go to TypeHigh.
    f[frameoff::TypeHigh] = head.type >= 0 ? static_cast<uint8_t>(head.type >> 8) : 0;
    f[frameoff::Type] = static_cast<uint8_t>(head.type & 0xFF);
    f[frameoff::B2] = head.b2;
    f[frameoff::Seat] = head.seat;
    f[frameoff::B4] = head.b4;
    for (int i = 0; i < 4; ++i)
        f.setWord(i, head.word(i));
    return f;
}

MsgFrame EncodeClaim(const ClaimOut& m)
{
    MsgFrame f = EncodeHead(head(MsgType::Claim, m.seat, m.option, m.words));
    // Without a shown hand the body stays zero, which DecodeClaim reads as no shown hand.
    if (!m.shownHand)
        return f;
    const auto& tiles = m.shownHand->tiles;
    f[frameoff::Body] = 1;
    // The count is written as given, even when more or fewer tiles follow. byteOrZero turns a
    // count of 300 into 0.
    f[ShownHandCountAt] = byteOrZero(m.shownHand->count);
    // Only the first four tiles are written. With fewer tiles than four, the remaining bytes stay
    // zero.
    for (std::size_t i = 0; i < tiles.size() && i < MaxShownTriplets; ++i)
        f[ShownHandTilesAt + i] = byteOrZero(tiles[i]);
    return f;
}

MsgFrame EncodeDiscard(uint8_t seat, uint8_t option, const std::array<int16_t, 4>& words)
{
    return EncodeHead(head(MsgType::Discard, seat, option, words));
}

// w3 = 1 is what DecodeContinue reads as ready.
MsgFrame EncodeContinue(uint8_t seat) { return EncodeHead(head(MsgType::TableStatus, seat, 0, {0, 0, 0, 1})); }

// All four words are zero. DecodeContinue reads that, together with zero token bytes, as standing
// up.
MsgFrame EncodeStandUp(uint8_t seat) { return EncodeHead(head(MsgType::TableStatus, seat)); }

MsgFrame EncodeHeartbeat(uint8_t seat) { return EncodeHead(head(MsgType::Heartbeat, seat)); }

QString ChatCut(const QString& text)
{
    // Counts are UTF-16 code units.
    if (text.size() <= ChatMaxChars)
        return text;
    // If unit 99 is a high surrogate, a cut at 100 would separate it from its low half, so only 99
    // units are kept. For example, 150 units with a pair at 99 and 100 give 99 units.
    const bool splitPair = text.at(ChatMaxChars - 1).isHighSurrogate();
    return text.left(splitPair ? ChatMaxChars - 1 : ChatMaxChars);
}

std::optional<MsgFrame> EncodeChat(const ChatOut& m)
{
    if (m.text.isEmpty() && m.kind != ChatKindEmoticon)
        return std::nullopt;
    // The words carry kind, whisper seat bit, list mark and number, in that order.
    MsgFrame f = EncodeHead(head(MsgType::Chat, m.seat, 0, {m.kind, m.whisperSeat, m.listMark, m.number}));
    FrameWriter(f, frameoff::Body).gbk(ChatCut(m.text));
    // For kinds 1 to 3 the own name goes to byte 217. Its bytes are cut so that they end at
    // BodyEnd.
    if (m.kind >= 1 && m.kind <= 3)
        FrameWriter(f, ChatNameAt).bytes(gbk::encode(m.ownName).left(frameoff::BodyEnd - ChatNameAt));
    return f;
}

std::optional<MsgFrame> EncodeLogin(const QString& userName, const QString& userPass)
{
    QByteArray name, pass;
    // Both strings must come out at one byte per character; otherwise no frame is built.
    if (!singleByteCodes(userName, name) || !singleByteCodes(userPass, pass))
        return std::nullopt;
    // The 16-byte name limit keeps the name clear of the password at 32. The password must fit
    // between 32 and BodyEnd.
    if (name.size() > LoginNameMax || pass.size() > frameoff::BodyEnd - LoginPassAt)
        return std::nullopt;
    MsgFrame f;
    f[frameoff::Type] = TypeByte(MsgType::Login);
    f[LoginFlagAt] = 1;
    FrameWriter(f, LoginNameAt).bytes(name);
    FrameWriter(f, LoginPassAt).bytes(pass);
    return f;
}

// The login frame is taken by value, so the caller's copy is not changed.
MsgFrame EncodeReconnect(MsgFrame login, const std::array<uint8_t, 2>& token, const std::array<uint8_t, 4>& id)
{
    login[frameoff::Type] = TypeByte(MsgType::Reconnect);
    login.setToken(token);
    std::copy(id.begin(), id.end(), login.bytes.begin() + frameoff::ReconnectId);
    return login;
}

MsgFrame EncodeItemOrder(const ItemOrderOut& m)
{
    MsgFrame f;
    f[frameoff::Type] = TypeByte(MsgType::ItemOrder);
    // A kind byte, then two little-endian 32-bit values back to back; DecodeItemOrder reads them
    // in the same order.
    FrameWriter(f, frameoff::Body).u8(m.kind).le32(m.item).le32(m.count);
    return f;
}

MsgFrame EncodePrizeListRequest(uint32_t key)
{
    MsgFrame f;
    f[frameoff::Type] = TypeByte(MsgType::PrizeList);
    FrameWriter(f, frameoff::Body).le32(key);
    return f;
}

MsgFrame EncodeNoticeRequest()
{
    MsgFrame f;
    f[frameoff::Type] = TypeByte(MsgType::Notice);
    return f;
}

namespace {

bool isType(const MsgFrame& f, MsgType type)
{
    // A nonzero high type byte never matches, even when the low byte does.
    return f[frameoff::TypeHigh] == 0 && f.type() == TypeByte(type);
}

// Only the low four bits of the seat byte are kept.
uint8_t seatOf(const MsgFrame& f) { return static_cast<uint8_t>(f.seat() & 15); }

std::array<int16_t, 4> words(const MsgFrame& f)
{
    std::array<int16_t, 4> w{};
    for (int i = 0; i < 4; ++i)
        w[static_cast<std::size_t>(i)] = static_cast<int16_t>(f.word(i));
    return w;
}

} // namespace

std::optional<DiscardOut> DecodeDiscard(const MsgFrame& f)
{
    if (!isType(f, MsgType::Discard))
        return std::nullopt;
    return DiscardOut{seatOf(f), f.b4(), words(f)};
}

std::optional<ClaimOut> DecodeClaim(const MsgFrame& f)
{
    if (!isType(f, MsgType::Claim))
        return std::nullopt;
    ClaimOut m{seatOf(f), f.b4(), words(f), std::nullopt};
    // A shown hand is read only when the body's first byte is exactly 1.
    if (f[frameoff::Body] != 1)
        return m;
    ShownHandOut shown;
    shown.count = f[ShownHandCountAt];
    // Up to the smaller of count and four tiles are read. A count byte of 6 reads four tiles but
    // keeps 6 as the count.
    for (std::size_t i = 0; i < static_cast<std::size_t>(shown.count) && i < MaxShownTriplets; ++i)
        shown.tiles.push_back(f[ShownHandTilesAt + i]);
    m.shownHand = shown;
    return m;
}

std::optional<ContinueOut> DecodeContinue(const MsgFrame& f)
{
    if (!isType(f, MsgType::TableStatus))
        return std::nullopt;
    const auto w = words(f);
    const bool noWords = w == std::array<int16_t, 4>{};
    // standUp needs all four words zero and both token bytes zero, so a stamped frame with zero
    // words is not a stand-up. A continue frame gives ready true and standUp false.
    return ContinueOut{seatOf(f), w[3] == 1, noWords && f.token() == std::array<uint8_t, 2>{}};
}

std::optional<uint8_t> DecodeHeartbeat(const MsgFrame& f)
{
    if (!isType(f, MsgType::Heartbeat))
        return std::nullopt;
    return seatOf(f);
}

std::optional<LoginOut> DecodeLogin(const MsgFrame& f)
{
    // Both frame types share the login layout; the flag records which one came in.
    const bool reconnect = isType(f, MsgType::Reconnect);
    if (!reconnect && !isType(f, MsgType::Login))
        return std::nullopt;
    LoginOut m;
    m.reconnect = reconnect;
    m.userName = FrameReader(f, LoginNameAt).singleByteText(LoginNameMax);
    m.userPass = FrameReader(f, LoginPassAt).singleByteText(frameoff::BodyEnd - LoginPassAt);
    m.token = f.token();
    m.reconnectId = f.reconnectId();
    return m;
}

std::optional<ItemOrderOut> DecodeItemOrder(const MsgFrame& f)
{
    if (!isType(f, MsgType::ItemOrder))
        return std::nullopt;
    // The reads follow the order EncodeItemOrder writes.
    FrameReader r(f, frameoff::Body);
    ItemOrderOut m;
    m.kind = r.u8();
    m.item = r.le32();
    m.count = r.le32();
    return m;
}

std::optional<uint32_t> DecodePrizeListRequest(const MsgFrame& f)
{
    if (!isType(f, MsgType::PrizeList))
        return std::nullopt;
    return FrameReader(f, frameoff::Body).le32();
}

bool DecodeNoticeRequest(const MsgFrame& f)
{
    return isType(f, MsgType::Notice);
}

} // namespace torvelle::wire
