#include "TableGame.h"

#include "HandRules.h"
#include "Robot.h"

#include <algorithm>
#include <utility>

namespace tableserver {
namespace {

const char* const kRobotNames[3] = {"", "bob", "carol"};
constexpr int kClient = 0;
constexpr std::uint8_t kOwnRecordSeat = 15;

int nextSeat(int seat) { return (seat + 1) % 3; }

} // namespace

TableGame::TableGame(GameOptions options, Scheduler& scheduler, Sink toClient)
    : options_(options), scheduler_(scheduler), sink_(std::move(toClient)), rng_(options.seed)
{
    for (int s = 1; s < 3; ++s)
        seats_[s].account = QString::fromLatin1(kRobotNames[s]);
}

void TableGame::send(const Frame& f)
{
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
    for (auto& job : std::exchange(waiting_, {}))
        later(std::move(job));
}

// ---- Frames from the client ----------------------------------------------

void TableGame::onClientFrame(const Frame& f)
{
    if (auto login = decodeLogin(f)) {
        login->reconnect ? handleReconnect(*login) : handleLogin(*login);
        return;
    }
    if (phase_ == Phase::NoClient || !connected_)
        return reject();
    auto cont = decodeContinue(f);
    if (cont && cont->standUp && cont->seat == seatBit(kClient))
        return handleStandUp();
    if (frameToken(f) != token_ || frameSeat(f) != seatBit(kClient))
        return reject();
    if (decodeHeartbeat(f))
        return;
    if (auto d = decodeDiscard(f))
        return handleDiscard(*d);
    if (auto a = decodeAction(f))
        return handleAction(*a);
    if (cont && cont->ready)
        return handleContinue();
    reject();
}

void TableGame::handleLogin(const LoginRequest& r)
{
    ++generation_;
    connected_ = true;
    seats_[kClient] = SeatState{};
    seats_[kClient].account = r.account;
    seats_[kClient].robot = false;
    for (int s = 1; s < 3; ++s)
        seats_[s].continued = false;
    token_ = {static_cast<std::uint8_t>(1 + drawIndex(rng_, 255)),
              static_cast<std::uint8_t>(1 + drawIndex(rng_, 255))};
    reconnectId_ = static_cast<std::uint32_t>(1 + drawIndex(rng_, 0x7FFFFFFE));
    clientPromptOpen_ = false;
    waiting_.clear();
    phase_ = Phase::Waiting;
    send(encodeLoginReply(token_, 1, options_.turnSeconds, 3));
    sendSeating();
    after(options_.startDelayMs, [this] {
        if (phase_ == Phase::Waiting)
            startHand();
    });
}

void TableGame::handleReconnect(const LoginRequest& r)
{
    const bool known = phase_ != Phase::NoClient && r.account == seats_[kClient].account
                    && r.token == token_ && r.reconnectId == reconnectId_;
    connected_ = true;
    if (!known) {
        send(encodeReconnectReply(token_, 0));
        if (phase_ == Phase::NoClient)
            connected_ = false;
        return;
    }
    send(encodeReconnectReply(token_, 1));
    if (phase_ == Phase::AwaitTurn || phase_ == Phase::AwaitClaims)
        sendSnapshot();
    if (clientPromptOpen_)
        send(encodeTurnPrompt(token_, seatBit(kClient), clientPrompt_));
    resumeWaiting();
}

void TableGame::handleStandUp()
{
    send(encodeUserLeave(token_, seats_[kClient].account));
    ++generation_;
    phase_ = Phase::NoClient;
    connected_ = false;
    clientPromptOpen_ = false;
    waiting_.clear();
    if (onClientLeft)
        onClientLeft();
}

void TableGame::handleDiscard(const DiscardRequest& r)
{
    const SeatState& me = seats_[kClient];
    const bool due = phase_ == Phase::AwaitTurn && turnSeat_ == kClient && clientPromptOpen_
                  && r.option == promptOption_ && me.concealed.size() % 3 == 2;
    if (!due || countOf(me.concealed, r.tile) == 0)
        return reject();
    if (declaring_) {
        const Tiles ok = discardsThatWait(me.concealed);
        if (std::find(ok.begin(), ok.end(), r.tile) == ok.end())
            return reject();
    }
    discard(kClient, r.tile);
}

void TableGame::handleAction(const ActionRequest& r)
{
    if (!clientPromptOpen_ || r.option != promptOption_)
        return reject();
    if (phase_ == Phase::AwaitTurn && turnSeat_ == kClient) {
        if (!handleTurnAction(r))
            reject();
        return;
    }
    ClaimState& c = claims_[kClient];
    const bool offered = r.action == kActPass || (r.action > 0 && (r.action & c.offered) == r.action
                                                  && (r.action & (r.action - 1)) == 0);
    if (phase_ != Phase::AwaitClaims || c.choice >= 0 || !offered)
        return reject();
    if ((r.action == kActPong || r.action == kActDirectKong) && r.tiles[2] != lastDiscard_)
        return reject();
    c.choice = r.action;
    clientPromptOpen_ = false;
    resolveClaims();
}

bool TableGame::handleTurnAction(const ActionRequest& r)
{
    const SeatState& me = seats_[kClient];
    if (r.action == kActPass)
        return true;  // the automatic play passes before it discards
    if (r.action == 0 && r.declares)
        return handleDeclare(r);
    if ((r.action & turnOffered_) != r.action || r.action == 0)
        return false;
    if (r.action == kActWin) {
        win(kClient, true);
        return true;
    }
    const Tile t = r.tiles[2];
    const Tiles allowed = r.action == kActConcealedKong ? concealedKongTiles(me.concealed)
                                                        : addedKongTiles(me.concealed, me.melds);
    if ((r.action != kActConcealedKong && r.action != kActAddedKong)
        || std::find(allowed.begin(), allowed.end(), t) == allowed.end())
        return false;
    kong(kClient, r.action == kActConcealedKong ? MeldKind::ConcealedKong : MeldKind::AddedKong, t);
    return true;
}

bool TableGame::handleDeclare(const ActionRequest& r)
{
    SeatState& me = seats_[kClient];
    if (!mayDeclare_ || me.declared)
        return false;
    Tiles seen;
    for (Tile t : r.hiddenTriplets) {
        if (countOf(me.concealed, t) < 3 || countOf(seen, t) > 0)
            return false;
        seen.push_back(t);
    }
    me.declared = true;
    me.hiddenTriplets = static_cast<int>(seen.size());
    declaring_ = true;
    mayDeclare_ = false;
    const Tiles hints = discardsThatWait(me.concealed);
    send(seen.empty() ? encodeLiangDaoPick(token_, seatBit(kClient))
                      : encodeLiangDaoList(token_, seatBit(kClient), 2, hints));
    return true;
}

void TableGame::handleContinue()
{
    if (phase_ == Phase::Waiting)
        return startHand();
    if (phase_ != Phase::HandOver || seats_[kClient].continued)
        return reject();
    seatContinued(kClient);
}

// ---- Seating and the hand ------------------------------------------------

UserRecord TableGame::userRecord(int seat) const
{
    UserRecord u;
    u.account = seats_[seat].account;
    u.nickName = u.account;
    u.userId = 1000 + seat;
    u.sex = seat == 2 ? 0 : 1;
    u.faceCode = seat == 2 ? QStringLiteral("w2") : QStringLiteral("m%1").arg(seat + 1);
    u.voiceCode = QStringLiteral("%1").arg((seat + 1) * 10);
    return u;
}

void TableGame::sendSeating()
{
    send(encodeUserInfo(token_, kOwnRecordSeat, userRecord(kClient)));
    for (int s = 1; s < 3; ++s)
        send(encodeUserInfo(token_, 0, userRecord(s)));
    for (int s = 0; s < 3; ++s)
        send(encodeSeatName(token_, seatBit(s), seats_[s].account));
    send(encodeUserInfo(token_, kOwnRecordSeat, userRecord(kClient)));
    for (int s = 1; s < 3; ++s)
        send(encodeUserInfo(token_, seatBit(s), userRecord(s)));
}

void TableGame::startHand()
{
    ++generation_;
    ++handsStarted_;
    wall_ = walls_.empty() ? Wall::shuffled(rng_) : walls_.front();
    if (!walls_.empty())
        walls_.pop_front();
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
    std::array<int, 4> dice;
    for (int& d : dice)
        d = 1 + drawIndex(rng_, 6);
    send(encodeTableState(token_, seatBit(banker_), 2, 0, 0, reconnectId_));
    send(encodeHandStart(token_, seatBit(banker_), dice, false));
    dealTiles();
}

void TableGame::dealTiles()
{
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < 3; ++k) {
            const int s = (banker_ + k) % 3;
            std::array<Tile, 4> four{};
            for (Tile& t : four) {
                t = wall_.drawFront();
                seats_[s].concealed.push_back(t);
            }
            send(encodeDeal(token_, seatBit(s), s == kClient ? four : std::array<Tile, 4>{}));
        }
    }
    for (int k = 0; k < 3; ++k) {
        const int s = (banker_ + k) % 3;
        const Tile t = wall_.drawFront();
        seats_[s].concealed.push_back(t);
        send(encodeDraw(token_, seatBit(s), s == kClient ? t : 0));
    }
    drawFor(banker_, false);
}

