/*
 * Runs a three-seat table with the client at seat 0 and two robots, turning client frames into
 * game steps. Every outgoing frame goes through send, which stamps the session token and drops the
 * frame while the client is away. A hand runs startHand, dealTiles, drawFor and beginTurn. A turn
 * then ends in a kong or a win, or in a discard that leads through openClaims and resolveClaims to
 * applyClaim or the next seat's draw. This repeats until a win or an empty wall calls endHand.
 * Robot moves and other delayed steps go through after, which tags each job with generation_.
 * Logins, stand-ups, hand starts and hand ends bump the generation, so stale jobs do nothing. Jobs
 * that come due while the client is away wait in waiting_ until a reconnect reposts them.
 */
#include "TableGame.h"

#include "PropService.h"
#include "wire/PropFrames.h"

#include "HandRules.h"
#include "Robot.h"

#include <algorithm>
#include <utility>

namespace tableserver {
namespace {

// Seat 0 has no fixed name; the client's account fills it at login.
const char* const kRobotNames[3] = {"", "bob", "carol"};
constexpr int kClient = 0;
constexpr std::uint8_t kOwnRecordSeat = 15;
// More hidden triplets than a hand can hold.
constexpr int kMaxHiddenTriplets = 4;
constexpr int kCountdownMs = 4500;   // the 3-2-1 shows for 1.5 s a frame

// Seats go 0, 1, 2, then back to 0.
int nextSeat(int seat) { return (seat + 1) % 3; }

// Little-endian: 0x12345678 gives {0x78, 0x56, 0x34, 0x12}.
std::array<std::uint8_t, 4> idBytes(std::uint32_t id)
{
    return {static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id >> 16),
            static_cast<std::uint8_t>(id >> 24)};
}

// The tile a claim names in word 1 + i (the low byte).
Tile claimTile(const wire::ClaimOut& r, int i) { return static_cast<Tile>(r.words[1 + i] & 0xFF); }

} // namespace

// Chat and props each have their own generator seeded from options.seed, so their draws never
// consume rng_ and the deals stay the same.
TableGame::TableGame(GameOptions options, Scheduler& scheduler, Sink toClient)
    : options_(options), chat_(options.chat, options.seed), robotProps_(options.seed), scheduler_(scheduler), sink_(std::move(toClient)),
      rng_(options.seed)
{
    for (int s = 1; s < 3; ++s)
        seats_[s].account = QString::fromLatin1(kRobotNames[s]);
}

// The current token is stamped on every frame. With no connection or no sink the frame is dropped,
// not queued.
void TableGame::send(Frame f)
{
    f.setToken(token_);
    if (connected_ && sink_)
        sink_(f);
}

void TableGame::later(std::function<void()> job)
{
    after(options_.robotDelayMs, std::move(job));
}

void TableGame::after(int delayMs, std::function<void()> job)
{
    const int gen = generation_;
    // gen is captured at posting time. If the generation has moved on by the time the job fires,
    // the job does nothing.
    scheduler_.post(delayMs, [this, gen, job = std::move(job)]() mutable {
        if (gen != generation_)
            return;
        if (!connected_)
            return waiting_.push_back(std::move(job));
        job();
    });
}

void TableGame::resumeWaiting()
{
    // std::exchange empties waiting_ first, so jobs that get parked again land in a fresh list.
    // Each job is reposted with the robot delay under the current generation.
    for (auto& job : std::exchange(waiting_, {}))
        later(std::move(job));
}

void TableGame::sendDraw(int seat, Tile tile)
{
    // Only the client sees its own drawn tile; the robots' draws go out as 0.
    send(wire::EncodeDraw({.seat = seatBit(seat), .tiles = {0, 0, 0, seat == kClient ? tile : Tile(0)}}));
}

void TableGame::sendClaim(int seat, int act, std::array<Tile, 3> tiles)
{
    send(wire::EncodeSeatClaim({.seat = seatBit(seat), .action = static_cast<std::int16_t>(act),
                                .tiles = {tiles[0], tiles[1], tiles[2]}}));
    // A robot's claim may be followed by an announcement emoticon.
    if (seats_[seat].robot)
        if (auto emoticon = options_.announce.claimEmoticon(seat, seats_[seat].account, act))
            send(*emoticon);
}

// ---- Frames from the client ----------------------------------------------

