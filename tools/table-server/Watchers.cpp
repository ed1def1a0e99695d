/*
 * Keeps the watcher links and the table's side of watching. A watcher gets the welcome from
 * TableGame::watcherWelcome, then filtered copies of every announced frame, each stamped with the
 * link's own token; frames it sends are only traced and counted. watcherJoined releases a first
 * hand held for watchers.
 */
#include "Watchers.h"

#include "TableGame.h"

#include <QCommandLineParser>

#include <algorithm>

namespace tableserver {

namespace {

// The table's frames a watcher follows: the table status, the hand start,
// deals, draws, discards, claims, shown hands, results, the hand's end,
// ready marks, departures, chat, the 3-2-1, emoticons and notices.
bool watchersSee(int type)
{
    static const int seen[] = {16, 4, 1, 5, 2, 7, 15, 9, 17, 23, 21, 12, 13, 19, 93};
    return std::find(std::begin(seen), std::end(seen), type) != std::end(seen);
}

constexpr int KeepAlive = 24;

} // namespace

std::optional<Frame> Watchers::watchersCopy(const Frame& f)
{
    if (!watchersSee(f.type()))
        return std::nullopt;
    Frame copy = f;
    // In deals and draws the first four words are zeroed; every other seen frame passes unchanged.
    if (isType(f, MsgType::Deal) || isType(f, MsgType::Draw))
        for (int i = 0; i < 4; ++i)
            copy.setWord(i, 0);
    return copy;
}

bool Watchers::has(const QTcpSocket* socket) const
{
    return std::any_of(links_.begin(), links_.end(), [&](const Link& l) { return l.socket == socket; });
}

void Watchers::add(QTcpSocket* socket, const QString& account, TableGame& game)
{
    ++joined_;
    // The token's first byte follows the join count modulo 128, so the third join gets 0x73.
    Link link{socket, account, {static_cast<std::uint8_t>(0x70 + joined_ % 128), 0x5A}};
    for (const Frame& f : game.watcherWelcome())
        write(link, f);
    // The welcome goes out before the link is listed, and the table hears of the join only after,
    // so frames announced while it reacts already reach this watcher.
    links_.push_back(link);
    game.watcherJoined();
}

void Watchers::remove(const QTcpSocket* socket)
{
    // Also drops links whose socket is gone, since the QPointer then reads null.
    std::erase_if(links_, [&](const Link& l) { return l.socket == socket || !l.socket; });
}

void Watchers::onFrame(const QTcpSocket* socket, const Frame& f)
{
    for (const Link& l : links_)
        if (l.socket == socket && trace_)
            trace_("recv@" + l.account.toStdString(), f);
    if (f.type() != KeepAlive)
        ++ignored_;
}

void Watchers::announce(const Frame& f)
{
    const auto copy = watchersCopy(f);
    if (!copy)
        return;
    for (Link& l : links_)
        write(l, *copy);
}

void Watchers::write(Link& link, Frame f)
{
    if (!link.socket || link.socket->state() != QAbstractSocket::ConnectedState)
        return;
    // Each copy gets the link's token before it is traced and written as one whole frame of
    // kFrameSize bytes.
    f.setToken(link.token);
    if (trace_)
        trace_("send@" + link.account.toStdString(), f);
    link.socket->write(reinterpret_cast<const char*>(f.data()), kFrameSize);
}

// ---- what the table gives a watcher ---------------------------------------

std::vector<Frame> TableGame::watcherWelcome() const
{
    std::vector<Frame> out;
    out.push_back(wire::EncodeLoginReply(
        {.result = 1, .turnSeconds = options_.turnSeconds, .timeoutLimit = options_.timeoutLimit, .adUrl = options_.adUrl}));
    for (int s = 0; s < 3; ++s)
        out.push_back(wire::EncodeUserFrame(userInfoMessage(seatBit(s), userRecord(s))));
    // The snapshot is added only while a hand awaits a turn or claims.
    if (phase_ == Phase::AwaitTurn || phase_ == Phase::AwaitClaims)
        for (const Frame& f : snapshotFrames(true))
            out.push_back(f);
    return out;
}

void TableGame::watcherJoined()
{
    ++watchersJoined_;
    // Counts joins; the held hand begins at the join that reaches options_.watchers, and only
    // while the table is still waiting.
    if (startHeld_ && watchersJoined_ >= options_.watchers && phase_ == Phase::Waiting) {
        startHeld_ = false;
        beginHand();
    }
}

// ---- the option -------------------------------------------------------------

QCommandLineOption WatchersOption()
{
    return QCommandLineOption("watchers", "Hold the first hand until N watchers have logged in (default 0).", "N", "0");
}

} // namespace tableserver