void TableGame::drawFor(int seat, bool fromBack)
{
    if (wall_.empty())
        return endHand(-1, -1);
    SeatState& s = seats_[seat];
    const Tile t = fromBack ? wall_.drawBack() : wall_.drawFront();
    s.concealed.push_back(t);
    s.lastDraw = t;
    s.drewFromKong = fromBack;
    send(encodeDraw(token_, seatBit(seat), seat == kClient ? t : 0));
    beginTurn(seat, true);
}

int TableGame::turnOptions(int seat) const
{
    const SeatState& s = seats_[seat];
    int opts = 0;
    if (turnAfterDraw_ && isWinningHand(s.concealed))
        opts |= kActWin;
    if (!wall_.empty() && !concealedKongTiles(s.concealed).empty())
        opts |= kActConcealedKong;
    if (!wall_.empty() && !addedKongTiles(s.concealed, s.melds).empty())
        opts |= kActAddedKong;
    return opts;
}

void TableGame::beginTurn(int seat, bool afterDraw)
{
    phase_ = Phase::AwaitTurn;
    turnSeat_ = seat;
    turnAfterDraw_ = afterDraw;
    if (!afterDraw)
        seats_[seat].drewFromKong = false;
    turnOffered_ = turnOptions(seat);
    PromptInfo p;
    p.claims = turnOffered_;
    p.seconds = options_.turnSeconds;
    if (seat != kClient) {
        send(encodeTurnPrompt(token_, seatBit(seat), p));
        later([this, seat] { robotTurn(seat); });
        return;
    }
    const SeatState& me = seats_[kClient];
    p.hints = me.declared ? Tiles{} : discardsThatWait(me.concealed);
    p.mayDeclare = !me.declared && !p.hints.empty();
    mayDeclare_ = p.mayDeclare;
    if (!p.mayDeclare)
        p.hints.clear();
    p.option = static_cast<std::uint8_t>(promptOption_ % 255 + 1);
    promptOption_ = p.option;
    clientPrompt_ = p;
    clientPromptOpen_ = true;
    send(encodeTurnPrompt(token_, seatBit(kClient), p));
}