void TableGame::onClientFrame(const Frame& f)
{
    // Logins come before any session check, since they set the token.
    if (auto login = loginOf(f)) {
        login->reconnect ? handleReconnect(*login) : handleLogin(*login);
        return;
    }
    // Every other frame needs a seated, connected client.
    if (phase_ == Phase::NoClient || !connected_)
        return reject();
    // Decoded once here, because both the stand-up and the ready checks use it.
    auto cont = wire::DecodeContinue(f);
    // A stand-up is accepted before the token and seat checks.
    if (cont && cont->standUp && cont->seat == seatBit(kClient))
        return handleStandUp();
    // Chat may come before the client knows its seat bit (it sends 0).
    if (isType(f, MsgType::Chat) && f.token() == token_)
        return relayChat(f);
    // The plug-in's frames carry no seat.
    if (options_.props && f.type() == wire::prop::UseType && f.token() == token_)
        return send(propNotice(f, seatBit(kClient), seats_[kClient].account));
    // Services see token-matching frames before the seat check, and the first service that answers
    // takes the frame.
    if (f.token() == token_ && answeredByService(f))
        return;
    // The low four bits of the seat byte must be the client's bit.
    if (f.token() != token_ || (f.seat() & 0x0F) != seatBit(kClient))
        return reject();
    // Heartbeats are taken without a reply.
    if (wire::DecodeHeartbeat(f))
        return;
    // The item messages (orders, prize-list requests, notices) are taken.
    if (f.type() >= 93 && f.type() <= 95)
        return;
    if (auto d = wire::DecodeDiscard(f))
        return handleDiscard(*d);
    auto a = wire::DecodeClaim(f);
    // A claim listing more than four hidden triplets is not handled as a claim. It is rejected
    // unless it is also a ready frame.
    if (a && !(a->shownHand && a->shownHand->count > kMaxHiddenTriplets))
        return handleAction(*a);
    if (cont && cont->ready)
        return handleContinue();
    reject();
}

bool TableGame::answeredByService(const Frame& f)
{
    // Services are asked in order, and the first one that returns frames takes the frame.
    for (const SideService& s : services_)
        if (auto frames = s.answer(f)) {
            for (const Frame& out : *frames)
                send(out);
            return true;
        }
    return false;
}

// hook points at one of SideService's frame-producing members, for example
// &SideService::afterLogin. Each service is called in order and every frame is sent.
void TableGame::sendFromServices(SideService::Frames SideService::*hook)
{
    for (const SideService& s : services_)
        for (const Frame& out : (s.*hook)())
            send(out);
}

// The client's chat line comes back to it as it was sent, from its seat;
// the robots hear nothing, whispers included.
void TableGame::relayChat(const Frame& f)
{
    if (auto back = TableChat::relay(f, token_, chatSeat(kClient)))
        return send(*back);
    reject();
}

void TableGame::handleLogin(const wire::LoginOut& r)
{
    // The new generation drops every job of the previous session.
    ++generation_;
    connected_ = true;
    // The client's seat is reset whole. The robots keep their state but lose their continued flag.
    seats_[kClient] = SeatState{};
    seats_[kClient].account = r.userName;
    seats_[kClient].robot = false;
    for (int s = 1; s < 3; ++s)
        seats_[s].continued = false;
    // Both token bytes and the reconnect id are 1 plus a draw, so a draw of 0 still gives a
    // nonzero value.
    token_ = {static_cast<std::uint8_t>(1 + drawIndex(rng_, 255)),
              static_cast<std::uint8_t>(1 + drawIndex(rng_, 255))};
    reconnectId_ = static_cast<std::uint32_t>(1 + drawIndex(rng_, 0x7FFFFFFE));
    clientPromptOpen_ = false;
    waiting_.clear();
    phase_ = Phase::Waiting;
    send(wire::EncodeLoginReply({.result = 1,
                                 .turnSeconds = options_.turnSeconds,
                                 .timeoutLimit = options_.timeoutLimit,
                                 .adUrl = options_.adUrl}));
    sendSeating();
    if (auto bag = options_.bag.afterLogin())
        send(*bag);
    sendFromServices(&SideService::afterLogin);
    // A ready frame may already have started the hand, so the job acts only while still Waiting.
    // Before the first hand, startHeld_ is set instead of starting while fewer than
    // options_.watchers have joined.
    after(options_.startDelayMs, [this] {
        if (phase_ != Phase::Waiting)
            return;
        if (handsStarted_ == 0 && watchersJoined_ < options_.watchers)
            startHeld_ = true;
        else
            beginHand();
    });
}

