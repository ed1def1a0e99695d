// The sign-up messages on the common fixture: the reply to a sign-up, a
// withdrawal, the player's sign-ups, the schedule, the clock and the
// automatic sign-up window.
#include "match/MatchDetail.h"
#include "match_fixture.h"
#include "view/Pictures.h"

namespace torvelle::testing {
namespace {

// Builds a sign-up reply for match id `id`, with `start` in epoch seconds and a result byte. The
// count and pool default to 12 and 2000, and the reply always carries the same text. The tests
// later read the count back as CSignNum.
MsgFrame SignReply(int32_t id, int32_t start, uint8_t result, int count = 12, int pool = 2000)
{
    return wire::EncodeMatchSignReply({id, start, result, count, pool, QStringLiteral("报名成功")});
}

class SignTest : public MatchTest {
protected:
    // Each test starts from the state that acceptMx leaves, with the match data loaded and the
    // strip shown. The first test below checks that state.
    void SetUp() override { acceptMx(); }
    // Rows are numbered from 1. After a two-entry schedule, AScheduleReplacesEveryEntry reads
    // CurMatch[1] and CurMatch[2].
    match::MatchItem& run() { return ms.CurMatch[1]; }
};

TEST_F(SignTest, TheFixtureShowsTheStripAndTheFirstRow)
{
    EXPECT_EQ(ms.MatchDataReady, True);
    EXPECT_EQ(ms.MatchUIReady, True);
    EXPECT_EQ(ms.MySignsGot, True);
    EXPECT_TRUE(m.ImgShowMatch.Visible);
    EXPECT_TRUE(m.ImgOpenMatchBtn.Visible);
    EXPECT_EQ(pictureOf(m.ImgOpenMatchBtn), 1564);
    EXPECT_EQ(m.ImgOpenMatchBtn.Tag, QStringLiteral("0"));
    EXPECT_EQ(m.ImgShowMatch.iCaption(), QStringLiteral("Torvelle...测试赛"));
    // The fixture's ServerTime of 1700000000 shows as 22:13:20. This start is 200 s later, so it
    // shows as 22:16:40.
    EXPECT_EQ(run().StratTime, QStringLiteral("22:16:40"));
    EXPECT_EQ(run().StrDuration, QStringLiteral("30分"));
    EXPECT_EQ(run().CPrize[0].prize, QStringLiteral("5000金币+1000个翡翠"));
    EXPECT_EQ(m.LblMathName.at(0).caption(), QStringLiteral("Torvelle测试赛"));
    EXPECT_EQ(m.LblMathStart.at(0).caption(), QStringLiteral("22:16:40"));
    EXPECT_EQ(m.LblMathStart.at(0).Tag, QStringLiteral("1"));
    EXPECT_EQ(ms.ServerTime, 1700000000);
}

// A successful reply for the run that is open in the detail view does several things. It takes the
// count, sets CSigned, stamps AutoSignTick from the clock tick and rebuilds CurMatchShow. It also
// redraws the sign stamp and adds a system line with the start time in brackets.
TEST_F(SignTest, ASignUpForTheCurrentRunRedrawsTheOpenDetail)
{
    m.Pic_matchDetail.Visible = true;
    match::ShowMatchDetail(c, 1);
    EXPECT_TRUE(m.ImgSign.Visible);
    // AutoSignTick must equal this tick exactly, so the clock is pinned before the reply is fed.
    w.clock().setTickMs(10500);
    feed(SignReply(1, 1700000200, 1));
    EXPECT_EQ(run().CSignNum, 12);
    EXPECT_EQ(run().CSigned, 1);
    EXPECT_EQ(run().AutoSignTick, TickStamp(10500));
    EXPECT_EQ(ms.CurMatchShow[1].CSigned, 1);   // the list rebuilt
    EXPECT_TRUE(m.ImgShowSign.Visible);
    EXPECT_EQ(pictureOf(m.ImgShowSign), 1526);
    EXPECT_TRUE(sysLines().contains(QStringLiteral("报名(22:16:40)：报名成功")));

    // A reply with result 0 must not take its count of 12. CSignNum is set to 5 first so that the
    // test can tell.
    run().CSignNum = 5;
    feed(SignReply(1, 1700000200, 0));
    EXPECT_EQ(run().CSignNum, 5);
}

// Start 1700000400 matches NextTime 22:20:00, so the run takes it as its start and resets CPstate
// to 0. CurMatchShow is not rebuilt on this path and keeps 22:16:40.
TEST_F(SignTest, ALaterOrNextStartBecomesTheCurrentRun)
{
    run().NextTime = QStringLiteral("22:20:00");
    feed(SignReply(1, 1700000400, 1));   // 22:20:00
    EXPECT_EQ(run().StratTime, QStringLiteral("22:20:00"));
    EXPECT_EQ(run().NextTime, QStringLiteral("22:20:00"));
    EXPECT_EQ(run().CSigned, 1);
    EXPECT_EQ(run().CPstate, 0);
    EXPECT_EQ(ms.CurMatchShow[1].StratTime, QStringLiteral("22:16:40"));   // not rebuilt

    // 1700000500 shows as 22:21:40. That is later than the current 22:20:00, so it replaces the
    // start.
    feed(SignReply(1, 1700000500, 1));   // later than the current run
    EXPECT_EQ(run().StratTime, QStringLiteral("22:21:40"));
    // 1700000000 shows as 22:13:20. That is earlier than the current start, so only the system
    // line appears.
    feed(SignReply(1, 1700000000, 1));   // earlier: only the line
    EXPECT_EQ(run().StratTime, QStringLiteral("22:21:40"));
    EXPECT_TRUE(sysLines().contains(QStringLiteral("报名(22:13:20)：报名成功")));
    const int lines = sysLines().size();
    // No row has match id 9, so the reply adds no system line.
    feed(SignReply(9, 1700000200, 1));
    EXPECT_EQ(sysLines().size(), lines);
}

// Before MatchUIReady is set, a sign-up reply or a withdrawal does not update a row. Instead it
// turns the match feature off: the data flag is cleared, the strip and button are hidden and
// disabled, and no line is written.
TEST_F(SignTest, RepliesBeforeTheStripIsReadyWithdrawTheMatchFeature)
{
    for (const MsgFrame& f : {SignReply(1, 1700000200, 1),
                              wire::EncodeMatchUnsign({1, 0, 1, QStringLiteral("已退赛")})}) {
        // The fixture is accepted again on each pass, so the second frame also starts from loaded
        // data.
        acceptMx();
        ms.MatchUIReady = False;
        const int lines = sysLines().size();
        feed(f);
        EXPECT_EQ(ms.MatchDataReady, False);
        EXPECT_FALSE(m.ImgShowMatch.Visible);
        EXPECT_FALSE(m.ImgShowMatch.enabled());
        EXPECT_FALSE(m.ImgOpenMatchBtn.Visible);
        EXPECT_FALSE(m.ImgOpenMatchBtn.Enabled);
        EXPECT_EQ(sysLines().size(), lines);
    }
}

// A withdrawal with result 1 clears CSigned and stamps AutoSignTick. With result 0 CSigned stays
// as it was, but the reply text is still written.
TEST_F(SignTest, AWithdrawalClearsTheSignUp)
{
    run().CSigned = 1;
    w.clock().setTickMs(12000);
    feed(wire::EncodeMatchUnsign({1, 0, 1, QStringLiteral("已退赛")}));
    EXPECT_EQ(run().CSigned, 0);
    EXPECT_EQ(run().AutoSignTick, TickStamp(12000));
    EXPECT_TRUE(sysLines().contains(QStringLiteral("已退赛")));
    run().CSigned = 1;
    feed(wire::EncodeMatchUnsign({1, 0, 0, QStringLiteral("退赛失败")}));
    EXPECT_EQ(run().CSigned, 1);
    EXPECT_TRUE(sysLines().contains(QStringLiteral("退赛失败")));
}

// The signed entry starts at 1700000100, which is 22:15:00 and earlier than the current 22:16:40.
// So the current start and its 1800 s duration move into NextTime and NextDuration, and the entry
// becomes the current run.
TEST_F(SignTest, AnEarlierSignedRunMovesTheCurrentOneToNext)
{
    feed(wire::EncodeMySignList({{{1, 1700000100, 2}}}));
    EXPECT_EQ(run().StratTime, QStringLiteral("22:15:00"));
    EXPECT_EQ(run().NextTime, QStringLiteral("22:16:40"));
    EXPECT_EQ(run().NextDuration, 1800);
    EXPECT_EQ(run().CPstate, 1);
    EXPECT_EQ(run().CSigned, 1);
    EXPECT_TRUE(m.ImgShowSort.Visible);
    EXPECT_EQ(m.ListSort.Tag, QStringLiteral("1"));

    // With the data not ready and no file loading, even an empty list leaves MySignsGot false.
    ms.MatchFileLoading = ms.MatchDataReady = False;
    ms.MySignsGot = False;
    feed(wire::EncodeMySignList({}));
    EXPECT_EQ(ms.MySignsGot, False);
}

// A schedule overwrites every field of each listed row. 1717243200 shows as 12:00:00, a start of 0
// gives an empty time, and 600 s gives "10分". CSigned is reset to 0 and SortList holds one default
// item.
TEST_F(SignTest, AScheduleReplacesEveryEntry)
{
    wire::MatchList list;
    list.count = 2;
    list.entries = {{3, true, 1717243200, 1800, 1000}, {5, false, 0, 600, 0}};
    run().CSigned = 1;
    feed(wire::EncodeMatchList(list));
    ASSERT_EQ(ms.CurMatchNum, 2);
    const match::MatchItem& a = ms.CurMatch[1];
    EXPECT_EQ(a.CId, 3);
    EXPECT_EQ(a.StratTime, QStringLiteral("12:00:00"));
    EXPECT_EQ(a.Duration, 1800);
    EXPECT_EQ(a.StrDuration, QStringLiteral("30分"));
    EXPECT_EQ(a.DefJadePool, 1000);
    EXPECT_EQ(a.DefIndex, 0);
    EXPECT_EQ(a.CSigned, 0);
    EXPECT_EQ(a.SortList, std::vector<match::SortItem>{match::SortItem{}});
    EXPECT_EQ(ms.CurMatch[2].StratTime, QString());
    EXPECT_EQ(ms.CurMatch[2].StrDuration, QStringLiteral("10分"));
    // The shown rows are not rebuilt from the new schedule, so their count stays at the fixture's
    // 1.
    EXPECT_EQ(ms.CurMatchShowNum, 1);   // the rows are kept

    // An empty schedule turns the match feature off, as in the not-ready case above.
    feed(wire::EncodeMatchList({0, {}}));
    EXPECT_EQ(ms.MatchDataReady, False);
    EXPECT_FALSE(m.ImgShowMatch.Visible);
}

// A clock message sets ServerTime, clears the pending TimeReqTick and stamps both sync ticks with
// the current tick of 20000.
TEST_F(SignTest, TheClockAndTheAutoSignWindowAreTaken)
{
    w.clock().setTickMs(20000);
    ms.TimeReqTick = TickStamp(5);
    feed(wire::EncodeServerClock({1700000100}));
    EXPECT_EQ(ms.ServerTime, 1700000100);
    EXPECT_FALSE(ms.TimeReqTick.isSet());
    EXPECT_EQ(ms.ServerTimeSyncTick, TickStamp(20000));
    EXPECT_EQ(ms.ServerTimeTick, TickStamp(20000));
    // With both the ready flag and the loading flag false, a clock message is ignored.
    ms.MatchDataReady = ms.MatchFileLoading = False;
    feed(wire::EncodeServerClock({5}));
    EXPECT_EQ(ms.ServerTime, 1700000100);

    // The auto-sign window is stored as sent, including the negative value -1.
    feed(wire::EncodeAutoSignTime({300}));
    EXPECT_EQ(ms.AutoSignSecs, 300);
    feed(wire::EncodeAutoSignTime({-1}));
    EXPECT_EQ(ms.AutoSignSecs, -1);
}

// Each listed value of t is fed once. Neither the first row's start nor MatchUIReady may change.
TEST_F(SignTest, TypesWithoutABranchChangeNothing)
{
    const auto before = ms.CurMatch[1].StratTime;
    for (int t : {76, 84, 96, 97, 98, 99})
        feed(F(t, 0, 0, {}, {{16, 1}, {20, 1}}));
    EXPECT_EQ(ms.CurMatch[1].StratTime, before);
    EXPECT_EQ(ms.MatchUIReady, True);
}

// The detail view fills its name, info, note and prize labels from row 1. The name label's Tag
// records that row number.
TEST_F(SignTest, TheDetailShowsTheRowAndSignsUpOnce)
{
    m.Pic_matchDetail.Visible = true;
    match::ShowMatchDetail(c, 1);
    EXPECT_EQ(m.LblShowName.caption(), QStringLiteral("Torvelle测试赛"));
    EXPECT_EQ(m.LblShowName.Tag, QStringLiteral("1"));
    const QStringList info{m.LblShowInfo.at(0).caption(), m.LblShowInfo.at(1).caption(),
                           m.LblShowInfo.at(2).caption(), m.LblShowInfo.at(3).caption()};
    EXPECT_EQ(info, (QStringList{"22:16:40", "3-100", QStringLiteral("30分"), QStringLiteral("1000金币")}));
    EXPECT_EQ(m.LblNote.caption(), QStringLiteral("每日赛"));
    EXPECT_EQ(m.LblPrizeInfo.at(0).caption(), QStringLiteral("第1名: 5000金币+1000个翡翠"));
    EXPECT_EQ(m.LblPrizeInfo.at(1).caption(), QStringLiteral("第2名: 2000金币"));
    // Prize labels are stacked with a 2-pixel gap below the previous label.
    EXPECT_EQ(m.LblPrizeInfo.at(1).Top, m.LblPrizeInfo.at(0).Top + m.LblPrizeInfo.at(0).Height + 2);
    EXPECT_EQ(pictureOf(m.ImgSign), 1527);

    // This call drains the queue first, so `out` holds only what the click sends.
    queued();
    // One click disables the button, switches its picture, sets Tag to "2" and queues exactly one
    // frame. The test checks byte 3 and byte 16 of that frame.
    match::ImgSign_Click(c);
    EXPECT_FALSE(m.ImgSign.Enabled);
    EXPECT_EQ(pictureOf(m.ImgSign), 1544);
    EXPECT_EQ(m.ImgSign.Tag, QStringLiteral("2"));
    const QList<MsgFrame> out = queued();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0][3], 72);
    EXPECT_EQ(out[0][16], 1);

    struct Stamp {
        uint8_t signedUp, state;
        int picture;
    };
    // The stamp picture is chosen from the pair of signed flag and state on the shown row. The
    // three pairs here give three different pictures.
    for (Stamp s : {Stamp{1, 3, 1526}, Stamp{0, 1, 1542}, Stamp{0, 2, 1543}}) {
        ms.CurMatchShow[1].CSigned = s.signedUp;
        ms.CurMatchShow[1].CPstate = s.state;
        match::ShowMatchDetail(c, 1);
        EXPECT_TRUE(m.ImgShowSign.Visible);
        EXPECT_EQ(pictureOf(m.ImgShowSign), s.picture);
    }
    // Rows 0 and 9 are outside the single shown row. For them the name and its Tag are left empty.
    for (int16_t row : {0, 9}) {
        match::ShowMatchDetail(c, row);
        EXPECT_EQ(m.LblShowName.caption(), QString());
        EXPECT_EQ(m.LblShowName.Tag, QString());
    }
}

} // namespace
} // namespace torvelle::testing
