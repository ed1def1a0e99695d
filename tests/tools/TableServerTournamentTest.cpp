// The stand-in server's tournament: what it sends around the sign-up, at
// the run's first hand, after each hand and at the run's end, and the
// ranking it answers in slices.
#include "MatchService.h"
#include "TableClock.h"
#include "TournamentRun.h"
#include "wire/MatchMessages.h"
#include "wire/MatchRunFrames.h"
#include "wire/ServerMessages.h"

#include <gtest/gtest.h>

namespace tableserver {
namespace {

namespace wire = torvelle::wire;

std::vector<int> typesOf(const std::vector<Frame>& frames)
{
    std::vector<int> types;
    for (const Frame& f : frames)
        types.push_back(f.type());
    return types;
}

class Tournament : public ::testing::Test {
protected:
    static constexpr std::int64_t Noon = 1717243200;

    MatchSetup setup()
    {
        MatchSetup s;
        s.clock = std::make_shared<TableClock>(Noon);
        s.service = std::make_shared<MatchService>(MatchOptions{}, QStringLiteral("u"),
                                                   [clock = s.clock] { return clock->now(); });
        return s;
    }

    MatchSetup match = setup();
    TournamentRun run{{1, {}}, match, [](int seat) { return seat == 0 ? QStringLiteral("alice") : QStringLiteral("carol"); }};
    std::int32_t start = 0;