void TableGame::robotTurn(int seat)
{
    const SeatState& s = seats_[seat];
    if (turnOffered_ & kActWin)
        return win(seat, true);
    if (turnOffered_ & kActConcealedKong)
        return kong(seat, MeldKind::ConcealedKong, concealedKongTiles(s.concealed).front());
    if (turnOffered_ & kActAddedKong)
        return kong(seat, MeldKind::AddedKong, addedKongTiles(s.concealed, s.melds).front());
    discard(seat, robotDiscard(s.concealed));
}

void TableGame::discard(int seat, Tile tile)
{
    SeatState& s = seats_[seat];
    removeTiles(s.concealed, tile, 1);
    ++s.river;
    clientPromptOpen_ = false;
    const bool declared = seat == kClient && declaring_;
    declaring_ = false;
    send(encodeDiscard(token_, seatBit(seat), tile, declared ? 1 : 0,
                       declared ? s.hiddenTriplets : 0));
    lastDiscard_ = tile;
    discarder_ = seat;
    discardAfterKong_ = s.drewFromKong;
    openClaims();
}

int TableGame::claimOptions(int seat) const
{
    const SeatState& s = seats_[seat];
    Tiles with = s.concealed;
    with.push_back(lastDiscard_);
    int opts = 0;
    if (isWinningHand(with))
        opts |= kActWin;
    const int held = countOf(s.concealed, lastDiscard_);
    if (!s.declared && held >= 3 && !wall_.empty())
        opts |= kActDirectKong;
    if (!s.declared && held >= 2)
        opts |= kActPong;
    return opts ? opts | kActPass : 0;
}

int TableGame::robotChoice(int offered)
{
    for (int a : {int(kActWin), int(kActDirectKong), int(kActPong)})
        if (offered & a)
            return a;
    return kActPass;
}

void TableGame::openClaims()
{
    phase_ = Phase::AwaitClaims;
    bool clientAsked = false;
    for (int seat = 0; seat < 3; ++seat) {
        ClaimState& c = claims_[seat];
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
        send(encodeTurnPrompt(token_, seatBit(seat), p));
    }
    if (!clientAsked)
        later([this] { resolveClaims(); });
}

void TableGame::resolveClaims()
{
    for (const ClaimState& c : claims_)
        if (c.offered && c.choice < 0)
            return;  // still waiting for the client
    for (int priority : {int(kActWin), int(kActDirectKong), int(kActPong)}) {
        for (int k = 1; k < 3; ++k) {
            const int seat = (discarder_ + k) % 3;
            if (claims_[seat].offered && claims_[seat].choice == priority)
                return applyClaim(seat, priority);
        }
    }
    drawFor(nextSeat(discarder_), false);
}

