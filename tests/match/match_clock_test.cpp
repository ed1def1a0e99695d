// The match clock on the common fixture: the server clock advanced by whole
// seconds, the countdowns, the strip caption, the automatic sign-up, the
// ranking refresh cool-down and the time request of the open list.
#include "match/MatchClock.h"
#include "match/MatchDetail.h"
#include "match/MatchList.h"
#include "match_fixture.h"
#include "support/ExpectFaults.h"

namespace torvelle::testing {
namespace {

// SetUp calls acceptMx and marks a hand as running. tickAt sets the tick clock and runs one timer
// pass, and run() is entry 1 of the match list.
class ClockTest : public MatchTest {
protected:
    void SetUp() override
    {
        acceptMx();
        c.conn.HandRunning = True;
    }
    void tickAt(uint32_t ms)
    {
        w.clock().setTickMs(ms);
        match::MatchTimerTick(c);
    }
    match::MatchItem& run() { return ms.CurMatch[1]; }
};

TEST_F(ClockTest, TheClockAdvancesByWholeSecondsWhileAHandRuns)
{
    tickAt(10000);
    EXPECT_EQ(m.LblServerTime.caption(), QStringLiteral("2023-11-14 22:13:20"));
    tickAt(10500);
    EXPECT_EQ(ms.ServerTimeTick, TickStamp(10500));
    EXPECT_EQ(m.LblServerTime.caption(), QStringLiteral("2023-11-14 22:13:20"));
    // From the stamp at 10500, 900 ms is under a whole second, so neither the stamp nor the
    // caption moves.
    tickAt(11400);
    EXPECT_EQ(ms.ServerTimeTick, TickStamp(10500));
    // A full 1000 ms after 10500 adds one second to the caption.
    tickAt(11500);
    EXPECT_EQ(m.LblServerTime.caption(), QStringLiteral("2023-11-14 22:13:21"));
    // With no hand running, the pass at 13000 leaves the clock alone.
    c.conn.HandRunning = False;
    tickAt(13000);
    EXPECT_EQ(m.LblServerTime.caption(), QStringLiteral("2023-11-14 22:13:21"));
    c.conn.HandRunning = True;
    // From 11500 to 15700 is 4200 ms, which adds four whole seconds: 21 becomes 25.
    tickAt(15700);
    EXPECT_EQ(m.LblServerTime.caption(), QStringLiteral("2023-11-14 22:13:25"));

    ms.ServerTimeSyncTick = TickStamp(1);
    ms.ServerTimeTick = TickStamp(0xFFFFFF00u);   // across the wrap of the counter
    // The difference is taken unsigned: 0x100 up to the wrap plus 0x2E8 after it makes 0x3E8, that
    // is 1000 ms, so one second.
    tickAt(0x2E8);
    EXPECT_EQ(m.LblServerTime.caption(), QStringLiteral("2023-11-14 22:13:26"));
}

TEST(MatchCountdown, LeftSecondsByStateAndTime)
{
    struct Case {
        uint8_t state;
        int32_t e, d, left;
    };
    // Each row gives a state, two times in seconds and the expected left seconds. In state 1 a run
    // 600 s into its 1800 has 1200 s left, and one second past 1800 it reads 3.
    const Case cases[] = {{0, 10, 0, 3},  {0, -200, 0, 200}, {1, 600, 1800, 1200}, {1, 1801, 1800, 3},
                          {5, -5, 0, 5}, {5, 1900, 1800, 100}, {5, 600, 1800, 1200}};
    for (const Case& k : cases)
        EXPECT_EQ(match::LeftSecs(k.state, k.e, k.d), k.left) << int(k.state) << " " << k.e;
}

TEST_F(ClockTest, TheAutomaticSignUpAsksOnceWithinItsWindow)
{
    struct Case {
        int32_t window, ahead;
        int frames;
    };
    // A start 200 s ahead falls inside a 300 s window and sends one request. A start 301 s ahead
    // falls outside it, and a window of 0 sends nothing.
    for (Case k : {Case{300, 200, 1}, Case{300, 301, 0}, Case{0, 200, 0}}) {
        SCOPED_TRACE(k.ahead);
        ms.AutoSignSecs = k.window;
        run().AutoSignTick = {};
        // The start in these cases is at 1700000200, so the clock is set that many seconds (ahead)
        // before it.
        ms.ServerTime = 1700000200 - k.ahead;
        ms.ServerTimeTick = ms.ServerTimeSyncTick = TickStamp(10000);
        // The first call drains any frames already queued, so only this case's requests are
        // counted.
        queued();
        tickAt(10000);
        tickAt(10500);   // the same second again: no second request
        const QList<MsgFrame> out = queued();
        ASSERT_EQ(out.size(), k.frames);
        if (k.frames == 1) {
            // Byte 3 of the frame carries the message number 72.
            EXPECT_EQ(out[0][3], 72);
            EXPECT_EQ(out[0][16], 1);
            // The sign-up is stamped with the tick of the pass that sent it.
            EXPECT_EQ(run().AutoSignTick, TickStamp(10000));
        }
    }
}

// The tick clock reads 0 when message 81 comes and when the sign-up goes:
// neither stamp reads as none, so the clock runs and the sign-up is asked once.
TEST_F(ClockTest, StampsTakenWhenTheTickClockReadsZeroCount)
{
    w.clock().setTickMs(0);
    feed(wire::EncodeServerClock({1700000000}));   // the run starts 200 s later
    ms.AutoSignSecs = 300;
    // Earlier frames are drained so the sign-up is counted alone.
    queued();
    tickAt(0);
    QList<MsgFrame> out = queued();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0][3], 72);
    EXPECT_EQ(run().AutoSignTick, TickStamp(0));
    tickAt(1000);
    EXPECT_EQ(m.LblServerTime.caption(), QStringLiteral("2023-11-14 22:13:21"));
    // The pass at 1000 adds one second and sends no second sign-up, because the stamp of 0 still
    // counts as set.
    EXPECT_TRUE(queued().isEmpty());
}

