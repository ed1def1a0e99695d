#include "Frames.h"

#include <QStringEncoder>

#include <cstdlib>

namespace tableserver {
namespace {

void putWord(Frame& f, int offset, int value)
{
    const auto v = static_cast<std::uint16_t>(value);
    f[offset] = static_cast<std::uint8_t>(v >> 8);
    f[offset + 1] = static_cast<std::uint8_t>(v & 0xFF);
}

void putLE(Frame& f, int offset, std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        f[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t magnitude(std::int64_t v)
{
    return v < 0 ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
}

// Writes the text's GBK bytes from offset, whole characters only, at most max bytes.
void putText(Frame& f, int offset, int max, const QString& text)
{
    int used = 0;
    for (QChar c : text) {
        const QByteArray b = toGbk(QString(c));
        if (used + b.size() > max)
            break;
        for (char ch : b)
            f[offset + used++] = static_cast<std::uint8_t>(ch);
    }
}

void putTiles(Frame& f, int offset, const Tiles& tiles, int max)
{
    for (int i = 0; i < int(tiles.size()) && i < max; ++i)
        f[offset + i] = tiles[i];
}

QString readAnsi(const Frame& f, int from, int to)
{
    QString s;
    for (int i = from; i <= to && f[i] != 0; ++i)
        s += QChar(f[i]);
    return s;
}

Frame headerOnly(int type, std::uint8_t seat, Token t, std::array<int, 4> w = {})
{
    return makeFrame(Header{type, seat, 0, w}, t);
}

} // namespace

int frameType(const Frame& f) { return f[3]; }
int frameSeat(const Frame& f) { return f[6] & 0x0F; }
int frameOption(const Frame& f) { return f[7]; }
int frameWord(const Frame& f, int i)
{
    return static_cast<std::int16_t>((f[8 + 2 * i] << 8) | f[9 + 2 * i]);
}
Token frameToken(const Frame& f) { return {f[260], f[261]}; }
std::uint32_t frameReconnectId(const Frame& f)
{
    return std::uint32_t(f[268]) | std::uint32_t(f[269]) << 8 | std::uint32_t(f[270]) << 16
         | std::uint32_t(f[271]) << 24;
}

Frame makeFrame(const Header& h, Token token)
{
    Frame f{};
    putWord(f, 2, h.type);
    f[6] = h.seat;
    f[7] = h.option;
    for (int i = 0; i < 4; ++i)
        putWord(f, 8 + 2 * i, h.w[i]);
    f[260] = token[0];
    f[261] = token[1];
    return f;
}

QByteArray toGbk(const QString& text)
{
    QStringEncoder enc("GBK");
    if (!enc.isValid())
        return text.toLatin1();
    return enc.encode(text);
}

// ---- Server to client -------------------------------------------------

Frame encodeLoginReply(Token t, int result, int turnSeconds, int timeoutLimit)
{
    return headerOnly(kLogin, 0, t, {timeoutLimit, turnSeconds & 0x0F, 0, result});
}

Frame encodeSeatName(Token t, std::uint8_t seat, const QString& account)
{
    Frame f = headerOnly(kSeatName, seat, t);
    putText(f, 16, 16, account);
    return f;
}

Frame encodeUserInfo(Token t, std::uint8_t seat, const UserRecord& u)
{
    Frame f = headerOnly(kUserInfo, seat, t);
    putText(f, 16, 32, u.nickName);
    putText(f, 48, 16, u.faceCode);
    f[64] = u.sex;
    putLE(f, 80, u.points, 8);
    putLE(f, 96, u.gold, 8);
    putText(f, 112, 16, u.levelTitle);
    putText(f, 168, 16, u.account);
    putText(f, 184, 24, u.tag);
    f[208] = u.ready ? 1 : 0;
    putText(f, 210, 8, u.voiceLang);
    putText(f, 218, 8, u.voiceCode);
    putLE(f, 226, u.userId, 8);
    f[255] = 1;  // no prop plug-in at this table
    return f;
}

Frame encodeReady(Token t, std::uint8_t seat, const QString& account)
{
    Frame f = headerOnly(kReady, seat, t, {0, 0, 0, 1});
    putText(f, 16, 16, account);
    return f;
}

Frame encodeHandStart(Token t, std::uint8_t bankerBit, std::array<int, 4> dice, bool diceDouble)
{
    Frame f = headerOnly(kHandStart, bankerBit, t, dice);
    f[18] = diceDouble ? 1 : 0;
    return f;
}

Frame encodeDeal(Token t, std::uint8_t seat, std::array<Tile, 4> tiles)
{
    return headerOnly(kDeal, seat, t, {tiles[0], tiles[1], tiles[2], tiles[3]});
}

Frame encodeDraw(Token t, std::uint8_t seat, Tile tile)
{
    return headerOnly(kDraw, seat, t, {0, 0, 0, tile});
}

Frame encodeTurnPrompt(Token t, std::uint8_t seat, const PromptInfo& p)
{
    Frame f = makeFrame(Header{kTurnPrompt, seat, p.option, {p.claims & 0xFF, 0, 0, 0}}, t);
    if (p.mayDeclare) {
        f[16] = 1;
        putTiles(f, 20, p.hints, 14);
    }
    f[100] = static_cast<std::uint8_t>(p.seconds);
    return f;
}

Frame encodeDiscard(Token t, std::uint8_t seat, Tile tile, int declareKind, int hiddenTriplets)
{
    Frame f = headerOnly(kDiscard, seat, t, {0, 0, 0, tile});
    f[16] = static_cast<std::uint8_t>(declareKind);
    f[17] = static_cast<std::uint8_t>(hiddenTriplets);
    return f;
}

Frame encodeAction(Token t, std::uint8_t seat, int action, std::array<Tile, 3> tiles,
                   int declareKind, int hiddenTriplets)
{
    Frame f = headerOnly(kAction, seat, t, {action, tiles[0], tiles[1], tiles[2]});
    f[16] = static_cast<std::uint8_t>(declareKind);
    f[17] = static_cast<std::uint8_t>(hiddenTriplets);
    return f;
}

Frame encodeLiangDaoPick(Token t, std::uint8_t seat)
{
    return headerOnly(kLiangDaoPick, seat, t);
}

Frame encodeLiangDaoList(Token t, std::uint8_t seat, int mode, const Tiles& hints)
{
    Frame f = headerOnly(kLiangDaoList, seat, t);
    f[16] = static_cast<std::uint8_t>(mode);
    putTiles(f, 20, hints, 14);
    return f;
}

Frame encodeShowHands(Token t, std::uint8_t seat, const Tiles& concealed)
{
    Frame f = headerOnly(kShowHands, seat, t);
    putTiles(f, 16, concealed, 18);
    return f;
}

Frame encodeTableState(Token t, std::uint8_t seatByte, int status, int w1,
                       std::uint32_t wealth, std::uint32_t reconnectId)
{
    Frame f = headerOnly(kTableState, seatByte, t, {0, w1, 0, status});
    putLE(f, 16, wealth, 4);
    putLE(f, 268, reconnectId, 4);
    return f;
}

Frame encodeSeatResult(Token t, std::uint8_t seat, const SeatSettlement& s)
{
    // w1 = 0: the client negates the total, so the total goes out negated.
    Frame f = headerOnly(kSeatResult, seat, t);
    const std::int64_t total = s.handAmount();
    putLE(f, 16, static_cast<std::uint64_t>(-total), 8);
    putLE(f, 24, magnitude(total), 8);
    f[128] = total < 0 ? 1 : 0;
    putLE(f, 129, magnitude(total), 8);
    return f;
}

Frame encodeSettle(Token t, std::uint8_t seat, const Settlement& st, int seatIndex,
                   const QString& levelTitle)
{
    const SeatSettlement& s = st.seats[seatIndex];
    Frame f = headerOnly(kSettle, seat, t, {0, st.baseStake, 0, 1});
    for (int i = 0; i < 4; ++i)
        f[16 + i] = static_cast<std::uint8_t>(s.huPaiKind >> (24 - 8 * i));
    f[20] = s.discardedWinner;
    f[21] = s.selfDrawn;
    f[22] = s.lastTile;
    f[27] = s.banker;
    f[28] = s.discardAfterKong;
    f[33] = s.handHasWinner;
    f[34] = s.won;
    f[35] = s.declared;
    putLE(f, 36, magnitude(s.handAmount()), 8);
    f[44] = s.handAmount() < 0 ? 2 : 1;
    putText(f, 45, 16, levelTitle);
    const int n = std::min<int>(int(s.kongs.size()), 4);
    f[66] = static_cast<std::uint8_t>(n);
    for (int j = 0; j < n; ++j) {
        f[67 + 4 * j] = s.kongs[j].kind;
        f[68 + 4 * j] = s.kongs[j].tile;
        f[70 + 4 * j] = s.kongs[j].payerBit;
    }
    f[102] = s.winOnKongDraw;
    f[103] = s.huAmount < 0 ? 2 : 1;
    putLE(f, 106, magnitude(s.huAmount), 8);
    return f;
}

Frame encodeUserLeave(Token t, const QString& account)
{
    Frame f = headerOnly(kUserLeave, 0, t);
    putText(f, 16, 16, account);
    return f;
}

Frame encodeExitNotice(Token t, const QString& text)
{
    Frame f = headerOnly(kExitNotice, 0, t);
    putText(f, 16, 200, text);
    return f;
}

Frame encodeReconnectReply(Token t, int result)
{
    return headerOnly(kReconnectReply, 0, t, {0, 0, 0, result});
}

Frame encodeSnapshot(Token t, std::uint8_t seat, const SnapshotSeat& s)
{
    Frame f = makeFrame(Header{kSnapshot, seat, static_cast<std::uint8_t>(s.riverCount),
                               {0, s.frontTaken, 0, s.backWord}}, t);
    int i = 0;
    for (Tile tile : s.faceUp)
        if (i < 24) { f[16 + 2 * i] = 0x20; f[17 + 2 * i] = tile; ++i; }
    for (Tile tile : s.concealed)
        if (i < 24) { f[16 + 2 * i] = 0x10; f[17 + 2 * i] = tile; ++i; }
    return f;
}

int snapshotBackWord(int backTaken)
{
    const int b = ((backTaken % 84) + 84) % 84;
    return b % 2 == 0 ? (83 - b + 84) % 84 : (5 - b + 84) % 84;
}

// ---- Client to server -------------------------------------------------

std::optional<LoginRequest> decodeLogin(const Frame& f)
{
    const int type = frameType(f);
    if (f[2] != 0 || (type != kLogin && type != kReconnect))
        return std::nullopt;
    LoginRequest r;
    r.reconnect = type == kReconnect;
    r.account = readAnsi(f, 16, 31);
    r.credential = readAnsi(f, 32, 259);
    r.token = frameToken(f);
    r.reconnectId = frameReconnectId(f);
    if (r.account.isEmpty())
        return std::nullopt;
    return r;
}

std::optional<DiscardRequest> decodeDiscard(const Frame& f)
{
    if (f[2] != 0 || frameType(f) != kDiscard)
        return std::nullopt;
    return DiscardRequest{frameSeat(f), frameOption(f), static_cast<Tile>(f[15]), frameWord(f, 1)};
}

std::optional<ActionRequest> decodeAction(const Frame& f)
{
    if (f[2] != 0 || frameType(f) != kAction)
        return std::nullopt;
    ActionRequest r;
    r.seat = frameSeat(f);
    r.option = frameOption(f);
    r.action = frameWord(f, 0);
    for (int i = 0; i < 3; ++i)
        r.tiles[i] = f[11 + 2 * i];
    if (f[16] == 1) {
        if (f[17] > 4)
            return std::nullopt;
        r.declares = true;
        for (int i = 0; i < f[17]; ++i)
            r.hiddenTriplets.push_back(f[20 + i]);
    }
    return r;
}

std::optional<ContinueRequest> decodeContinue(const Frame& f)
{
    if (f[2] != 0 || frameType(f) != kTableState)
        return std::nullopt;
    ContinueRequest r;
    r.seat = frameSeat(f);
    r.ready = frameWord(f, 3) == 1;
    bool allZero = true;
    for (int i = 0; i < 4; ++i)
        allZero = allZero && frameWord(f, i) == 0;
    r.standUp = allZero && f[260] == 0 && f[261] == 0;
    return r;
}

std::optional<HeartbeatRequest> decodeHeartbeat(const Frame& f)
{
    if (f[2] != 0 || frameType(f) != kHeartbeat)
        return std::nullopt;
    return HeartbeatRequest{frameSeat(f)};
}

} // namespace tableserver
