// The seat results (type 9) and the settlement frames (type 17) of a hand.
#include "dispatch_fixture.h"
#include "play/Countdowns.h"
#include "support/ExpectFaults.h"

namespace torvelle::testing {
namespace {

class ResultsTest : public DispatchTest {
protected:
    ResultsTest() { seatTable(); }

    // settle feeds one type-17 frame for a seat bit with word 1 = 10 and word 3 = 1. settleHand
    // sends it for seat bits 1, 2 and 4, which gives the three settlements the later tests need to
    // reach the board.
    void settle(int seat) { feed(F(17, seat, 0, {0, 10, 0, 1})); }
    void settleHand()
    {
        for (int seat : {1, 2, 4})
            settle(seat);
    }
};

TEST_F(ResultsTest, SeatResultTotalsBySign)
{
    // The expected total reads bytes 16..23 as a little-endian signed value and negates it when
    // word 1 is 0. For example, 0x0A with zero high bytes is 10, so w1 = 0 gives -10. 0xF6 with
    // 0xFF high bytes is -10, so w1 = 0 gives 10.
    const struct { int w1; uint8_t low, high; int64_t total; } cases[] = {
        {0, 0x0A, 0x00, -10}, {1, 0x0A, 0x00, 10}, {1, 0xF6, 0xFF, -10}, {0, 0xF6, 0xFF, 10},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.total);
        MsgFrame f = F(9, 2, 0, {0, k.w1, 0, 0});
        f[16] = k.low;
        for (int i = 17; i < 24; ++i)
            f[static_cast<std::size_t>(i)] = k.high;
        PutText(f, 35, "\xB0\xD9\xB7\xD6\xB1\xC8");   // 百分比
        feed(f);
        EXPECT_EQ(c.table.Players[0].TotalScore, k.total);
        EXPECT_EQ(c.dispatch.PctLabel.startsWith(QStringLiteral("百分比")), k.w1 == 1);
        // The label is cleared after each case, so the next case's startsWith check sees only that
        // case's frame.
        c.dispatch.PctLabel.clear();
    }
}

TEST_F(ResultsTest, SeatResultFieldsAndFlags)
{
    // Bonus magnitude is byte 127 (7) and subtotal is bytes 129..130 little-endian (0x012C = 300).
    // Both come out negative only in the case where bytes 126 and 128 are 1; values 0 and 2 leave
    // them positive.
    const struct { int b126, b128; int64_t bonus, sub; } cases[] = {{1, 1, -7, -300}, {2, 0, 7, 300}, {0, 2, 7, 300}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.bonus);
        MsgFrame f = F(9, 4, 0, {}, {{24, 0x10}, {25, 0x27}, {32, 3}, {116, 1}, {126, k.b126}, {127, 7},
                                     {128, k.b128}, {129, 0x2C}, {130, 0x01}});
        feed(f);
        const auto& p = c.table.Players[2];
        EXPECT_EQ(p.Bonus, k.bonus);
        EXPECT_EQ(p.SubTotal, k.sub);
        EXPECT_EQ(c.dispatch.GoldChange[2], 10000.0);
        EXPECT_EQ(c.dispatch.GoldCapped[2], 1);
        EXPECT_EQ(c.dispatch.ScoreFlags[2], True);
    }
    // A frame with an empty body turns ScoreFlags for the seat back to False, so the flag follows
    // each frame rather than latching.
    feed(F(9, 4));
    EXPECT_EQ(c.dispatch.ScoreFlags[2], False);
}

TEST_F(ResultsTest, SeatResultOpensTheHoldAndClearsTheBoardLists)
{
    auto& score = c.boards.Score;
    // Lists 1, 5 and 2 are all filled so the test can show which lists bob's result (relative seat
    // 1) empties: 1 and 5 are cleared, while 2 keeps its item.
    for (int i : {1, 5, 2})
        score.State(i).AddItem("x");
    // Both hold frames get a nonzero byte so that the checks against an empty MsgFrame prove the
    // result reset them.
    c.conn.HoldFrame1[3] = 45;
    c.conn.HoldFrame2[3] = 45;
    c.dispatch.HandLive = True;
    feed(F(9, 1));   // bob: relative seat 1
    EXPECT_EQ(c.conn.Hold81, True);
    EXPECT_EQ(c.conn.Hold182, True);
    EXPECT_EQ(c.conn.Hold21, True);
    EXPECT_EQ(c.conn.HoldFrame1, MsgFrame{});
    EXPECT_EQ(c.conn.HoldFrame2, MsgFrame{});
    EXPECT_EQ(c.dispatch.HandLive, False);
    EXPECT_EQ(score.State(1).ListCount(), 0);
    EXPECT_EQ(score.State(5).ListCount(), 0);
    EXPECT_EQ(score.State(2).ListCount(), 1);
}

TEST_F(ResultsTest, SettlementFillsTheSeatColumn)
{
    // Word 1 = 0xFFFE is read as signed, giving -2 in t[0][0], and word 3 gives t[1][0]. Each body
    // byte is set to its own index, so rows 2..100 take bytes 16..114 and byte 115 becomes
    // SettlePct. Seat bit 2 fills column 0 only.
    MsgFrame f = F(17, 2, 0, {0, 0xFFFE, 0, 1});
    for (int b = 16; b <= 115; ++b)
        f[static_cast<std::size_t>(b)] = static_cast<uint8_t>(b);
    feed(f);
    const auto& t = c.dispatch.SettleTable;
    EXPECT_EQ(t[0][0], -2);
    EXPECT_EQ(t[1][0], 1);
    EXPECT_EQ(t[2][0], 16);
    EXPECT_EQ(t[100][0], 114);
    EXPECT_EQ(t[2][1], 0);
    EXPECT_EQ(c.dispatch.SettlePct, 115);
    EXPECT_EQ(c.dispatch.SettleFrames, 1);
}