TEST_F(ClockTest, ARunJustAfterMidnightCountsDownAndSignsUpBeforeIt)
{
    const int32_t midnight = 1700006400;   // 2023-11-15 00:00:00
    // The run starts 100 s after midnight and lasts 1800 s.
    feed(wire::EncodeMatchList({1, {{1, true, midnight + 100, 1800, 2000}}}));
    m.Pic_matchDetail.Visible = true;
    int16_t page = 1;
    ASSERT_TRUE(match::InitCurMatchShow(c, page));
    ms.AutoSignSecs = 300;
    // With the clock 100 s before midnight, the start is 200 s ahead: 3 minutes 20 seconds, inside
    // the 300 s window.
    ms.ServerTime = midnight - 100;
    ms.ServerTimeTick = ms.ServerTimeSyncTick = TickStamp(10000);
    queued();
    tickAt(10000);
    // The start time shows as the time of day, 100 s past midnight.
    EXPECT_EQ(run().StratTime, QStringLiteral("00:01:40"));
    EXPECT_EQ(m.LblMathLeft.at(0).caption(), QStringLiteral("距离开赛时间：3分20秒"));
    const QList<MsgFrame> out = queued();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0][3], 72);
    run().CSigned = 1;
    // 100000 ms later it is midnight, with 100 s left. The strip's third line shows those 100 s as
    // 2 minutes.
    tickAt(110000);   // midnight
    EXPECT_EQ(m.LblMathLeft.at(0).caption(), QStringLiteral("距离开赛时间：1分40秒"));
    EXPECT_EQ(ms.ShowMatchTexts[2], QStringLiteral("剩2分开始"));
}

TEST_F(ClockTest, ASignUpOrTimeRequestTheFullRingRefusedIsAskedAgain)
{
    // Two faults are expected, one for each refused send.
    test::ExpectFaults expect(2);
    m.Pic_matchDetail.Visible = true;
    int16_t page = 1;
    ASSERT_TRUE(match::InitCurMatchShow(c, page));
    ms.AutoSignSecs = 300;
    ms.ServerTime = 1700000200 - 200;
    ms.ServerTimeTick = ms.ServerTimeSyncTick = TickStamp(10000);
    queued();
    // The send ring is filled, so the sign-up cannot be queued. The 511 frames read back are the
    // ones that filled it.
    fillSendRing();
    tickAt(10000);
    EXPECT_EQ(queued().size(), 511);
    // The sign-up stays unstamped, which lets the next pass ask again.
    EXPECT_FALSE(run().AutoSignTick.isSet());
    tickAt(11000);
    QList<MsgFrame> out = queued();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0][3], 72);
    EXPECT_EQ(run().AutoSignTick, TickStamp(11000));

    // This pass is 180000 ms after the sync at 10000, so no time request is due yet.
    tickAt(190000);
    fillSendRing();
    // At 181000 ms after the sync the time request (81) is due, but the full ring refuses it and
    // leaves TimeReqTick unset.
    tickAt(191000);   // more than three minutes after the sync
    EXPECT_EQ(queued().size(), 511);
    EXPECT_FALSE(ms.TimeReqTick.isSet());
    tickAt(192000);
    out = queued();
    ASSERT_EQ(out.size(), 1);
    // The retried frame carries message number 81, and it is stamped with this pass's tick.
    EXPECT_EQ(out[0][3], 81);
    EXPECT_EQ(ms.TimeReqTick, TickStamp(192000));
}

