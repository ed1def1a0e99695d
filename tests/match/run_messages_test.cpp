// The messages of a match run as the server sends them: the next run, the
// start, end and cancellation, sign-up counts and pools, the champion.
#include "match/panels_fixture.h"

#include "match/MatchDetail.h"
#include "match/MatchLayout.h"
#include "match/MatchList.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

using namespace wire;

// Feeds run messages for match 3 through the fixture's decoder and checks what they update: the
// run entry, the chat lines, the scrolling ticker and the match panels. state() sends a run-state
// change, and its code picks the case: 1 starts, 2 ends and 3 cancels. A change whose start is not
// the run's current start only echoes its text.
class RunMessages : public PanelsTest {
protected:
    QStringList lines() { return c.chat.Talk.isLoaded() ? c.chat.Talk->Text1.items() : QStringList{}; }
    QStringList ticker()
    {
        QStringList out;
        for (const auto& q : f.moveWord1.queued())
            out << q.text;
        return out;
    }
    void state(uint8_t s, int32_t start = S0, const char* text = "开赛")
    {
        receive(EncodeRunStateChange({3, start, s, QString::fromUtf8(text)}));
    }
};

TEST_F(RunMessages, ANextRunWaitsWhileTheClientsRunIsUnderWay)
{
    // getCmd75_3 at 1 marks the player's run as under way, so the next run is only parked in
    // NextTime and the flag is cleared. The second message, with the flag at 0, replaces the run
    // and clears its sign-ups.
    m.getCmd75_3 = 1;
    receive(EncodeNextRun({3, S1, 1800}));
    EXPECT_EQ(run().NextTime, "13:00:00");
    EXPECT_EQ(run().StratTime, "12:00:00");
    EXPECT_EQ(m.getCmd75_3, 0);

    receive(EncodeNextRun({3, S1, 1800}));
    EXPECT_EQ(run().StratTime, "13:00:00");
    EXPECT_EQ(run().NextTime, "");
    EXPECT_EQ(run().CSigned, 0);
    EXPECT_EQ(run().CSignNum, 0);

    // A next run without a start empties the run's start time.
    receive(EncodeNextRun({3, std::nullopt, 1800}));
    EXPECT_EQ(run().StratTime, "");
}

TEST_F(RunMessages, AStartForTheSignedPlayerResetsTheOpenRanking)
{
    f.Pic_sortDetail.Visible = true;
    m.SortReqTick = TickStamp(9000);
    // Entry 0 of the list is a placeholder. The start shrinks the list back to that one entry and
    // resets the refresh button and its cool-down.
    run().SortList = {{}, {"x", 5}};
    state(1);
    EXPECT_EQ(lines(), (QStringList{"12:00:00比赛开始了！", "开赛"}));
    EXPECT_EQ(run().CPstate, 1);
    EXPECT_EQ(m.getCmd75_3, 1);
    EXPECT_TRUE(f.ImgShowSort.Visible);
    EXPECT_EQ(f.ListSort.Tag, "3");
    EXPECT_EQ(run().SortList.size(), 1u);
    EXPECT_EQ(f.ImgRefresh.Tag, "0");
    EXPECT_EQ(picOf(f.ImgRefresh), 1552);
    EXPECT_TRUE(f.ImgRefresh.Enabled);
    EXPECT_FALSE(m.SortReqTick.isSet());
    EXPECT_EQ(f.LblSortTime.caption(), "12:00:00");
    EXPECT_FALSE(f.Pic_sortDetail.Visible);
}

TEST_F(RunMessages, AStartWithoutThePlayerDropsTheRun)
{
    // When the player has not signed up, the run's start is cleared and the ranking button stays
    // hidden.
    run().CSigned = 0;
    state(1);
    EXPECT_EQ(lines(), (QStringList{"12:00:00比赛开始了！", "开赛"}));
    EXPECT_EQ(run().StratTime, "");
    EXPECT_EQ(m.getCmd75_3, 0);
    EXPECT_FALSE(f.ImgShowSort.Visible);
}

TEST_F(RunMessages, AnEndKeepsTheRunAndMovesTheNextOneIn)
{
    run().NextTime = QStringLiteral("13:00:00");
    const match::PrizeTable before = run().CPrize;
    f.Pic_sortDetail.Visible = true;
    f.LblSortInfo(3).Visible = true;
    f.ImgRefresh.Visible = true;
    // The end copies the run's start, sign-ups and prize table into its End fields before the
    // parked next run becomes current.
    state(2, S0, "结束");
    EXPECT_EQ(lines(), (QStringList{"12:00:00比赛结束了！", "结束"}));
    EXPECT_EQ(run().EndStratTime, "12:00:00");
    EXPECT_EQ(run().EndSignNum, 12);
    EXPECT_EQ(run().EndPrize, before);
    EXPECT_FALSE(f.ImgRefresh.Visible);
    EXPECT_FALSE(f.LblSortInfo(3).Visible);
    EXPECT_EQ(run().StratTime, "13:00:00");
    EXPECT_TRUE(f.ImgShowSort.Visible);
}