TEST_F(ResultsTest, ThirdSettlementShowsTheBoardOnceWithoutPlugin)
{
    // These are preset to values that showing the board must reset: boss key, timeouts, a disabled
    // chip button and the held departures.
    c.play.BossKeyDown = True;
    c.play.TimeoutCount = 3;
    c.conn.Hold21 = True;
    m.Img_chip_bt.Enabled = false;
    settle(1);
    settle(2);
    // Two settlements leave the hold in place; the board appears only on the third.
    EXPECT_EQ(c.conn.Hold21, True);
    settle(4);
    EXPECT_EQ(c.conn.Hold21, False);   // the board released the held departures
    EXPECT_EQ(c.play.CountDown, 15);
    EXPECT_EQ(c.play.ScoreWait, False);
    EXPECT_EQ(c.dispatch.SettleFrames, 0);
    EXPECT_TRUE(m.Img_chip_bt.Enabled);
    EXPECT_EQ(pictureOf(m.Img_chip_bt), 1652);
    EXPECT_EQ(m.Img_chip_bt.Tag, L1("0"));
    EXPECT_EQ(c.play.BossKeyDown, False);
    EXPECT_EQ(c.play.TimeoutCount, 0);
    EXPECT_EQ(m.Txt_chip.text(), L1("0"));   // refreshed: no cigarettes, no stake

    // The tick's score wait must not show it a second time.
    c.conn.Hold21 = True;
    c.play.CountDown = 7;
    // Hold21 and CountDown are set again by hand, so any repeated display during these five
    // score-wait ticks would release the hold or reset the countdown to 15.
    for (int i = 0; i < 5; ++i)
        play::ServeScoreWait(c);
    EXPECT_EQ(c.conn.Hold21, True);
    EXPECT_EQ(c.play.CountDown, 7);
    // The board reset SettleFrames to 0, so a new settlement counts from 1 again.
    settle(1);
    EXPECT_EQ(c.dispatch.SettleFrames, 1);
}

TEST_F(ResultsTest, ThirdSettlementPlacesTheOrderAndSkipsTheChipAsk)
{
    c.rewards.BuyPending = True;
    c.rewards.BuyCount = 2;
    c.play.NoChipAsk = True;
    queued();
    settleHand();
    const QList<MsgFrame> sent = queued();
    ASSERT_EQ(sent.size(), 1);
    // The order frame has type 93, with BuyCount (2) as the 32-bit value at byte 21. Placing it
    // clears both BuyPending and BuyCount.
    EXPECT_EQ(sent[0].type(), 93);
    EXPECT_EQ(sent[0][16], 2);
    EXPECT_EQ(FrameReader(sent[0], 17).le32(), 3u);
    EXPECT_EQ(FrameReader(sent[0], 21).le32(), 2u);
    EXPECT_EQ(c.rewards.BuyPending, False);
    EXPECT_EQ(c.rewards.BuyCount, 0);
    EXPECT_EQ(c.play.NoChipAsk, False);
    EXPECT_EQ(m.Txt_chip.text(), L1(""));   // the refresh was skipped
    // With no plugin running, the keep-alive timer is off here; the plugin test below expects it
    // on.
    EXPECT_FALSE(c.conn.TimerKeepAlive.enabled());
}

TEST_F(ResultsTest, AHeldOrderTheFullRingRefusesStaysHeld)
{
    // Exactly one fault is expected: the full send ring refusing the order.
    test::ExpectFaults expect(1);
    c.rewards.BuyPending = True;
    c.rewards.BuyCount = 5;
    queued();
    // After 511 empty frames the ring refuses the order. BuyPending and BuyCount stay as set, and
    // the ring holds only those 511 frames.
    for (int i = 0; i < 511; ++i)
        ASSERT_TRUE(c.conn.SendRing.appendFrame(MsgFrame{}));
    settleHand();
    EXPECT_EQ(c.rewards.BuyPending, True);
    EXPECT_EQ(c.rewards.BuyCount, 5);
    EXPECT_EQ(queued().size(), 511);
}

TEST_F(ResultsTest, ThirdSettlementWithPluginWaitsForItsScores)
{
    fake::FakePropPlugin& prop = runProp();
    c.dispatch.G_MatchType = 2;
    c.rewards.PrizeLines = {"a"};
    c.play.PrizeGold = {1, 2, 3, 4};
    c.play.ChestInfo[0][0] = "x";
    c.conn.Hold21 = True;
    // With the prop plugin running and match type 2, the third settlement clears the prize lines,
    // prize gold and chest info, and calls the plugin's InitShowEnd. It sets ScoreWait and
    // PropScoreState 1 instead of showing the board.
    settleHand();
    EXPECT_EQ(c.play.ScoreWait, True);
    EXPECT_EQ(c.rewards.PropScoreState, 1);
    EXPECT_TRUE(c.rewards.PrizeLines.empty());
    EXPECT_EQ(c.play.PrizeGold, (std::array<double, 4>{}));
    EXPECT_TRUE(c.play.ChestInfo[0][0].isEmpty());
    EXPECT_TRUE(prop.calls.contains("InitShowEnd"));
    EXPECT_EQ(c.conn.Hold21, True);   // no board yet
    EXPECT_TRUE(c.conn.TimerKeepAlive.enabled());
}

} // namespace
} // namespace torvelle::testing