void TableGame::handleReconnect(const wire::LoginOut& r)
{
    // A reconnect is honoured only with a seated client and the current account, token and
    // reconnect id.
    const bool known = phase_ != Phase::NoClient && r.userName == seats_[kClient].account
                    && r.token == token_ && r.reconnectId == reconnectId_;
    // connected_ is set first so the reply gets sent. A refused reconnect with no seated client
    // turns it off again.
    connected_ = true;
    if (!known) {
        send(wire::EncodeReconnectReply({.accepted = false}));
        if (phase_ == Phase::NoClient)
            connected_ = false;
        return;
    }
    send(wire::EncodeReconnectReply({.accepted = true}));
    // A snapshot goes out only during a turn or claim wait. Any open prompt is then resent with
    // the same option number.
    if (phase_ == Phase::AwaitTurn || phase_ == Phase::AwaitClaims)
        sendSnapshot();
    if (clientPromptOpen_)
        send(wire::EncodeTurnPrompt(promptMessage(seatBit(kClient), clientPrompt_)));
    // Parked jobs resume only after the snapshot and prompt have gone out.
    resumeWaiting();
}

void TableGame::handleStandUp()
{
    // The leave notice is sent before connected_ goes false; after that, send would drop it.
    send(wire::EncodeUserLeave({.name = seats_[kClient].account}));
    ++generation_;
    phase_ = Phase::NoClient;
    connected_ = false;
    clientPromptOpen_ = false;
    waiting_.clear();
    // onClientLeft runs last, after the table has fully reset.
    if (onClientLeft)
        onClientLeft();
}

void TableGame::handleDiscard(const wire::DiscardOut& r)
{
    const SeatState& me = seats_[kClient];
    const Tile tile = static_cast<Tile>(r.words[3] & 0xFF);
    // A discard counts only on the client's own open turn prompt, with that prompt's option number
    // and a hand of 3n + 2 tiles: 14 tiles pass, 13 do not.
    const bool due = phase_ == Phase::AwaitTurn && turnSeat_ == kClient && clientPromptOpen_
                  && r.option == promptOption_ && me.concealed.size() % 3 == 2;
    if (!due || countOf(me.concealed, tile) == 0)
        return reject();
    // After declaring, the discard must leave the hand waiting.
    if (declaring_) {
        const Tiles ok = discardsThatWait(me.concealed);
        if (std::find(ok.begin(), ok.end(), tile) == ok.end())
            return reject();
    }
    discard(kClient, tile);
}

void TableGame::handleAction(const wire::ClaimOut& r)
{
    if (!clientPromptOpen_ || r.option != promptOption_)
        return reject();
    // Word 0 holds the action bits.
    const int act = r.words[0];
    // During the client's own turn the action goes to handleTurnAction; otherwise it answers a
    // claim prompt.
    if (phase_ == Phase::AwaitTurn && turnSeat_ == kClient) {
        if (!handleTurnAction(r))
            reject();
        return;
    }
    ClaimState& c = claims_[kClient];
    // Accepts a pass, or a single offered bit other than chow. act & (act - 1) == 0 allows only
    // one bit, so Win|Pong is refused.
    const bool offered = act == action::Pass
        || (act > 0 && act != action::Chow && (act & c.offered) == act && (act & (act - 1)) == 0);
    // choice >= 0 means the client has already answered this discard.
    if (phase_ != Phase::AwaitClaims || c.choice >= 0 || !offered)
        return reject();
    // Pong and direct kong must name the discarded tile in word 3.
    if ((act == action::Pong || act == action::DirectKong) && claimTile(r, 2) != lastDiscard_)
        return reject();
    c.choice = act;
    clientPromptOpen_ = false;
    resolveClaims();
}

bool TableGame::handleTurnAction(const wire::ClaimOut& r)
{
    const SeatState& me = seats_[kClient];
    const int act = r.words[0];
    if (act == action::Pass)
        return true;  // the automatic play passes before it discards
    // A zero action with a shown hand is the declaration.
    if (act == 0 && r.shownHand)
        return handleDeclare(*r.shownHand);
    // The action must be a nonzero subset of this turn's offered bits.
    if ((act & turnOffered_) != act || act == 0)
        return false;
    if (act == action::Win) {
        win(kClient, true);
        return true;
    }
    const Tile t = claimTile(r, 2);
    const Tiles allowed = act == action::ConcealedKong ? concealedKongTiles(me.concealed)
                                                       : addedKongTiles(me.concealed, me.melds);
    // Only the two kongs remain, and the tile must be one the hand allows for that kind.
    if ((act != action::ConcealedKong && act != action::AddedKong)
        || std::find(allowed.begin(), allowed.end(), t) == allowed.end())
        return false;
    kong(kClient, act == action::ConcealedKong ? MeldKind::ConcealedKong : MeldKind::AddedKong, t);
    return true;
}