TEST_F(ClockTest, TheStripCaptionRotatesItsLines)
{
    // While unsigned, the strip cycles its lines. The first line holds through 11000, the second
    // line shows by 24500 and the third by 39000.
    tickAt(10000);
    EXPECT_EQ(m.ImgShowMatch.iCaption(), QStringLiteral("Torvelle...测试赛"));
    tickAt(11000);
    EXPECT_EQ(m.ImgShowMatch.iCaption(), QStringLiteral("Torvelle...测试赛"));
    tickAt(24500);
    EXPECT_EQ(m.ImgShowMatch.iCaption(), QStringLiteral("5000金币+...") );
    tickAt(39000);
    EXPECT_EQ(m.ImgShowMatch.iCaption(), QStringLiteral("点击报名"));

    run().CSigned = 1;
    run().CSignNum = 12;
    tickAt(40000);   // 200 s before the start at 40 s past the sync
    const std::vector<QString> signedLines{QStringLiteral("Torvelle...测试赛"), QStringLiteral("12人已报名"),
                                           QStringLiteral("剩3分开始"), QStringLiteral("点击查看详细")};
    // Once signed up with 12 entrants, the strip has four lines and shows the first of them.
    EXPECT_EQ(ms.ShowMatchTexts, signedLines);
    EXPECT_EQ(m.ImgShowMatch.iCaption(), signedLines[0]);

    run().CPstate = 1;
    run().StratTime = QStringLiteral("22:03:40");   // 600 s played of 1800
    run().StartSecs = 1700000000 - 580;
    tickAt(41000);
    // A run under way switches the strip to five lines, with score, rank and time left in place of
    // the sign-up lines.
    EXPECT_EQ(ms.ShowMatchTexts, (std::vector<QString>{QStringLiteral("Torvelle...测试赛"), QStringLiteral("0积分"),
                                                       QStringLiteral("无排名"), QStringLiteral("剩20分结束"),
                                                       QStringLiteral("点击查看排名")}));
}

TEST_F(ClockTest, TheRefreshButtonComesBackAfterItsCoolDown)
{
    // The ranking request is stamped at 10000, with the refresh button shown but disabled.
    ms.SortReqTick = TickStamp(10000);
    m.Pic_sortDetail.Visible = true;
    m.ImgRefresh.Visible = true;
    m.ImgRefresh.Enabled = false;
    tickAt(25499);
    // At 15499 ms after the request the cool-down has not ended, so the stamp is kept.
    EXPECT_EQ(ms.SortReqTick, TickStamp(10000));
    ms.ServerTimeTick = ms.ServerTimeSyncTick;   // the next tick makes a pass
    // At 15500 ms the stamp is cleared, and the button comes back enabled with tag "0" and its
    // normal picture.
    tickAt(25500);
    EXPECT_FALSE(ms.SortReqTick.isSet());
    EXPECT_EQ(m.ImgRefresh.Tag, QStringLiteral("0"));
    EXPECT_EQ(pictureOf(m.ImgRefresh), 1552);
    EXPECT_TRUE(m.ImgRefresh.Enabled);
}

TEST_F(ClockTest, TheOpenListCountsDownAndAsksForTheTimeEveryThreeMinutes)
{
    m.Pic_matchDetail.Visible = true;
    run().CSignNum = 12;
    feed(wire::EncodeMatchList({1, {{1, true, 1700000200, 1800, 2000}}}));
    int16_t page = 1;
    ASSERT_TRUE(match::InitCurMatchShow(c, page));
    // The shown copy gets the sign-up count as well, because the label reads it from that copy.
    ms.CurMatchShow[1].CSignNum = 12;
    tickAt(10000);
    // The start at 1700000200 is 200 s ahead of the clock: 3 minutes 20 seconds.
    EXPECT_EQ(m.LblMathLeft.at(0).caption(), QStringLiteral("距离开赛时间：3分20秒"));
    EXPECT_EQ(m.LblMathNum.at(0).caption(), QStringLiteral("12人已报名"));

    // The queue is drained so only the time request is counted.
    queued();
    tickAt(190000);   // 180000 after the sync: not yet
    EXPECT_TRUE(queued().isEmpty());
    tickAt(190001);   // one more millisecond is a whole second later
    // The request goes out by the pass at 191001.
    tickAt(191001);
    const QList<MsgFrame> out = queued();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0][3], 81);
}

TEST_F(ClockTest, AShownRunUnderWayShowsItsTimeLeft)
{
    m.Pic_matchDetail.Visible = true;
    run().CPstate = 1;
    run().CSigned = 1;
    run().StratTime = QStringLiteral("22:03:20");   // 600 s before the clock
    // 600 s played of 1800 leaves 1200 s, that is 20 minutes. This shows both in the label and as
    // 00:20:00.
    run().StartSecs = 1700000000 - 600;
    match::BuildShowList(c);
    int16_t page = 1;
    ASSERT_TRUE(match::InitCurMatchShow(c, page));
    match::ShowMatchDetail(c, 1);
    tickAt(10000);
    EXPECT_TRUE(m.LblShowLeftTime.Visible);
    // A run under way gives the left-time label its own size and a white colour, and hides the
    // start-time label.
    EXPECT_EQ(double(m.LblShowLeftTime.FontSize), 18.0);
    EXPECT_EQ(qint32(m.LblShowLeftTime.ForeColor), 0xFFFFFF);
    EXPECT_EQ(m.LblShowLeftTime.caption(), QStringLiteral("剩余时间：20分"));
    EXPECT_FALSE(m.lbl_matchtime.Visible);
    EXPECT_EQ(m.lbl_matchinfo.at(0).caption(), QStringLiteral("00:20:00"));
}

} // namespace
} // namespace torvelle::testing