void TableGame::applyClaim(int seat, int action)
{
    SeatState& s = seats_[seat];
    const Tile t = lastDiscard_;
    --seats_[discarder_].river;
    if (action == kActWin) {
        s.concealed.push_back(t);
        return win(seat, false);
    }
    if (action == kActDirectKong) {
        removeTiles(s.concealed, t, 3);
        s.melds.push_back(Meld{MeldKind::DirectKong, t, discarder_});
        send(encodeAction(token_, seatBit(seat), kActDirectKong, {t, t, t}));
        return drawFor(seat, true);
    }
    removeTiles(s.concealed, t, 2);
    s.melds.push_back(Meld{MeldKind::Pong, t, discarder_});
    send(encodeAction(token_, seatBit(seat), kActPong, {t, t, t}));
    beginTurn(seat, false);
}

void TableGame::kong(int seat, MeldKind kind, Tile tile)
{
    SeatState& s = seats_[seat];
    clientPromptOpen_ = false;
    if (kind == MeldKind::ConcealedKong) {
        removeTiles(s.concealed, tile, 4);
        s.melds.push_back(Meld{kind, tile, -1});
        send(encodeAction(token_, seatBit(seat), kActConcealedKong, {tile, tile, tile}));
    } else {
        removeTiles(s.concealed, tile, 1);
        for (Meld& m : s.melds)
            if (m.kind == MeldKind::Pong && m.tile == tile)
                m.kind = MeldKind::AddedKong;
        send(encodeAction(token_, seatBit(seat), kActAddedKong, {0, 0, tile}));
    }
    drawFor(seat, true);
}

void TableGame::win(int seat, bool selfDrawn)
{
    clientPromptOpen_ = false;
    const Tile t = selfDrawn ? seats_[seat].lastDraw : lastDiscard_;
    send(encodeAction(token_, seatBit(seat), kActWin, {0, 0, t}));
    endHand(seat, selfDrawn ? -1 : discarder_);
}

// ---- End of the hand -----------------------------------------------------

void TableGame::endHand(int winner, int discarder)
{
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
        hand.winOnKongDraw = selfDrawn && seats_[winner].drewFromKong;
        hand.discardAfterKong = !selfDrawn && discardAfterKong_;
        hand.lastTile = selfDrawn && wall_.empty();
    }
    sendResults(hand);
    if (winner >= 0)
        banker_ = winner;
    for (int s = 1; s < 3; ++s)
        later([this, s] { seatContinued(s); });
}

void TableGame::sendResults(const FinishedHand& hand)
{
    for (int s = 0; s < 3; ++s) {
        Tiles shown = hand.concealed[s];
        if (s == hand.winner && hand.discarder >= 0) {
            removeTiles(shown, hand.winTile, 1);  // the winning discard lies apart
        } else if (s == hand.winner) {
            removeTiles(shown, hand.winTile, 1);
            sortTiles(shown);
            shown.push_back(hand.winTile);  // the self-drawn tile stays last
        }
        send(encodeShowHands(token_, seatBit(s), shown));
    }
    lastSettlement_ = settle(hand);
    for (int s = 0; s < 3; ++s)
        send(encodeSeatResult(token_, seatBit(s), lastSettlement_.seats[s]));
    for (int s = 0; s < 3; ++s)
        send(encodeSettle(token_, seatBit(s), lastSettlement_, s, QStringLiteral("新手")));
    send(encodeTableState(token_, 0, 0, 0, 0, reconnectId_));
}

void TableGame::seatContinued(int seat)
{
    if (phase_ != Phase::HandOver || seats_[seat].continued)
        return;
    seats_[seat].continued = true;
    send(encodeReady(token_, seatBit(seat), seats_[seat].account));
    if (std::all_of(seats_.begin(), seats_.end(), [](const SeatState& s) { return s.continued; }))
        later([this] { startHand(); });
}

void TableGame::sendSnapshot()
{
    for (int seat = 0; seat < 3; ++seat) {
        const SeatState& s = seats_[seat];
        SnapshotSeat snap;
        snap.riverCount = s.river;
        snap.frontTaken = wall_.frontTaken();
        snap.backWord = snapshotBackWord(wall_.backTaken());
        for (const Meld& m : s.melds)
            snap.faceUp.insert(snap.faceUp.end(), m.isKong() ? 4 : 3, m.tile);
        snap.concealed = s.concealed;
        send(encodeSnapshot(token_, seatBit(seat), snap));
    }
}

} // namespace tableserver