bool TableGame::handleDeclare(const wire::ShownHandOut& hidden)
{
    SeatState& me = seats_[kClient];
    // Declaring is possible once, and only on a turn whose prompt allowed it.
    if (!mayDeclare_ || me.declared)
        return false;
    Tiles seen;
    for (std::int16_t code : hidden.tiles) {
        const Tile t = static_cast<Tile>(code);
        // Each listed hidden triplet must be held at least three times and listed once.
        if (countOf(me.concealed, t) < 3 || countOf(seen, t) > 0)
            return false;
        seen.push_back(t);
    }
    me.declared = true;
    me.hiddenTriplets = static_cast<int>(seen.size());
    declaring_ = true;
    mayDeclare_ = false;
    const Tiles hints = discardsThatWait(me.concealed);
    wire::LiangAccept accepted{.seat = seatBit(kClient)};
    // With no hidden triplets, the plain acceptance goes out. Otherwise mode 2 goes out, with as
    // many waiting-discard hints as the frame holds.
    if (seen.empty()) {
        send(wire::EncodeShowHandAccepted(accepted));
        return true;
    }
    accepted.mode = 2;
    for (std::size_t i = 0; i < hints.size() && i < accepted.hints.size(); ++i)
        accepted.hints[i] = hints[i];
    send(wire::EncodeShowHandList(accepted));
    return true;
}

void TableGame::handleContinue()
{
    // A ready frame while Waiting starts the hand at once, without the countdown.
    if (phase_ == Phase::Waiting)
        return startHand();
    if (phase_ != Phase::HandOver || seats_[kClient].continued)
        return reject();
    sendFromServices(&SideService::clientContinued);
    seatContinued(kClient);
}

// ---- Seating and the hand ------------------------------------------------

UserRecord TableGame::userRecord(int seat) const
{
    UserRecord u;
    u.account = seats_[seat].account;
    u.nickName = u.account;
    // Every field comes from the seat number, so each card differs: seat 1 gets userId 1001, face
    // m2 and voice 20.
    u.userId = 1000 + seat;
    u.sex = seat == 2 ? 0 : 1;
    u.faceCode = seat == 2 ? QStringLiteral("w2") : QStringLiteral("m%1").arg(seat + 1);
    u.voiceCode = QStringLiteral("%1").arg((seat + 1) * 10);
    // The player card's facts, different at each seat.
    static const char* const places[] = {"北京", "上海", "广州"};
    u.place = QString::fromUtf8(places[seat]);
    u.points = 1500 + 10 * static_cast<std::uint64_t>(seat);
    u.memberLevel = 1 + seat;
    u.loginCount = 50 + seat;
    u.dropCount = seat;
    u.winCount = 30 + seat;
    u.lossCount = 20 + seat;
    return u;
}

void TableGame::sendSeating()
{
    // Sends the client's record under kOwnRecordSeat and the robots' under 0, then the seat names,
    // then all records again with the robots under their seat bits.
    auto userInfo = [this](std::uint8_t seatByte, int s) {
        wire::UserFrame m = userInfoMessage(seatByte, userRecord(s));
        m.noPlugin = !options_.props;
        send(wire::EncodeUserFrame(m));
    };
    userInfo(kOwnRecordSeat, kClient);
    for (int s = 1; s < 3; ++s)
        userInfo(0, s);
    for (int s = 0; s < 3; ++s)
        send(wire::EncodeSeatName({.seat = seatBit(s), .name = seats_[s].account}));
    userInfo(kOwnRecordSeat, kClient);
    for (int s = 1; s < 3; ++s)
        userInfo(seatBit(s), s);
}

void TableGame::beginHand()
{
    // With the countdown on, startHand runs 4.5 s later, unless the generation changes first.
    if (!options_.countdown)
        return startHand();
    send(wire::EncodeStartCountdown({.start = true}));
    after(kCountdownMs, [this] { startHand(); });
}

// The next front tile of the wall turned up with a multiplier of 1 to 10,
// sliding into the bonus tip.
void TableGame::sendFlipTile()
{
    // An empty wall shows a fixed tile instead of reading the wall; otherwise it shows the tile
    // the next front draw would take.
    const Tile front = wall_.empty() ? Tile(0x11) : wall_.tiles()[std::size_t(wall_.frontTaken())];
    send(wire::EncodeFlipTile({.tile = std::int16_t(front),
                               .multiplier = std::int16_t(1 + drawIndex(rng_, 10)), .atOnce = false}));
}