TEST_F(RunMessages, ACancellationOrAnotherRunShowsOnlyTheText)
{
    f.ImgShowSort.Visible = true;
    f.Pic_sortDetail.Visible = true;
    state(3, S0, "取消");
    EXPECT_EQ(lines(), QStringList{"取消"});
    EXPECT_FALSE(f.ImgShowSort.Visible);
    EXPECT_FALSE(f.Pic_sortDetail.Visible);
    EXPECT_EQ(run().CSignNum, 0);

    run().StratTime = QStringLiteral("12:00:00");
    run().CSignNum = 12;
    // A start for 13:00:00 does not match the run's 12:00:00, so only its text is shown and the
    // run keeps its count and state.
    state(1, S1, "别的");
    EXPECT_EQ(lines(), (QStringList{"取消", "别的"}));
    EXPECT_EQ(run().CSignNum, 12);
    EXPECT_EQ(run().CPstate, 0);
}

TEST_F(RunMessages, CountsOfTheCurrentAndNextRun)
{
    receive(EncodeSignCount({3, S0, 15, 2000}));
    EXPECT_EQ(run().CSignNum, 15);
    // A count for the next start goes to NextSignNum, and a count for another match id is ignored.
    receive(EncodeSignCount({3, S1, 16, 9000}));
    EXPECT_EQ(run().NextSignNum, 16);
    EXPECT_EQ(run().CSignNum, 15);
    receive(EncodeSignCount({9, S0, 17, 9000}));
    EXPECT_EQ(run().CSignNum, 15);
}

// The first prize row carries the jade share of the pool the messages name;
// the open list's row and detail follow.
TEST_F(RunMessages, PrizeTextsFollowTheCountThePoolAndTheNextRun)
{
    // These calls lay out the list and open row 1's detail, so the prize labels can be checked as
    // the messages arrive.
    match::InitMatchUI(c);
    match::BuildShowList(c);
    f.Pic_matchDetail.Visible = true;
    f.Pic_matchDetail.Tag = QStringLiteral("1");
    int16_t page = 1;
    match::InitCurMatchShow(c, page);
    match::ShowMatchDetail(c, 1);
    auto firstPrize = [&] { return run().CPrize.at(0).prize; };

    // The definition's first prize row has a jade share of 0.5, so a pool of 2000 gives 1000 and a
    // later 3000 gives 1500. Rows without a share keep their text.
    receive(EncodeSignCount({3, S0, 15, 2000}));
    EXPECT_EQ(firstPrize(), "800金币+1000个翡翠");
    EXPECT_EQ(f.LblPrizeInfo.at(0).caption(), "第1名: 800金币+1000个翡翠");
    EXPECT_EQ(m.CurMatchShow.at(1).CSignNum, 15);

    receive(EncodeJadePool({3, S0, 3000}));
    EXPECT_EQ(firstPrize(), "800金币+1500个翡翠");
    EXPECT_EQ(f.LblPrizeInfo.at(0).caption(), "第1名: 800金币+1500个翡翠");
    receive(EncodeJadePool({3, S1, 5000}));  // not the current run
    EXPECT_EQ(firstPrize(), "800金币+1500个翡翠");
    receive(EncodeSignCount({3, S1, 20, 8000}));
    EXPECT_EQ(firstPrize(), "800金币+1500个翡翠");

    // A next run taken in at once is priced from the schedule's pool.
    receive(EncodeNextRun({3, S1, 1800}));
    // The pool is 1000 × 0.5 = 500.
    EXPECT_EQ(run().StratTime, "13:00:00");
    EXPECT_EQ(firstPrize(), "800金币+500个翡翠");
    EXPECT_EQ(run().CPrize.at(1).prize, "300金币");
}

TEST_F(RunMessages, TheChampionIsAnnouncedWithTheNextSignUp)
{
    run().NextTime = QStringLiteral("13:00:00");
    state(2, S0, "结束");
    lines();
    const int before = int(lines().size());
    // The earlier end with a parked next run sets the stage. The champion then brings three chat
    // lines and a second ticker notice inviting sign-ups, and CLastFlg becomes -1.
    receive(EncodeChampion({3, S0, QString::fromUtf8("李四"), QString::fromUtf8("800金币")}));
    EXPECT_EQ(run().CLastFlg, -1);
    EXPECT_EQ(lines().mid(before), (QStringList{"冠军(12:00:00)：李四", "冠军奖励：800金币", "下一场比赛开始接受报名!"}));
    EXPECT_EQ(ticker(), (QStringList{"12:00:00的比赛已经结束，玩家李四夺得了冠军，获得了800金币奖励！",
                                     "13:00:00的比赛开始接受报名，请大家点击左上按钮参与报名！"}));
}

TEST_F(RunMessages, AChampionWithoutACurrentRunGetsOneNotice)
{
    run().EndStratTime = QStringLiteral("12:00:00");
    run().StratTime.clear();
    // With no current start there is no next sign-up to announce, so only the champion notice is
    // queued.
    receive(EncodeChampion({3, S0, QString::fromUtf8("李四"), QString::fromUtf8("800金币")}));
    EXPECT_EQ(ticker().size(), 1);
}

TEST_F(RunMessages, BadFramesChangeNothing)
{
    MsgFrame start = EncodeRunStateChange({3, S0, 1, "x"});
    // Byte 19 is the top byte of the match id, and byte 25 makes the sign-up count 32768. Both
    // frames are rejected before anything changes.
    start[19] = 0x80;
    receive(start);
    MsgFrame count = EncodeSignCount({3, S0, 15, 2000});
    count[25] = 0x80;
    receive(count);
    EXPECT_EQ(run().CPstate, 0);
    EXPECT_EQ(run().CSignNum, 12);
    EXPECT_TRUE(lines().isEmpty());
}

} // namespace
} // namespace torvelle::testing
