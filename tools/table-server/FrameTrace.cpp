/*
 * Turns frames into one-line trace text. describeFrame prints the common header (type, name, seat,
 * byte 4 and the four words), then a body chosen by direction. clientBody tries the client
 * decoders in turn. serverBody first tries the bag, gold, notice and prize-list formats of
 * itemBody, then its own switch. Both hand anything unmatched to the tournament formatters.
 * Helpers render tile lists, printable ASCII text and the settlement rows' multi-byte amounts.
 */
#include "FrameTrace.h"

#include "TournamentTrace.h"

#include "wire/MatchMessages.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace tableserver {
namespace {

// Stops at the first zero code, so trailing empty slots of a fixed array are not printed; any
// tiles after a zero are not printed either.
template <class List>
std::string tileList(const List& tiles)
{
    std::string s;
    for (auto code : tiles) {
        const Tile t = static_cast<Tile>(code);
        if (t == 0)
            break;
        s += (s.empty() ? "" : ",") + tileName(t);
    }
    return s;
}

std::string text(const QString& q)
{
    std::string s;
    for (QChar c : q)
        s += (c.unicode() >= 0x20 && c.unicode() < 0x7F) ? char(c.unicode()) : '?';
    return s;
}

std::string snapshotBody(const wire::SeatSnapshot& m)
{
    // Only the first faceUpCount face-up entries are shown.
    const std::vector<std::int16_t> up(m.faceUp.begin(), m.faceUp.begin() + m.faceUpCount);
    // Every concealed tile is listed, a hidden one (code 0) as "-".
    std::string hidden;
    for (int i = 0; i < m.concealedCount; ++i)
        hidden += (i ? "," : "") + tileName(static_cast<Tile>(m.concealed[static_cast<std::size_t>(i)]));
    return "faceup=[" + tileList(up) + "] concealed=[" + hidden + "]";
}

// A signed eight-row amount, magnitude least significant row first.
std::string signedAmount(const wire::Settlement& m, int first, int signRow)
{
    // Maps a row number to an array index by subtracting the column's first row.
    auto row = [&m](int r) { return std::uint64_t(m.rows[static_cast<std::size_t>(r - wire::Settlement::FirstRow)]); };
    std::uint64_t v = 0;
    // The most significant row (first+7) is shifted in first, so row first ends as the low byte;
    // rows 01,02,0,0,0,0,0,0 read as 513.
    for (int k = 7; k >= 0; --k)
        v = v << 8 | row(first + k);
    // Sign row 2 prints minus; any other value, 0 included, prints plus.
    return (row(signRow) == 2 ? "-" : "+") + std::to_string(v);
}

std::string settleBody(const wire::Settlement& m)
{
    using namespace settlerow;
    auto row = [&m](int r) { return int(m.rows[static_cast<std::size_t>(r - wire::Settlement::FirstRow)]); };
    // Eight hex digits plus the terminator fit in the 12 bytes.
    char pattern[12];
    std::snprintf(pattern, sizeof pattern, "%02x%02x%02x%02x", row(HuKind), row(HuKind + 1), row(HuKind + 2), row(HuKind + 3));
    std::string marks;
    // Each flag row that is nonzero adds its label, in this order.
    const std::pair<int, const char*> named[] = {{DiscardedWinner, "discarder"}, {SelfDrawn, "selfdrawn"},
        {LastTile, "lasttile"}, {Banker, "banker"}, {DiscardAfterKong, "kongdiscard"}, {Declared, "declared"},
        {WinOnKongDraw, "kongdraw"}};
    for (const auto& [r, name] : named)
        if (row(r))
            marks += (marks.empty() ? "" : ",") + std::string(name);
    std::string kongs;
    // At most four kongs are read, whatever the count row says; each prints as kind:tile:payer
    // from rows 0, 1 and 3 of its four.
    for (int j = 0; j < std::min(row(KongCount), 4); ++j) {
        const int at = Kongs + 4 * j;
        kongs += (kongs.empty() ? "" : ",") + std::to_string(row(at)) + ":" + tileName(static_cast<Tile>(row(at + 1)))
               + ":" + std::to_string(row(at + 3));
    }
    return "won=" + std::to_string(row(Won)) + " pattern=" + pattern + " marks=[" + marks + "] hand="
         + signedAmount(m, HandAmount, HandSign) + " win=" + signedAmount(m, HuAmount, HuSign) + " kongs=[" + kongs + "]";
}

std::string declared(int kind, const std::string& label, int value)
{
    // Prints nothing when kind is zero, so frames without a declaration keep their line short.
    return kind ? " " + label + "=" + std::to_string(value) : "";
}

// What the client sends.
std::string clientBody(const Frame& f)
{
    // The decoders are tried in this order and the first match wins; a frame none of them accepts
    // goes to the tournament formatter.
    if (auto login = wire::DecodeLogin(f))
        return "account=" + text(login->userName);
    if (auto d = wire::DecodeDiscard(f))
        return "tile=" + tileName(static_cast<Tile>(d->words[3] & 0xFF));
    if (auto a = wire::DecodeClaim(f)) {
        const std::array<std::int16_t, 3> tiles{std::int16_t(a->words[1] & 0xFF), std::int16_t(a->words[2] & 0xFF),
                                               std::int16_t(a->words[3] & 0xFF)};
        return "tiles=" + tileList(tiles) + (a->shownHand ? " list=" + std::to_string(a->shownHand->count) : "");
    }
    // Match sign-up is recognised by type alone; its body is the request id.
    if (f.type() == TypeByte(MsgType::MatchSign))
        return "match=" + std::to_string(wire::DecodeRequestId(f));
    if (auto o = wire::DecodeItemOrder(f))
        return "kind=" + std::to_string(o->kind) + " item=" + std::to_string(o->item) + " count=" + std::to_string(o->count);
    if (auto key = wire::DecodePrizeListRequest(f))
        return "key=" + std::to_string(*key);
    return tournamentClientBody(f);
}

// The bag, gold and notice messages the server sends.
std::string itemBody(const Frame& f)
{
    // Any other type returns empty, which tells serverBody to keep looking.
    switch (static_cast<MsgType>(f.type())) {
    case MsgType::BagList: {
        std::string items;
        for (const auto& e : wire::DecodeBagList(f).entries)
            items += (items.empty() ? "" : ",") + std::to_string(e.itemId) + ":" + std::to_string(e.count);
        return "items=" + items;
    }
    case MsgType::BagChange: {
        const auto e = wire::DecodeBagChange(f).item;
        return "item=" + std::to_string(e.itemId) + " count=" + std::to_string(e.count);
    }
    case MsgType::MyGold: {
        const auto g = wire::DecodeMyGold(f);
        return "amount=" + std::to_string(std::int64_t(g.amount)) + " text=" + text(g.text);
    }
    case MsgType::Notice: {
        const auto n = wire::DecodeServerNotice(f);
        return "subtype=" + std::to_string(n.subtype) + " text=" + text(n.text);
    }
    case MsgType::PrizeList: {
        const auto list = wire::DecodePrizeWinners(f);
        std::string keys;
        // A prize frame that fails to decode yields no keys and an empty body, so serverBody falls
        // through to its own switch and then to the tournament formatter.
        for (const auto& r : list ? list->records : std::vector<wire::PrizeWinnerRecord>{})
            keys += (keys.empty() ? "" : ",") + std::to_string(r.key);
        return list ? "news=" + std::to_string(list->news ? 1 : 0) + " keys=" + keys : "";
    }
    default: return "";
    }
}

// What the server sends.
std::string serverBody(const Frame& f)
{
    // Item formats are tried first; a non-empty result ends the search.
    if (std::string items = itemBody(f); !items.empty())
        return items;
    switch (static_cast<MsgType>(f.type())) {
    case MsgType::SeatName:
    case MsgType::Ready: return "name=" + text(wire::DecodeNameMessage(f).name);
    case MsgType::Departure: return "name=" + text(wire::DecodeUserLeave(f).name);
    case MsgType::UserInfo: {
        const wire::UserFrame u = wire::DecodeUserFrame(f);
        return "account=" + text(u.record.AccountName) + " ready=" + std::to_string(u.ready ? 1 : 0);
    }
    case MsgType::Deal: return "tiles=" + tileList(wire::DecodeTileDraw(f).tiles);
    // A draw shows only the tile in slot 3 of the decoded tiles.
    case MsgType::Draw: return "tile=" + tileName(static_cast<Tile>(wire::DecodeTileDraw(f).tiles[3]));
    case MsgType::Discard: {
        const wire::SeatDiscard d = wire::DecodeSeatDiscard(f);
        return "tile=" + tileName(static_cast<Tile>(d.tile)) + declared(d.decl.kind, "declare", d.decl.kind)
             + declared(d.decl.kind, "hidden", d.decl.hidden);
    }
    case MsgType::Claim: {
        const wire::SeatClaim a = wire::DecodeSeatClaim(f);
        return "tiles=" + tileList(a.tiles) + declared(a.decl.kind, "list", a.decl.hidden);
    }
    case MsgType::TurnPrompt: {
        const wire::TurnPrompt p = wire::DecodeTurnPrompt(f);
        // Hints are printed only when the prompt offers a declare (liangOffer 1).
        return "secs=" + std::to_string(p.seconds) + (p.liangOffer == 1 ? " declare hints=" + tileList(p.hints) : "");
    }
    case MsgType::ShowHandList: {
        const wire::LiangAccept l = wire::DecodeLiangAccept(f);
        return "mode=" + std::to_string(l.mode) + " hints=" + tileList(l.hints);
    }
    case MsgType::ShowHands: return "tiles=" + tileList(wire::DecodeShowHands(f).tiles);
    case MsgType::Settlement: return settleBody(wire::DecodeSettlement(f));
    case MsgType::Snapshot: return snapshotBody(wire::DecodeSeatSnapshot(f));
    case MsgType::MarqueeNotice: return "text=" + text(wire::DecodeMarqueeNotice(f).text);
    case MsgType::Chat: {
        const wire::ChatLine c = wire::DecodeChatLine(f);
        return "kind=" + std::to_string(c.kind) + " number=" + std::to_string(c.number) + " name=" + text(c.senderName);
    }
    case MsgType::MatchSign: {
        // The reply's text whole (UTF-8), as the player reads it.
        const wire::MatchSignReply r = wire::DecodeMatchSignReply(f);
        return "match=" + std::to_string(r.id) + " result=" + std::to_string(r.result) + " signed=" + std::to_string(r.signNum)
             + " text=" + r.text.toStdString();
    }
    default: return tournamentServerBody(f);
    }
}

} // namespace