void TableGame::startHand()
{
    ++generation_;
    ++handsStarted_;
    // Queued walls serve one hand each; the last one serves every hand after.
    wall_ = walls_.empty() ? Wall::shuffled(rng_) : walls_.front();
    // A single queued wall stays to serve every later hand.
    if (walls_.size() > 1)
        walls_.pop_front();
    wall_.setReserve(options_.wallReserve);
    // Every seat starts the hand empty, robots included.
    for (SeatState& s : seats_) {
        s.concealed.clear();
        s.melds.clear();
        s.river = 0;
        s.declared = false;
        s.hiddenTriplets = 0;
        s.continued = false;
        s.lastDraw = 0;
        s.drewFromKong = false;
    }
    declaring_ = false;
    clientPromptOpen_ = false;
    discarder_ = -1;
    sendFromServices(&SideService::handStarted);
    wire::HandStart start{.seat = seatBit(banker_), .diceDouble = static_cast<std::uint8_t>(options_.diceDouble)};
    // Each die is 1 to 6.
    for (std::int16_t& d : start.dice)
        d = static_cast<std::int16_t>(1 + drawIndex(rng_, 6));
    send(wire::EncodeTableStatus({.kind = wire::TableStatus::TableFormed, .seat = seatBit(banker_),
                                  .wealth = options_.wealth, .reconnectId = idBytes(reconnectId_)}));
    send(wire::EncodeHandStart(start));
    if (auto notice = options_.announce.handStartNotice())
        send(*notice);
    dealTiles();
}

void TableGame::dealTiles()
{
    // Three rounds, each going round the seats from the banker, deal as many tiles as a TileDraw
    // holds. Then each seat gets one more tile, and the banker draws to start its turn.
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < 3; ++k) {
            const int s = (banker_ + k) % 3;
            wire::TileDraw deal{.seat = seatBit(s)};
            for (std::int16_t& t : deal.tiles) {
                const Tile drawn = wall_.drawFront();
                seats_[s].concealed.push_back(drawn);
                t = s == kClient ? drawn : 0;
            }
            send(wire::EncodeDeal(deal));
        }
    }
    for (int k = 0; k < 3; ++k) {
        const int s = (banker_ + k) % 3;
        const Tile t = wall_.drawFront();
        seats_[s].concealed.push_back(t);
        sendDraw(s, t);
    }
    drawFor(banker_, false);
}

void TableGame::drawFor(int seat, bool fromBack)
{
    // An empty wall ends the hand with no winner and no discarder.
    if (wall_.empty())
        return endHand(-1, -1);
    SeatState& s = seats_[seat];
    const Tile t = fromBack ? wall_.drawBack() : wall_.drawFront();
    s.concealed.push_back(t);
    s.lastDraw = t;
    // A back draw is recorded for scoring a win on a kong draw and a discard after a kong.
    s.drewFromKong = fromBack;
    sendDraw(seat, t);
    beginTurn(seat, true);
}

int TableGame::turnOptions(int seat) const
{
    const SeatState& s = seats_[seat];
    int opts = 0;
    // Win is offered only right after a draw, never on a turn begun by a pong.
    if (turnAfterDraw_ && isWinningHand(s.concealed))
        opts |= action::Win;
    // Kongs are offered only while a tile is left for the replacement draw.
    if (!wall_.empty() && !concealedKongTiles(s.concealed).empty())
        opts |= action::ConcealedKong;
    if (!wall_.empty() && !addedKongTiles(s.concealed, s.melds).empty())
        opts |= action::AddedKong;
    return opts;
}

