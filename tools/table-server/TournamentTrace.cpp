/*
 * Turns tournament frames into one-line trace texts. Each reader switches on the frame's type and
 * returns an empty string when the type is not its own or the decode fails, and
 * tournamentServerBody tries the run, count and seat-gold readers in that order. Client frames are
 * read apart: only the ranking request is.
 */
#include "TournamentTrace.h"

#include "wire/MatchMessages.h"
#include "wire/MatchRunFrames.h"
#include "wire/MessageType.h"
#include "wire/ServerMessages.h"

#include <QString>

namespace tableserver {

namespace wire = torvelle::wire;
using torvelle::MsgType;

namespace {

std::string num(std::int64_t v) { return std::to_string(v); }
std::string utf8(const QString& s) { return s.toStdString(); }

std::string runHead(std::int32_t id, std::int32_t start) { return "match=" + num(id) + " start=" + num(start); }

std::string placeBody(const std::optional<wire::RunPlace>& p)
{
    // An undecodable place frame gives an empty text, which lets the caller fall through to the
    // next reader.
    return p ? runHead(p->id, p->start) + " place=" + num(p->place) + " score=" + num(p->score) : "";
}

std::string sliceBody(const wire::RankSlice& s)
{
    std::string names;
    for (const wire::RankRow& r : s.rows)
        names += (names.empty() ? "" : ",") + utf8(r.name) + ":" + num(r.score);
    return runHead(s.id, s.start) + " first=" + num(s.first) + " rows=" + num(std::int64_t(s.rows.size())) + " ["
         + names + "]";
}

std::string runBody(const Frame& f)
{
    switch (static_cast<MsgType>(f.type())) {
    case MsgType::MatchState:
        if (const auto s = wire::DecodeRunStateChange(f))
            return runHead(s->id, s->start) + " state=" + num(s->state) + " text=" + utf8(s->text);
        return "";
    case MsgType::LiveRank: return placeBody(wire::DecodeLivePlace(f));
    case MsgType::FinalRank: return placeBody(wire::DecodeFinalPlace(f));
    case MsgType::SortList:
        if (const auto s = wire::DecodeRankSlice(f))
            return sliceBody(*s);
        return "";
    case MsgType::NextRun:
        if (const auto n = wire::DecodeNextRun(f))
            return "match=" + num(n->id) + " next=" + (n->start ? num(*n->start) : "none");
        return "";
    default: return "";
    }
}

std::string countBody(const Frame& f)
{
    switch (static_cast<MsgType>(f.type())) {
    case MsgType::SignCount:
        if (const auto s = wire::DecodeSignCount(f))
            return runHead(s->id, s->start) + " signed=" + num(s->count) + " pool=" + num(s->pool);
        return "";
    case MsgType::PrizePool:
        if (const auto p = wire::DecodeJadePool(f))
            return runHead(p->id, p->start) + " pool=" + num(p->pool);
        return "";
    case MsgType::Champion:
        if (const auto c = wire::DecodeChampion(f))
            return runHead(c->id, c->start) + " champion=" + utf8(c->name) + " prize=" + utf8(c->prize);
        return "";
    // The clock decode gives a value, not an optional, so this case always yields a clock= line.
    case MsgType::ServerTime: return "clock=" + num(wire::DecodeServerClock(f).seconds);
    default: return "";
    }
}

// A seat's gold; the player's own bag, gold and notices are traced with the
// other item messages.
std::string seatGoldBody(const Frame& f)
{
    if (static_cast<MsgType>(f.type()) != MsgType::SeatGold)
        return "";
    const wire::SeatGoldChange g = wire::DecodeSeatGoldChange(f);
    return "account=" + utf8(g.account) + " amount=" + num(std::int64_t(g.amount));
}

} // namespace

std::string tournamentServerBody(const Frame& f)
{
    // The first non-empty text wins; a frame none of the readers knows gives the empty string.
    for (auto body : {runBody, countBody, seatGoldBody}) {
        std::string s = body(f);
        if (!s.empty())
            return s;
    }
    return "";
}

std::string tournamentClientBody(const Frame& f)
{
    // The ranking request is traced by the match id it asks for; every other client frame gives
    // nothing.
    return isType(f, MsgType::SortList) ? "match=" + num(wire::DecodeRequestId(f)) : "";
}

} // namespace tableserver
