/*
 * Runs a cigarettes side game for one player at the table. Client frames reach answer, which
 * routes item orders, winners-list requests and notice requests; the table calls afterSettlement
 * once for each finished hand. Buying spends the service's own gold counter and raises the bag's
 * item count. The stake set by an order is taken from the bag after each hand into the prize pool,
 * and a won hand turns each taken cigarette into a random gold draw. Every draw, like the three
 * seeded records, is appended to the winners list. Its keys rise by one, so a request can ask for
 * everything newer than a key.
 */
#include "CigaretteService.h"

#include "wire/ClientMessages.h"
#include "wire/ServerMessages.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDateTime>

#include <algorithm>
#include <climits>
#include <memory>

namespace tableserver {

namespace wire = torvelle::wire;

namespace {

constexpr int MaxStake = 99;
constexpr int MinAmount = 1000, AmountSteps = 40, AmountStep = 100;
constexpr int BigAmount = 4000;   // a draw this large is a big prize
constexpr int JadeDraws = 3;      // one draw in this many brings jade
constexpr std::int16_t MinJade = 5, MaxJade = 50;
// Record kinds written into each winner record; BigWin marks draws of BigAmount or more.
constexpr std::uint8_t OrdinaryWin = 255, BigWin = 1;

Frame notice(int subtype, const QString& text) { return wire::EncodeServerNotice({subtype, text}); }

} // namespace

// The generator is seeded only from the given seed, so equal seeds replay the same sequence of
// draws.
CigaretteService::CigaretteService(Bag& bag, std::uint64_t gold, std::uint64_t seed)
    : bag_(bag), gold_(gold), rng_(seed ^ 0xC16A2E77ULL)
{
    // The winners of earlier days, so that the list is never empty.
    addWinner(QStringLiteral("bob"), 2000, 0, false);
    // These three records take keys 1 to 3, so the first real draw gets key 4.
    addWinner(QStringLiteral("carol"), 5000, 20, true);
    addWinner(QStringLiteral("bob"), 1200, 5, false);
}

// Decoders are tried in this order and the first match wins; nullopt means the frame is not a
// cigarettes frame at all.
std::optional<std::vector<Frame>> CigaretteService::answer(const Frame& f)
{
    if (auto o = wire::DecodeItemOrder(f))
        return order(o->kind, o->item, o->count);
    if (auto key = wire::DecodePrizeListRequest(f))
        return std::vector<Frame>{winnersAbove(*key)};
    if (wire::DecodeNoticeRequest(f))
        return std::vector<Frame>{poolNotice()};
    return std::nullopt;
}

std::vector<Frame> CigaretteService::order(std::uint8_t kind, std::uint32_t item, std::uint32_t count)
{
    // Orders for any other item produce no frames, but answer still returns a value for them, so
    // they count as handled.
    if (item != Cigarette)
        return {};
    if (kind == wire::ItemOrderBuy)
        return buy(count);
    if (kind == wire::ItemOrderStake)
        stake_ = int(std::min<std::uint32_t>(count, MaxStake));
    return {};
}

std::vector<Frame> CigaretteService::buy(std::uint32_t count)
{
    // Cost is computed in 64 bits so a large count times Price cannot wrap; e.g. 250 cigarettes
    // cost 25000, more than the default 10000 gold, and are refused with a notice.
    const std::uint64_t cost = std::uint64_t(count) * Price;
    if (count == 0)
        return {};
    if (cost > gold_)
        return {notice(0, QStringLiteral("您的金币不足，购买%1根香烟失败。").arg(count))};
    gold_ -= cost;
    // The new bag count is clamped to INT_MAX before the narrowing cast.
    const auto now = std::min<std::int64_t>(std::int64_t(bag_.count(Cigarette)) + count, INT_MAX);
    // Two frames answer a purchase: the bag change first, then a gold frame carrying the negative
    // cost.
    return {bag_.set(Cigarette, int(now)),
            wire::EncodeMyGold({-double(cost), QStringLiteral("您购买了%1根香烟，花费%d金币。").arg(count)})};
}

std::vector<Frame> CigaretteService::afterSettlement(const HandOutcome& hand)
{
    const int held = bag_.count(Cigarette);
    // Only what the bag holds can be staked: a stake of 5 with 3 held takes 3 and adds 300 to the
    // pool; a zero stake or an empty bag sends nothing.
    const int taken = std::min(stake_, held);
    if (taken <= 0)
        return {};
    std::vector<Frame> out{bag_.set(Cigarette, held - taken)};
    pool_ += std::int64_t(taken) * Price;
    out.push_back(poolNotice());
    // A lost hand still gives up the stake to the pool; only a win leads to draws.
    if (!hand.clientWon)
        return out;
    for (int k = 0; k < taken; ++k)
        for (const Frame& f : draw(hand.clientAccount))
            out.push_back(f);
    // After all draws, a news-flagged winners frame with no records follows.
    out.push_back(wire::EncodePrizeWinners({.news = true, .records = {}}));
    return out;
}

// One staked cigarette's draw for the winner of the hand.
std::vector<Frame> CigaretteService::draw(const QString& account)
{
    // The amount is 1000 plus 100 times a step from 0 to 40, so 1000 to 5000; a step of 30 gives
    // 4000, the lowest big prize.
    const int amount = MinAmount + AmountStep * std::uniform_int_distribution<int>(0, AmountSteps)(rng_);
    // On average one draw in three brings jade, between 5 and 50 pieces; other draws carry 0.
    const bool jade = std::uniform_int_distribution<int>(0, JadeDraws - 1)(rng_) == 0;
    const auto jadeCount = jade ? std::uniform_int_distribution<std::int16_t>(MinJade, MaxJade)(rng_) : std::int16_t(0);
    // Winnings credit the service's gold; the pool is not reduced here.
    gold_ += std::uint64_t(amount);
    addWinner(account, amount, jadeCount, amount >= BigAmount);
    return {notice(7, QStringLiteral("%1;%2;%3;%4").arg(Cigarette).arg(amount).arg(1).arg(jadeCount)),
            wire::EncodeMyGold({double(amount), QStringLiteral("恭喜您抽中%d金币！")})};
}

Frame CigaretteService::poolNotice() const { return notice(1, QString::number(pool_)); }

Frame CigaretteService::winnersAbove(std::uint32_t key) const
{
    wire::PrizeWinners list;
    // Records run oldest first with keys rising by one, so walking back from the newest and
    // stopping at the first key not above the request yields exactly the newer records, newest
    // first. With keys 1 to 5, a key of 3 returns 5 and 4, and key 0 returns all.
    for (auto r = winners_.rbegin(); r != winners_.rend() && std::uint32_t(r->key) > key; ++r)
        list.records.push_back(*r);
    return wire::EncodePrizeWinners(list);
}

void CigaretteService::addWinner(const QString& name, std::int32_t amount, std::int16_t jade, bool big)
{
    wire::PrizeWinnerRecord r;
    // Keys continue from the last record, starting at 1 on an empty list.
    r.key = winners_.empty() ? 1 : winners_.back().key + 1;
    r.name = name;
    r.time = std::int32_t(QDateTime::currentSecsSinceEpoch());
    r.text = QStringLiteral("香烟抽奖");
    r.shortNumber = jade;
    r.longNumber = amount;
    r.itemIds = {Cigarette};
    r.itemCounts = {1};
    r.kind = big ? BigWin : OrdinaryWin;
    winners_.push_back(r);
}

QCommandLineOption CigarettesOption()
{
    return QCommandLineOption("cigarettes", "Cigarettes on the bag's item 3: orders with gold, a stake on each hand "
                                            "with draws for a win, the prize pool and the winners list.");
}

void installCigarettes(const QCommandLineParser& parser, TableGame& game, std::uint64_t seed)
{
    if (parser.isSet(CigarettesOption()))
        addCigarettes(game, seed);
}

void addCigarettes(TableGame& game, std::uint64_t seed)
{
    // Gold starts from the UserRecord default, not from any player's record; the shared pointer
    // keeps the service alive as long as either lambda holding it.
    auto service = std::make_shared<CigaretteService>(game.bag(), UserRecord{}.gold, seed);
    game.addService({.afterLogin = [] { return std::vector<Frame>{}; },
                     .answer = [service](const Frame& f) { return service->answer(f); },
                     .handEnded = [service](const HandOutcome& hand) { return service->afterSettlement(hand); }});
}

} // namespace tableserver