void TableGame::beginTurn(int seat, bool afterDraw)
{
    phase_ = Phase::AwaitTurn;
    turnSeat_ = seat;
    turnAfterDraw_ = afterDraw;
    // A turn begun by a pong clears the kong-draw flag, so its discard is not scored as a discard
    // after a kong.
    if (!afterDraw)
        seats_[seat].drewFromKong = false;
    turnOffered_ = turnOptions(seat);
    PromptInfo p;
    p.claims = turnOffered_;
    p.seconds = options_.turnSeconds;
    if (seat != kClient) {
        send(wire::EncodeTurnPrompt(promptMessage(seatBit(seat), p)));
        // Robots also get the prompt frame, then act after the robot delay.
        later([this, seat] { robotTurn(seat); });
        return;
    }
    const SeatState& me = seats_[kClient];
    p.kongs = kongOffer(me.concealed, me.melds, turnOffered_);
    // A declared hand gets no hints. Declaring needs at least one discard that leaves the hand
    // waiting.
    p.hints = me.declared ? Tiles{} : discardsThatWait(me.concealed);
    p.mayDeclare = !me.declared && !p.hints.empty();
    mayDeclare_ = p.mayDeclare;
    if (!p.mayDeclare)
        p.hints.clear();
    // Option numbers cycle through 1 to 255 and are never 0: 255 % 255 + 1 = 1.
    p.option = static_cast<std::uint8_t>(promptOption_ % 255 + 1);
    promptOption_ = p.option;
    clientPrompt_ = p;
    clientPromptOpen_ = true;
    send(wire::EncodeTurnPrompt(promptMessage(seatBit(kClient), p)));
}

void TableGame::robotTurn(int seat)
{
    if (auto said = chat_.robotTurn(chatSeat(seat), chatSeat(kClient)))
        send(*said);
    if (options_.props)
        if (auto used = robotProps_.turn(seatBit(seat), seats_[seat].account, seatBit(kClient)))
            send(*used);
    const SeatState& s = seats_[seat];
    // A robot wins whenever it can, then takes any concealed kong, then any added kong, and
    // otherwise discards. A nonzero tile from robotPlan_ is used before robotDiscard.
    if (turnOffered_ & action::Win)
        return win(seat, true);
    if (turnOffered_ & action::ConcealedKong)
        return kong(seat, MeldKind::ConcealedKong, concealedKongTiles(s.concealed).front());
    if (turnOffered_ & action::AddedKong)
        return kong(seat, MeldKind::AddedKong, addedKongTiles(s.concealed, s.melds).front());
    const Tile planned = robotPlan_.take(seat, s.concealed);
    discard(seat, planned ? planned : robotDiscard(s.concealed));
}

void TableGame::discard(int seat, Tile tile)
{
    SeatState& s = seats_[seat];
    removeTiles(s.concealed, tile, 1);
    ++s.river;
    clientPromptOpen_ = false;
    // The declaration is marked on this discard only, then cleared.
    const bool declared = seat == kClient && declaring_;
    declaring_ = false;
    wire::SeatDiscard m{.seat = seatBit(seat), .tile = tile};
    if (declared)
        m.decl = {.kind = 1, .hidden = static_cast<std::uint8_t>(s.hiddenTriplets)};
    send(wire::EncodeSeatDiscard(m));
    lastDiscard_ = tile;
    discarder_ = seat;
    // The discarder's back-draw state is carried into scoring, in case someone wins on this
    // discard.
    discardAfterKong_ = s.drewFromKong;
    openClaims();
}

int TableGame::claimOptions(int seat) const
{
    const SeatState& s = seats_[seat];
    Tiles with = s.concealed;
    with.push_back(lastDiscard_);
    int opts = 0;
    // Win on the discard is offered even to a declared hand; kongs and pongs are not.
    if (isWinningHand(with))
        opts |= action::Win;
    const int held = countOf(s.concealed, lastDiscard_);
    // A direct kong needs a tile left for the back draw.
    if (!s.declared && held >= 3 && !wall_.empty())
        opts |= action::DirectKong;
    if (!s.declared && held >= 2)
        opts |= action::Pong;
    // The client may chow the discard of the seat before it (the client
    // shows no chow button; the bit is only offered).
    if (seat == kClient && !s.declared && nextSeat(discarder_) == kClient && canChow(s.concealed, lastDiscard_))
        opts |= action::Chow;
    // Pass is added only when something else is offered, so 0 means no prompt.
    return opts ? opts | action::Pass : 0;
}

int TableGame::robotChoice(int offered)
{
    // Robots take the best offer (win, then direct kong, then pong) and never chow.
    for (int a : {action::Win, action::DirectKong, action::Pong})
        if (offered & a)
            return a;
    return action::Pass;
}