// Some type bytes name different messages by direction: from a client the marquee type is an item
// order, Notice is a request, TableStatus is Continue and Login stays Login.
const char* messageName(int type, bool fromClient)
{
    switch (static_cast<MsgType>(type)) {
    case MsgType::Deal: return "Deal";
    case MsgType::Discard: return "Discard";
    case MsgType::SeatName: return "SeatName";
    case MsgType::HandStart: return "HandStart";
    case MsgType::Draw: return "Draw";
    case MsgType::TurnPrompt: return "TurnPrompt";
    case MsgType::Claim: return "Action";
    case MsgType::SeatResult: return "SeatResult";
    case MsgType::ShowHandAccepted: return "LiangDaoPick";
    case MsgType::ShowHandList: return "LiangDaoList";
    case MsgType::ShowHands: return "ShowHands";
    case MsgType::TableStatus: return fromClient ? "Continue" : "TableState";
    case MsgType::Settlement: return "Settle";
    case MsgType::Login: return fromClient ? "Login" : "LoginReply";
    case MsgType::Chat: return "Chat";
    case MsgType::UserInfo: return "UserInfo";
    case MsgType::Departure: return "UserLeave";
    case MsgType::ExitNotice: return "ExitNotice";
    case MsgType::Ready: return "Ready";
    case MsgType::Heartbeat: return "Heartbeat";
    case MsgType::Reconnect: return "Reconnect";
    case MsgType::ReconnectReply: return "ReconnectReply";
    case MsgType::Snapshot: return "Snapshot";
    case MsgType::MarqueeNotice: return fromClient ? "ItemOrder" : "Notice";
    case MsgType::BagList: return "Bag";
    case MsgType::BagChange: return "BagChange";
    case MsgType::MyGold: return "Gold";
    case MsgType::PrizeList: return "PrizeList";
    case MsgType::Notice: return fromClient ? "NoticeRequest" : "ServerNotice";
    default: return "Other";
    }
}

std::string describeFrame(const char* direction, const Frame& f)
{
    // Any direction starting with "recv" is read as client-sent, including watcher forms such as
    // "recv@account"; every other direction is read as server-sent.
    const bool fromClient = std::string(direction).starts_with("recv");
    std::ostringstream out;
    out << direction << " type=" << int(f.type()) << ' ' << messageName(f.type(), fromClient)
        << " seat=" << int(f.seat()) << " b4=" << int(f.b4());
    // The four words print as signed 16-bit values.
    for (int i = 0; i < 4; ++i)
        out << (i == 0 ? " w=" : ",") << std::int16_t(f.word(i));
    const std::string b = fromClient ? clientBody(f) : serverBody(f);
    // Frames without a body format end after the header.
    if (!b.empty())
        out << ' ' << b;
    return out.str();
}

} // namespace tableserver
