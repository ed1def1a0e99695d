/*
 * Plays a scripted tournament run on top of a match service and wires it into the table. A run
 * moves from Open to Running to Over: afterLogin resets it to Open, handStarted starts it,
 * handEnded counts hands of the run and clientContinued ends it once options_.hands hands are
 * counted. The player's score grows with those hands and is ranked against twelve fixed entrants.
 * install puts one shared run behind all five table callbacks.
 */
#include "TournamentRun.h"

#include "AdServer.h"
#include "TableClock.h"
#include "TableGame.h"
#include "wire/MatchMessages.h"
#include "wire/MatchRunFrames.h"
#include "wire/MessageType.h"
#include "wire/ServerMessages.h"

#include <QCommandLineParser>

#include <algorithm>
#include <array>
#include <memory>

namespace tableserver {

namespace wire = torvelle::wire;
using torvelle::MsgType;

namespace {

// The next run starts two hours after this one: beyond the hour of automatic
// sign-up that the tests give, so a client stays signed up for one run.
constexpr int RunDuration = 1800, NextRunAfter = 7200;
// The sign-up count and jade pool sent after the sign-up; the champion's prize line shows half the
// jade pool, 1500.
constexpr int SignPool = 2600, JadePool = 3000;
// The bag's item id for cigarettes and how many the prize adds to them.
constexpr int Cigarette = 3, CigarettePrize = 5;
// An item no goods catalogue lists.
constexpr int UnknownItem = 60000;
// The ticker colour of the start notice: orange (red + 256 green + 65536 blue).
constexpr std::uint32_t StartColour = 0xFF + 0x80 * 256;

struct MadeUpEntrant {
    const char* name;
    std::int32_t score;
};
constexpr std::array<MadeUpEntrant, 12> Entrants{{{"李四", 300}, {"王五", 250}, {"赵六", 140}, {"孙七", 130},
                                                  {"周八", 120}, {"吴九", 110}, {"郑十", 90}, {"钱一", 80},
                                                  {"冯二", 70}, {"陈三", 60}, {"褚四", 50}, {"卫五", 40}}};
constexpr int Entered = int(Entrants.size()) + 1;

// The gold of the match file's prize rows: 1, 2-3, 4-10.
int prizeGold(int place)
{
    // Places past 10 get no gold, and prizes() then sends no gold frame at all.
    if (place == 1)
        return 5000;
    if (place >= 2 && place <= 3)
        return 2000;
    return place >= 4 && place <= 10 ? 500 : 0;
}

Frame notice(int subtype, const QString& text, std::uint32_t color = 0)
{
    return wire::EncodeServerNotice({subtype, text, color});
}

} // namespace

TournamentRun::TournamentRun(TournamentOptions options, MatchSetup match, std::function<QString(int)> account)
    : options_(std::move(options)), match_(std::move(match)), account_(std::move(account))
{
}

int TournamentRun::score() const
{
    return 100 + 50 * handsPlayed_;
}

int TournamentRun::place() const
{
    const int mine = score();
    // Ties go the player's way: with score 200 only the entrants at 300 and 250 are higher, so the
    // place is 3.
    return 1 + int(std::count_if(Entrants.begin(), Entrants.end(),
                                 [mine](const MadeUpEntrant& e) { return e.score > mine; }));
}

// Everybody by score, the player before the entrants of the same score.
std::vector<TournamentRun::Entrant> TournamentRun::ranking() const
{
    // The player goes in first so the stable sort keeps them ahead of entrants with an equal
    // score, agreeing with place().
    std::vector<Entrant> all{{account_(0), score()}};
    for (const MadeUpEntrant& e : Entrants)
        all.push_back({QString::fromUtf8(e.name), e.score});
    std::stable_sort(all.begin(), all.end(), [](const Entrant& a, const Entrant& b) { return a.score > b.score; });
    return all;
}

int TournamentRun::cigarettes() const
{
    for (const Bag::Item& i : options_.bag)
        if (i.id == Cigarette)
            return i.count;
    // A bag that lacks cigarettes reports none; an empty bag stands for ten.
    return options_.bag.empty() ? 10 : 0;
}

std::vector<Frame> TournamentRun::afterLogin()
{
    stage_ = Stage::Open;
    handsPlayed_ = 0;
    std::vector<Frame> out = match_.service->afterLogin();
    wire::BagList bag;
    for (const Bag::Item& i : options_.bag)
        bag.entries.push_back({i.id, i.count});
    if (options_.bag.empty())
        bag.entries.push_back({Cigarette, cigarettes()});
    bag.entries.push_back({UnknownItem, 1});
    // Capped at the wire's limit, which drops the unknown item first when the bag already fills
    // the list.
    bag.entries.resize(std::min<std::size_t>(bag.entries.size(), wire::BagList::MaxEntries));
    out.push_back(wire::EncodeBagList(bag));
    out.push_back(notice(5, QStringLiteral("欢迎来到XX游戏XX比赛桌，祝您好运！")));
    out.push_back(notice(1, QString::number(JadePool)));
    return out;
}

std::optional<std::vector<Frame>> TournamentRun::answer(const Frame& f)
{
    // Ranking requests are answered here and never reach the match service.
    if (isType(f, MsgType::SortList))
        return rankSlices(wire::DecodeRequestId(f));
    // Read before the service answers, so only the frame that turns the sign-up on adds the count
    // and pool; later answers add nothing.
    const bool wasSigned = match_.service->signedUp();
    auto out = match_.service->answer(f);
    if (out && !wasSigned && match_.service->signedUp()) {
        const std::int32_t id = MatchService::MatchId, start = match_.service->start();
        out->push_back(wire::EncodeSignCount({id, start, Entered, SignPool}));
        out->push_back(wire::EncodeJadePool({id, start, JadePool}));
    }
    return out;
}

std::vector<Frame> TournamentRun::handStarted()
{
    // A signed-up player's run starts at the next hand; without a sign-up it starts once the clock
    // reaches the start, and only from Open.
    const bool due = match_.service->signedUp() || match_.clock->now() >= match_.service->start();
    return stage_ == Stage::Open && due ? startRun() : std::vector<Frame>{};
}

// The run starts now: the clock is moved on to its start when it is
// still ahead, so that the player's clock agrees.
std::vector<Frame> TournamentRun::startRun()
{
    stage_ = Stage::Running;
    const std::int32_t id = MatchService::MatchId, start = match_.service->start();
    std::vector<Frame> out;
    // Only a clock still before the start is moved, and only then is the new server time sent.
    if (match_.clock->now() < start) {
        match_.clock->advanceTo(start);
        out.push_back(wire::EncodeServerClock({static_cast<std::int32_t>(match_.clock->now())}));
    }
    out.push_back(wire::EncodeRunStateChange({id, start, 1, QStringLiteral("比赛已开始，祝您取得好成绩！")}));
    out.push_back(wire::EncodeNextRun({id, start + NextRunAfter, RunDuration}));
    out.push_back(notice(6, QStringLiteral("XX1XX每日赛开始了，请参赛选手做好准备"), StartColour));
    return out;
}

std::vector<Frame> TournamentRun::handEnded()
{
    // Hands outside the run neither count nor send a place.
    if (stage_ != Stage::Running)
        return {};
    ++handsPlayed_;
    return {wire::EncodeLivePlace({MatchService::MatchId, match_.service->start(), place(), score()})};
}

std::vector<Frame> TournamentRun::clientContinued()
{
    // With hands = 2 the run ends at the first continue after the second counted hand.
    return stage_ == Stage::Running && handsPlayed_ >= options_.hands ? endRun() : std::vector<Frame>{};
}

// The whole ranking, six rows a frame; nothing before the run.
std::vector<Frame> TournamentRun::rankSlices(std::int32_t id) const
{
    std::vector<Frame> out;
    // Another match id, or a run not yet started, gets no frames; after the end the final ranking
    // is still given.
    if (id != MatchService::MatchId || stage_ == Stage::Open)
        return out;
    const std::vector<Entrant> rows = ranking();
    // first counts rows from 0 while the slice's first is 1-based; with six rows a slice the 13
    // rows go out as slices from 1, 7 and 13, the last holding one row.
    for (std::size_t first = 0; first < rows.size(); first += wire::RankSliceRows) {
        wire::RankSlice slice{id, match_.service->start(), static_cast<std::int16_t>(first + 1), {}};
        for (std::size_t k = first; k < rows.size() && k < first + wire::RankSliceRows; ++k)
            slice.rows.push_back({rows[k].name, rows[k].score});
        out.push_back(wire::EncodeRankSlice(slice));
    }
    return out;
}

std::vector<Frame> TournamentRun::endRun()
{
    stage_ = Stage::Over;
    const std::int32_t id = MatchService::MatchId, start = match_.service->start();
    // The top of the ranking, which is the player whenever no entrant scores above them.
    const Entrant champion = ranking().front();
    std::vector<Frame> out{
        wire::EncodeFinalPlace({id, start, place(), score()}),
        wire::EncodeRunStateChange({id, start, 2, QStringLiteral("比赛已结束，感谢您的参与！")}),
        wire::EncodeChampion({id, start, champion.name,
                              QStringLiteral("5000金币+%1个翡翠").arg(JadePool / 2)})};
    for (Frame& f : prizes())
        out.push_back(std::move(f));
    return out;
}

// The player's prize: its gold, a seat's gold, the bag's prize item, the
// banners and the wealth line.
std::vector<Frame> TournamentRun::prizes() const
{
    const int gold = prizeGold(place());
    std::vector<Frame> out;
    if (gold > 0)
        out.push_back(wire::EncodeMyGold({double(gold), QStringLiteral("您获得了比赛奖励%d金币")}));
    out.push_back(wire::EncodeSeatGoldChange({500, account_(2)}));
    // The bag change carries the new total: the current cigarettes plus five.
    out.push_back(wire::EncodeBagChange({{Cigarette, cigarettes() + CigarettePrize}}));
    out.push_back(notice(7, QStringLiteral("金币;%1;翡翠;0").arg(gold)));
    out.push_back(notice(8, QStringLiteral("比赛积分榜第%1名").arg(place())));
    return out;
}

void TournamentCommandLine::addTo(QCommandLineParser& parser) const
{
    parser.addOptions({tournament, hands});
}

bool TournamentCommandLine::install(const QCommandLineParser& parser, const MatchCommandLine& matches,
                                    AdServer& ads, TableGame& game, std::vector<Bag::Item> bag) const
{
    // Without --tournament the plain matches install and no run is made.
    if (!parser.isSet(tournament))
        return matches.install(parser, ads, game);
    MatchSetup setup;
    if (!matches.prepare(parser, ads, setup))
        return false;
    // An unreadable count gives 0 from toInt and is raised to 1; counts over 1000 are cut to 1000.
    const TournamentOptions options{qBound(1, parser.value(hands).toInt(), 1000), std::move(bag)};
    // The account callback holds the game by reference, so the TableGame must outlive these
    // callbacks.
    auto run = std::make_shared<TournamentRun>(options, setup,
                                               [&game](int seat) { return game.seat(seat).account; });
    // One shared run behind every callback keeps a single stage and hand count; the hand's outcome
    // is not used.
    game.addService({.afterLogin = [run] { return run->afterLogin(); },
                     .answer = [run](const Frame& f) { return run->answer(f); },
                     .handStarted = [run] { return run->handStarted(); },
                     .handEnded = [run](const HandOutcome&) { return run->handEnded(); },
                     .clientContinued = [run] { return run->clientContinued(); }});
    return true;
}

} // namespace tableserver