// The client keeps only the latest prompt open, so the robots' prompts go
// out first and the client's own comes last.
void TableGame::openClaims()
{
    phase_ = Phase::AwaitClaims;
    bool clientAsked = false;
    // k from 1 to 3 visits seats 1 and 2 first and the client last.
    for (int k = 1; k <= 3; ++k) {
        const int seat = (kClient + k) % 3;
        ClaimState& c = claims_[seat];
        // The discarder's state is reset too and keeps offered at 0, so resolveClaims skips it.
        c = ClaimState{};
        if (seat == discarder_)
            continue;
        c.offered = claimOptions(seat);
        if (c.offered == 0)
            continue;
        PromptInfo p;
        p.claims = c.offered;
        p.seconds = options_.turnSeconds;
        if (seat == kClient) {
            p.option = static_cast<std::uint8_t>(promptOption_ % 255 + 1);
            promptOption_ = p.option;
            clientPrompt_ = p;
            clientPromptOpen_ = true;
            clientAsked = true;
        } else {
            c.choice = robotChoice(c.offered);
        }
        send(wire::EncodeTurnPrompt(promptMessage(seatBit(seat), p)));
    }
    // When the client has nothing to answer, resolution runs after the robot delay; otherwise
    // handleAction calls it.
    if (!clientAsked)
        later([this] { resolveClaims(); });
}

void TableGame::resolveClaims()
{
    // Any offered seat without a choice blocks resolution; only the client can be in that state.
    for (const ClaimState& c : claims_)
        if (c.offered && c.choice < 0)
            return;  // still waiting for the client
    // Priority comes first, then seat order from the discarder. With seat 2 discarding and both
    // others able to pong, seat 0 takes it. When nobody claims, the seat after the discarder
    // draws.
    for (int priority : {action::Win, action::DirectKong, action::Pong}) {
        for (int k = 1; k < 3; ++k) {
            const int seat = (discarder_ + k) % 3;
            if (claims_[seat].offered && claims_[seat].choice == priority)
                return applyClaim(seat, priority);
        }
    }
    drawFor(nextSeat(discarder_), false);
}

void TableGame::applyClaim(int seat, int act)
{
    SeatState& s = seats_[seat];
    const Tile t = lastDiscard_;
    // The claimed tile leaves the discarder's river count.
    --seats_[discarder_].river;
    if (act == action::Win) {
        // The tile joins the winner's hand, so scoring sees 3n + 2 tiles.
        s.concealed.push_back(t);
        return win(seat, false);
    }
    if (act == action::DirectKong) {
        removeTiles(s.concealed, t, 3);
        s.melds.push_back(Meld{MeldKind::DirectKong, t, discarder_});
        sendClaim(seat, action::DirectKong, {t, t, t});
        // A direct kong is followed by a back draw; a pong leads into a turn without any draw.
        return drawFor(seat, true);
    }
    removeTiles(s.concealed, t, 2);
    s.melds.push_back(Meld{MeldKind::Pong, t, discarder_});
    sendClaim(seat, action::Pong, {t, t, t});
    beginTurn(seat, false);
}

void TableGame::kong(int seat, MeldKind kind, Tile tile)
{
    SeatState& s = seats_[seat];
    clientPromptOpen_ = false;
    if (kind == MeldKind::ConcealedKong) {
        removeTiles(s.concealed, tile, 4);
        s.melds.push_back(Meld{kind, tile, -1});
        sendClaim(seat, action::ConcealedKong, {tile, tile, tile});
    } else {
        removeTiles(s.concealed, tile, 1);
        // The existing pong of that tile becomes an added kong, and the fourth tile leaves the
        // hand.
        for (Meld& m : s.melds)
            if (m.kind == MeldKind::Pong && m.tile == tile)
                m.kind = MeldKind::AddedKong;
        sendClaim(seat, action::AddedKong, {0, 0, tile});
    }
    drawFor(seat, true);
}

void TableGame::win(int seat, bool selfDrawn)
{
    clientPromptOpen_ = false;
    // A self-drawn win uses the seat's last draw; a win on a discard uses the last discard.
    const Tile t = selfDrawn ? seats_[seat].lastDraw : lastDiscard_;
    sendClaim(seat, action::Win, {0, 0, t});
    endHand(seat, selfDrawn ? -1 : discarder_);
}

// ---- End of the hand -----------------------------------------------------

