// The match data: its reset at each login, the lookups by id, the time
// texts, and the three requests as they reach the send ring.
#include "match/MatchClock.h"
#include "match/MatchRequests.h"
#include "match_fixture.h"
#include "support/ExpectFaults.h"

namespace torvelle::testing {
namespace {

// Every field below is set away from its default before an accepted login arrives through the
// dispatcher.
TEST_F(MatchTest, TheResetEmptiesTheDataAndKeepsRoomNameAndGuards)
{
    ms.AllMatchNum = 2;
    ms.AllMatch.resize(3);
    ms.CurMatchNum = 1;
    ms.CurMatch.resize(2);
    ms.CurMatchShowNum = 1;
    ms.CurMatchShow.resize(2);
    ms.MatchDataReady = ms.MatchUIReady = ms.MatchFileLoading = ms.MatchFileParsed = ms.MySignsGot = True;
    ms.MatchFileUrl = ms.MatchFileName = ms.Md5_Server = QStringLiteral("x");
    ms.ServerTime = 5;
    ms.ServerTimeSyncTick = ms.ServerTimeTick = ms.TimeReqTick = ms.SortReqTick = ms.CaptionTick = TickStamp(7);
    ms.AutoSignSecs = 300;
    ms.getCmd75_3 = 1;
    ms.ShowMatchTexts = {QStringLiteral("a"), QStringLiteral("b")};
    ms.SortColors[0] = 1;
    ms.SortLeft = 3;
    ms.ShowMatchName = QStringLiteral("测试赛");
    ms.MatchPanelBusy = TickStamp(9);
    c.dispatch.G_MatchType = 2;
    c.conn.StopDownload = True;
    c.rewards.MyBag.push_back({3, 10, 1});

    feed(F(18, 0, 0, {3, 0x1F, 0, 1}));   // an accepted login

    // After the reset, each table is back to a single slot. Slot 0 is left unused, because lookups
    // count from 1.
    const match::MatchState fresh;
    EXPECT_EQ(ms.AllMatchNum, 0);
    EXPECT_EQ(ms.AllMatch.size(), 1u);
    EXPECT_EQ(ms.CurMatchNum, 0);
    EXPECT_EQ(ms.CurMatch.size(), 1u);
    EXPECT_EQ(ms.CurMatchShow.size(), 1u);
    EXPECT_EQ(c.rewards.MyBag.size(), 1u);
    EXPECT_EQ(c.rewards.BagShow.size(), 1u);
    for (int16_t flag : {ms.MatchDataReady, ms.MatchUIReady, ms.MatchFileLoading, ms.MatchFileParsed, ms.MySignsGot})
        EXPECT_EQ(flag, False);
    EXPECT_TRUE(ms.MatchFileUrl.isEmpty() && ms.MatchFileName.isEmpty() && ms.Md5_Server.isEmpty());
    for (const TickStamp& tick : {ms.ServerTimeSyncTick, ms.ServerTimeTick, ms.TimeReqTick, ms.SortReqTick, ms.CaptionTick})
        EXPECT_FALSE(tick.isSet());
    EXPECT_EQ(ms.ServerTime, 0);
    EXPECT_EQ(ms.AutoSignSecs, 0);
    EXPECT_EQ(ms.getCmd75_3, 0);
    EXPECT_EQ(ms.ShowMatchTexts, std::vector<QString>{QString()});
    // The sort colours, row height, column widths and origin go back to fixed defaults, not to
    // zero.
    EXPECT_EQ(ms.SortHeadColor, 0xFFFE00);
    EXPECT_EQ(ms.SortColors, (std::array<int32_t, 4>{0xE5FF, 0xFF03, 0xFFFE00, 0xFFFFFF}));
    EXPECT_EQ(ms.SortRowHeight, 28);
    EXPECT_EQ(ms.SortColWidth, (std::array<int16_t, 3>{55, 160, 90}));
    EXPECT_EQ(ms.SortLeft, 25.0F);
    EXPECT_EQ(ms.SortTop, 68.0F);
    // The match name, the panel-busy tick, G_MatchType and StopDownload all survive the login.
    EXPECT_EQ(ms.ShowMatchName, QStringLiteral("测试赛"));
    EXPECT_EQ(ms.MatchPanelBusy, TickStamp(9));
    EXPECT_EQ(c.dispatch.G_MatchType, 2);
    EXPECT_EQ(c.conn.StopDownload, True);
}

// Lookups return the 1-based index of the first entry with the id, or 0 if there is none. Id 0
// always answers 0, even when slot 1 holds id 0.
TEST_F(MatchTest, LookupsTakeTheFirstEntryAndNeverAnswerIdZero)
{
    EXPECT_EQ(match::FindMatchItem(ms, 5), 0);
    EXPECT_EQ(match::FindMatchDef(ms, 5), 0);
    ms.CurMatchNum = 3;
    ms.CurMatch.resize(4);
    ms.CurMatch[1].CId = 0;
    ms.CurMatch[2].CId = 5;
    ms.CurMatch[3].CId = 5;
    EXPECT_EQ(match::FindMatchItem(ms, 0), 0);
    EXPECT_EQ(match::FindMatchItem(ms, 5), 2);
    EXPECT_EQ(match::FindMatchItem(ms, 6), 0);
    ms.AllMatchNum = 2;
    ms.AllMatch.resize(3);
    ms.AllMatch[2].MId = 7;
    EXPECT_EQ(match::FindMatchDef(ms, 7), 2);
    EXPECT_EQ(match::FindMatchDef(ms, 0), 0);
}

TEST(MatchTimeTexts, DurationsClockTextsAndHms)
{
    // Durations skip zero-valued units. For example, 90061 = 86400 + 3600 + 60 + 1. Zero and
    // negative inputs both give the zero-seconds text.
    const std::pair<int32_t, const char*> durations[] = {
        {3600, "1小时"}, {3725, "1小时2分5秒"}, {90061, "1天1小时1分1秒"}, {86400, "1天0秒"},
        {60, "1分"}, {0, "0秒"}, {-5, "0秒"}, {59, "59秒"}, {1800, "30分"},
    };
    for (auto [secs, text] : durations)
        EXPECT_EQ(match::TimeNumToStr(1, secs, 0), QString::fromUtf8(text)) << secs;
    // A third argument of −1 selects a clock text. Mode 1 gives the time of day, and mode 2 puts
    // month and day in front of it.
    EXPECT_EQ(match::TimeNumToStr(1, 1700000000, -1), QStringLiteral("22:13:20"));
    EXPECT_EQ(match::TimeNumToStr(2, 1700000000, -1), QStringLiteral("11-14 22:13:20"));
    // FormatHms does not wrap hours at 24, so 100000 seconds = 27 h 46 m 40 s. Negative input is
    // treated as zero.
    const std::pair<int32_t, const char*> hms[] = {
        {59, "00:00:59"}, {3600, "01:00:00"}, {100000, "27:46:40"}, {0, "00:00:00"}, {-3, "00:00:00"},
    };
    for (auto [secs, text] : hms)
        EXPECT_EQ(match::FormatHms(secs), QLatin1String(text)) << secs;
}

TEST_F(MatchTest, RequestsGoToTheRingWithTheTokenAndArmTheSendJob)
{
    // Count starts at 4 so the test can see the requests set it back to 0 while raising Flag.
    c.conn.SoftTimers[connection::SendJob].Count = 4;
    match::SendMatchSign(c, 1);
    match::SendGetSort(c, 258);
    match::SendGetTime(c);
    EXPECT_EQ(c.conn.SoftTimers[connection::SendJob].Flag, True);
    EXPECT_EQ(c.conn.SoftTimers[connection::SendJob].Count, 0);
    // Only the time request stamps TimeReqTick, using the fixture clock's 10000.
    EXPECT_EQ(ms.TimeReqTick, TickStamp(10000));
    const QList<MsgFrame> out = queued();
    ASSERT_EQ(out.size(), 3);
    // A sign frame carries command 72 at byte 3 and the match at byte 16. It also carries the
    // fixture's token bytes at 260 and 261, and every other byte is zero.
    MsgFrame sign;
    sign[3] = 72;
    sign[16] = 1;
    sign[260] = 0x12;
    sign[261] = 0x34;
    EXPECT_EQ(out[0], sign);
    EXPECT_EQ(out[1][3], 79);
    // The ranking id 258 is written from byte 16 low byte first: 2, 1, 0, 0.
    EXPECT_EQ((std::array<uint8_t, 4>{out[1][16], out[1][17], out[1][18], out[1][19]}),
              (std::array<uint8_t, 4>{2, 1, 0, 0}));
    EXPECT_EQ(out[2][3], 81);
    EXPECT_EQ(out[2][16], 0);
}

// Frames are 272 bytes. 138992 is 511 frames, so a frame written there ends at the ring's end and
// the write position wraps to 0.
TEST_F(MatchTest, AFrameStraddlesTheRingsEndAndAFullRingDropsIt)
{
    test::ExpectFaults expect(1);
    auto& ring = c.conn.SendRing;
    ring.setReadPos(138992);
    ring.setWritePos(138992);
    match::SendMatchSign(c, 1);
    EXPECT_EQ(ring.writePos(), 0);

    ring.reset();
    // With reading at 0 and 511 frames waiting, one more frame does not fit. It is dropped and
    // counted as the one expected fault.
    ring.setWritePos(511 * 272);
    match::SendMatchSign(c, 1);
    EXPECT_EQ(ring.waiting(), 511 * 272);   // no room: the frame is dropped
    // With 510 frames waiting, the frame fits and brings the total to 511.
    ring.setWritePos(510 * 272);
    match::SendMatchSign(c, 1);
    EXPECT_EQ(ring.waiting(), 511 * 272);
}

} // namespace
} // namespace torvelle::testing