    // Login first, then record the match's start time before signing up, so each test can compare
    // the start carried in frames and the moved clock against `start`.
    void signUp()
    {
        run.afterLogin();
        start = match.service->start();
        run.answer(wire::EncodeSignRequest(MatchService::MatchId));
    }
};

TEST_F(Tournament, TheLoginBringsTheMatchesTheBagAndTwoNotices)
{
    const std::vector<Frame> out = run.afterLogin();
    // Index 5 is the bag list (type 85) and indexes 6 and 7 are the two notices (type 95) that the
    // checks below decode.
    EXPECT_EQ(typesOf(out), (std::vector<int>{80, 90, 81, 82, 74, 85, 95, 95}));
    const wire::BagList bag = wire::DecodeBagList(out[5]);
    ASSERT_EQ(bag.entries.size(), 2u);
    EXPECT_EQ(bag.entries[0], (wire::BagEntry{3, 10}));
    EXPECT_EQ(bag.entries[1].itemId, 60000);
    EXPECT_EQ(wire::DecodeServerNotice(out[6]).subtype, 5);
    EXPECT_TRUE(wire::DecodeServerNotice(out[6]).text.contains(QStringLiteral("XX游戏XX")));
    EXPECT_EQ(wire::DecodeServerNotice(out[7]), (wire::ServerNotice{1, QStringLiteral("3000")}));
}

TEST_F(Tournament, ASignUpIsFollowedByTheCountAndThePool)
{
    run.afterLogin();
    // `answer` returns an optional, and a handled request sets it even when it carries no frames,
    // so it is asserted before being dereferenced.
    const auto out = run.answer(wire::EncodeSignRequest(MatchService::MatchId));
    ASSERT_TRUE(out);
    EXPECT_EQ(typesOf(*out), (std::vector<int>{72, 87, 88}));
    const std::int32_t s = match.service->start();
    // The count and the pool both carry match 1 and the service's start, which ties them to this
    // run; the 13 here is also the number of ranking rows sliced below.
    EXPECT_EQ(wire::DecodeSignCount((*out)[1]), (wire::SignCount{1, s, 13, 2600}));
    EXPECT_EQ(wire::DecodeJadePool((*out)[2]), (wire::JadePool{1, s, 3000}));
    // A second sign-up is refused and counts nothing.
    EXPECT_EQ(typesOf(*run.answer(wire::EncodeSignRequest(MatchService::MatchId))), std::vector<int>{72});
}

// With no sign-up the hand hooks return no frames, and the ranking request is answered with an
// empty set of frames rather than an empty optional.
TEST_F(Tournament, WithoutASignUpNoHandStartsTheRunBeforeItsStart)
{
    run.afterLogin();
    EXPECT_TRUE(run.handStarted().empty());
    EXPECT_TRUE(run.handEnded().empty());
    EXPECT_TRUE(run.answer(wire::EncodeSortRequest(MatchService::MatchId))->empty());
}

TEST_F(Tournament, TheRunStartsAtTheNextHandWithTheClockMovedToItsStart)
{
    signUp();
    // The first hand after a sign-up opens the run, and the clock frame carries the run's start.
    const std::vector<Frame> out = run.handStarted();
    EXPECT_EQ(typesOf(out), (std::vector<int>{81, 75, 83, 95}));
    EXPECT_EQ(wire::DecodeServerClock(out[0]).seconds, start);
    EXPECT_GE(match.clock->now(), start);
    const auto started = wire::DecodeRunStateChange(out[1]);
    ASSERT_TRUE(started);
    EXPECT_EQ(started->start, start);
    EXPECT_EQ(started->state, 1);
    // The next run is announced at this run's start plus 7200 seconds.
    EXPECT_EQ(wire::DecodeNextRun(out[2]), (wire::NextRun{1, start + 7200, 1800}));
    EXPECT_EQ(wire::DecodeServerNotice(out[3]).subtype, 6);
    EXPECT_EQ((std::array<int, 3>{out[3][9], out[3][10], out[3][11]}), (std::array<int, 3>{0xFF, 0x80, 0x00}));
    // Only the first hand after the sign-up starts the run, so a second hand start sends nothing.
    EXPECT_TRUE(run.handStarted().empty());
}

TEST_F(Tournament, AfterTheRunHandThePlaceThenTheRankingInSlicesOfSix)
{
    signUp();
    run.handStarted();
    // When the run's hand ends, a single live-place frame is sent: match 1, place 3 with 150
    // points.
    const std::vector<Frame> after = run.handEnded();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(wire::DecodeLivePlace(after[0]), (wire::RunPlace{1, start, 3, 150}));
    const auto slices = run.answer(wire::EncodeSortRequest(MatchService::MatchId));
    ASSERT_TRUE(slices);
    std::vector<int> firsts, sizes;
    for (const Frame& f : *slices) {
        const auto s = wire::DecodeRankSlice(f);
        ASSERT_TRUE(s);
        firsts.push_back(s->first);
        sizes.push_back(int(s->rows.size()));
    }
    // Thirteen rows in slices of six: 13 = 6 + 6 + 1, so the slices start at places 1, 7 and 13
    // and hold 6, 6 and 1 rows.
    EXPECT_EQ(firsts, (std::vector<int>{1, 7, 13}));
    EXPECT_EQ(sizes, (std::vector<int>{6, 6, 1}));
    const auto top = *wire::DecodeRankSlice(slices->front());
    EXPECT_EQ(top.rows[0], (wire::RankRow{QStringLiteral("李四"), 300}));
    // Alice's row is the third, with the same 150 points as the live place sent after the hand.
    EXPECT_EQ(top.rows[2], (wire::RankRow{QStringLiteral("alice"), 150}));
    // A ranking request for another match id is answered, but with no frames.
    EXPECT_TRUE(run.answer(wire::EncodeSortRequest(9))->empty());
}

TEST_F(Tournament, TheNextHandRequestAfterTheLastHandEndsTheRunWithItsPrizes)
{
    signUp();
    run.handStarted();
    // Until the run's hand has ended, the client continuing sends nothing.
    EXPECT_TRUE(run.clientContinued().empty());  // the run's hand is still to play
    run.handEnded();
    const std::vector<Frame> out = run.clientContinued();
    // Continuing after the last hand sends eight frames: final place, state change, champion, own
    // gold, a seat's gold change, the bag change and two notices.
    EXPECT_EQ(typesOf(out), (std::vector<int>{78, 75, 89, 91, 92, 86, 95, 95}));
    EXPECT_EQ(wire::DecodeFinalPlace(out[0]), (wire::RunPlace{1, start, 3, 150}));
    EXPECT_EQ(wire::DecodeRunStateChange(out[1])->state, 2);
    const auto champion = wire::DecodeChampion(out[2]);
    ASSERT_TRUE(champion);
    EXPECT_EQ(champion->name, QStringLiteral("李四"));
    EXPECT_EQ(champion->prize, QStringLiteral("5000金币+1500个翡翠"));
    EXPECT_EQ(wire::DecodeMyGold(out[3]), (wire::MyGold{2000, QStringLiteral("您获得了比赛奖励%d金币")}));
    EXPECT_EQ(wire::DecodeSeatGoldChange(out[4]), (wire::SeatGoldChange{500, QStringLiteral("carol")}));
    // Item 3 had a count of 10 in the bag sent at login and is now 15.
    EXPECT_EQ(wire::DecodeBagChange(out[5]).item, (wire::BagEntry{3, 15}));
    EXPECT_EQ(wire::DecodeServerNotice(out[6]), (wire::ServerNotice{7, QStringLiteral("金币;2000;翡翠;0")}));
    EXPECT_EQ(wire::DecodeServerNotice(out[7]), (wire::ServerNotice{8, QStringLiteral("比赛积分榜第3名")}));
    // Over: later hands are ordinary.
    EXPECT_TRUE(run.handStarted().empty());
    EXPECT_TRUE(run.handEnded().empty());
    EXPECT_TRUE(run.clientContinued().empty());
}

} // namespace
} // namespace tableserver