void TableGame::endHand(int winner, int discarder)
{
    // The new generation drops any pending robot turn or claim resolution.
    ++generation_;
    phase_ = Phase::HandOver;
    clientPromptOpen_ = false;
    FinishedHand hand;
    hand.winner = winner;
    hand.discarder = discarder;
    hand.banker = banker_;
    hand.baseStake = options_.baseStake;
    for (int s = 0; s < 3; ++s) {
        hand.concealed[s] = seats_[s].concealed;
        hand.melds[s] = seats_[s].melds;
        hand.declared[s] = seats_[s].declared;
    }
    if (winner >= 0) {
        const bool selfDrawn = discarder < 0;
        hand.winTile = selfDrawn ? seats_[winner].lastDraw : lastDiscard_;
        // The kong-draw and last-tile flags apply only to self-drawn wins, and the
        // discard-after-kong flag only to wins on a discard.
        hand.winOnKongDraw = selfDrawn && seats_[winner].drewFromKong;
        hand.discardAfterKong = !selfDrawn && discardAfterKong_;
        hand.lastTile = selfDrawn && wall_.empty();
    }
    sendResults(hand);
    if (auto change = options_.bag.afterHand())
        send(*change);
    if (winner >= 0 && options_.flipTile)
        sendFlipTile();
    // The winner becomes banker; after a drawn hand the banker stays.
    if (winner >= 0)
        banker_ = winner;
    // Each robot reports ready after the robot delay; the client's ready comes through
    // handleContinue.
    for (int s = 1; s < 3; ++s)
        later([this, s] { seatContinued(s); });
}

void TableGame::sendResults(const FinishedHand& hand)
{
    for (int s = 0; s < 3; ++s) {
        Tiles shown = hand.concealed[s];
        // On a discard win, the winning tile is taken out of the shown tiles. On a self-drawn win,
        // the rest is sorted and the drawn tile put last.
        if (s == hand.winner && hand.discarder >= 0) {
            removeTiles(shown, hand.winTile, 1);  // the winning discard lies apart
        } else if (s == hand.winner) {
            removeTiles(shown, hand.winTile, 1);
            sortTiles(shown);
            shown.push_back(hand.winTile);  // the self-drawn tile stays last
        }
        send(wire::EncodeShowHands({.seat = seatBit(s), .tiles = shown}));
    }
    // The settlement is kept in lastSettlement_ after the hand.
    lastSettlement_ = settle(hand);
    for (int s = 0; s < 3; ++s)
        send(wire::EncodeSeatResult(seatResultMessage(seatBit(s), lastSettlement_.seats[s])));
    // The chests come before the settlement frames: the client looks for
    // them as it handles the third one.
    if (options_.props)
        send(handPrizes(hand.winner, hand.winner >= 0 ? seatBit(hand.winner) : 0));
    for (int s = 0; s < 3; ++s)
        send(wire::EncodeSettlement(settlementMessage(seatBit(s), lastSettlement_, s, QStringLiteral("新手"))));
    // Services learn whether the client won, along with its account.
    for (const SideService& service : services_)
        for (const Frame& out : service.handEnded({hand.winner == kClient, seats_[kClient].account}))
            send(out);
    // The Waiting status closes the results; w1 is 1 when seat changes are allowed.
    send(wire::EncodeTableStatus({.kind = wire::TableStatus::Waiting, .w1 = options_.seatChange ? 1 : 0,
                                  .reconnectId = idBytes(reconnectId_)}));
}

void TableGame::seatContinued(int seat)
{
    if (phase_ != Phase::HandOver || seats_[seat].continued)
        return;
    seats_[seat].continued = true;
    send(wire::EncodeReady({.seat = seatBit(seat), .w3 = 1, .name = seats_[seat].account}));
    // Once all three seats are ready, the next hand begins after the robot delay.
    if (std::all_of(seats_.begin(), seats_.end(), [](const SeatState& s) { return s.continued; }))
        later([this] { beginHand(); });
}

void TableGame::sendSnapshot()
{
    for (const Frame& f : snapshotFrames(false))
        send(f);
}

std::vector<Frame> TableGame::snapshotFrames(bool hideConcealed) const
{
    // One snapshot per seat, each carrying the same wall counters.
    std::vector<Frame> out;
    for (int seat = 0; seat < 3; ++seat) {
        const SeatState& s = seats_[seat];
        SnapshotSeat snap;
        snap.riverCount = s.river;
        snap.frontTaken = wall_.frontTaken();
        snap.backWord = snapshotBackWord(wall_.backTaken());
        for (const Meld& m : s.melds)
            snap.faceUp.insert(snap.faceUp.end(), m.isKong() ? 4 : 3, m.tile);
        // With hideConcealed, only the count is kept, as zeros.
        snap.concealed = hideConcealed ? Tiles(s.concealed.size(), 0) : s.concealed;
        Frame f = wire::EncodeSeatSnapshot(snapshotMessage(seatBit(seat), snap));
        // The token is set here because these frames may be used without going through send.
        f.setToken(token_);
        out.push_back(f);
    }
    return out;
}

} // namespace tableserver
