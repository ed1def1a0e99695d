// The held result board, the continue click and the continue sequence that
// ends with the ready message.
#include "play/play_fixture.h"
#include "rewards/JadeBanner.h"
#include "rewards/RewardPopups.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

// Drives only rewards::StepRewardPopups each tick, not the app's whole timer, so each test sets
// RewardsState flags and picture visibility by hand and watches how the popup stepper and the
// continue sequence react to them.
class RewardPopups : public PlayTest {
protected:
    rewards::RewardsState& r = c.rewards;
    ui::Form& score = c.boards.Score;

    RewardPopups()
    {
        // Loads amount pictures 1 to 10, so indices 0 to 10 exist; shownAmountDigits and the
        // wide-amount test read all eleven.
        for (int i = 1; i <= 10; ++i)
            f.APNG_prizenum.Load(i);
        for (auto& d : f.APNG_prizenum)
            d.Visible = false;
        f.APNG_prize.Visible = false;
        // Reads and throws away whatever setup queued, because queued() empties the queue; later
        // checks then see only the messages the test itself caused.
        queued();
    }

    // Ticks of 50 ms until the clock has moved on by ms.
    void tickFor(int64_t ms)
    {
        // Always whole 50 ms steps, rounded up: tickFor(30) still advances 50 ms, and
        // tickFor(2050) makes 41 steps.
        for (int64_t t = 0; t < ms; t += 50) {
            w.advance(50);
            // Only the popup stepper runs; no other part of the tick is driven here.
            rewards::StepRewardPopups(c);
        }
    }
    void dueNow()
    {
        // The two-second wait for the board is measured from this stamp, so call it after any
        // ticks that should not count.
        r.ScoreFormDue = True;
        r.ScoreDueTime = TickStamp(w.clock().tickMs());
    }
    // Jade count text on as many digit pictures as it has characters, up.
    void jadeUp(const QString& count, int pictures)
    {
        // Index 0 is taken to exist, so pictures is the total count: jadeUp("25", 3) loads 1 and
        // 2, and jadeUp("123", 2) leaves one picture too few.
        for (int i = 1; i < pictures; ++i)
            f.APNG_JadeNum.Load(i);
        // Sets the state ShowJadeGain would leave behind without running it: flags on and both
        // banner pictures visible.
        r.JadeAmount = count;
        r.JadeDigitsOn = True;
        r.JadeGainOn = True;
        f.APNG_JadeKuang.Visible = true;
        f.APNG_Jadefinish.Visible = true;
    }
    std::vector<int> shownAmountDigits()
    {
        std::vector<int> out;
        for (int i = 0; i <= 10; ++i)
            if (f.APNG_prizenum(i).Visible) out.push_back(i);
        return out;
    }
    // Exactly one frame: type 16, b2 and b4 zero, our own seat, words 0, 0, 0 and then 1.
    void expectOneContinue()
    {
        const QList<MsgFrame> sent = queued();
        // ASSERT rather than EXPECT, so sent[0] is never read when the count is wrong.
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].type(), 16);
        EXPECT_EQ(sent[0].b2(), 0);
        EXPECT_EQ(sent[0].seat(), Own);
        EXPECT_EQ(sent[0].b4(), 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(sent[0].word(i), 0);
        EXPECT_EQ(sent[0].word(3), 1);
    }
};

// The wait must pass 2000 ms, not just reach it. At 2000 the board stays due, and the 2050 tick
// shows it with f as owner, clears the due flag and sends nothing.
TEST_F(RewardPopups, DueBoardShowsOnTheFirstTickPastTwoSeconds)
{
    dueNow();
    tickFor(2000);
    EXPECT_FALSE(score.Visible);   // 2000 ms is not yet past
    EXPECT_TRUE(r.ScoreFormDue);
    tickFor(50);
    EXPECT_TRUE(score.Visible);
    EXPECT_EQ(score.owner(), &f);
    EXPECT_FALSE(r.ScoreFormDue);
    EXPECT_TRUE(queued().isEmpty());
}

TEST_F(RewardPopups, PendingPopupsHoldTheBoard)
{
    // The jade digits up, or the amount banner already running.
    r.JadeDigitsOn = True;
    dueNow();
    tickFor(3000);
    EXPECT_FALSE(score.Visible);
    r.JadeDigitsOn = False;
    r.AmountDigits = True;
    f.APNG_prize.Visible = true;
    tickFor(3000);
    EXPECT_FALSE(score.Visible);
    // A banner already visible with AmountDigits on counts as running, so the due board does not
    // start it again.
    EXPECT_FALSE(r.AmountPopupOn);   // not started again
    // The continue sequence shows the board itself.
    r.AmountDigits = False;
    r.DigitsOn = True;
    // With DigitsOn still set the board stays due. The first tick after DigitsOn clears shows it
    // and hides the prize banner.
    rewards::ShowScoreAfterPopups(c);
    EXPECT_FALSE(score.Visible);
    EXPECT_TRUE(r.ScoreFormDue);
    r.DigitsOn = False;
    tickFor(50);
    EXPECT_TRUE(score.Visible);
    EXPECT_FALSE(f.APNG_prize.Visible);
}

TEST_F(RewardPopups, WaitingAmountStartsItsBannerInsteadOfTheBoard)
{
    r.AmountDigits = True;
    r.AmountValue = 1000;
    r.AmountStep = 11;
    f.Pic_Jadetask.Visible = true;
    dueNow();
    // At 2050 ms the waiting amount takes the board's turn. Its step resets from 11 to 0, the
    // banner moves to the end of Pic1's controls (the front), and the jade task picture hides.
    tickFor(2050);
    EXPECT_TRUE(r.AmountPopupOn);
    EXPECT_EQ(r.AmountStep, 0);
    EXPECT_TRUE(f.APNG_prize.Visible);
    EXPECT_EQ(f.Pic1.controls().back(), &f.APNG_prize);
    EXPECT_FALSE(f.Pic_Jadetask.Visible);
    EXPECT_TRUE(r.ScoreFormDue);   // the banner shows the board when it ends
    EXPECT_FALSE(score.Visible);
}

TEST_F(RewardPopups, ContinueWithNothingPendingSendsTheReadyMessageTwoSecondsLater)
{
    // With nothing pending, continue only sets DigitsOn. The send fires once 2000 ms is reached
    // (1950 none, 2000 one), unlike the board's strictly-past rule. DigitsOn then clears and
    // nothing repeats over the next 5 s.
    rewards::FinishAmountDigits(c);
    EXPECT_TRUE(r.DigitsOn);
    tickFor(1950);
    EXPECT_TRUE(queued().isEmpty());
    tickFor(50);
    expectOneContinue();
    EXPECT_FALSE(r.DigitsOn);
    tickFor(5000);
    EXPECT_TRUE(queued().isEmpty());
}

TEST_F(RewardPopups, ContinueShowsTheDueBoardThenSendsTwoSecondsLater)
{
    // Continue first waits 2000 ms to show the due board, then a further 2000 ms before the ready
    // message: 4000 ms in all.
    dueNow();
    rewards::FinishAmountDigits(c);
    tickFor(1950);
    EXPECT_FALSE(score.Visible);
    tickFor(50);
    EXPECT_TRUE(score.Visible);
    EXPECT_FALSE(r.ScoreFormDue);
    EXPECT_TRUE(queued().isEmpty());
    tickFor(1950);
    EXPECT_TRUE(queued().isEmpty());
    tickFor(50);
    expectOneContinue();
}

TEST_F(RewardPopups, ContinueShowsTheAmountAtOnceAndTheBannerGoesBeforeTheReadyMessage)
{
    // No board due (the window was minimised at the settlement), no jade.
    r.AmountDigits = True;
    r.AmountValue = 1000;
    f.APNG_prizenum(3).Visible = true;   // left from a wider amount
    // 1000 has four characters, so it fills the rightmost pictures 7 to 10. The stale picture 3 is
    // hidden, AmountDigits clears, and after 2000 ms the banner and digits go in the same tick
    // that sends.
    rewards::FinishAmountDigits(c);
    EXPECT_TRUE(f.APNG_prize.Visible);
    EXPECT_EQ(shownAmountDigits(), (std::vector<int>{7, 8, 9, 10}));
    EXPECT_FALSE(r.AmountDigits);
    tickFor(2000);
    EXPECT_FALSE(f.APNG_prize.Visible);
    EXPECT_TRUE(shownAmountDigits().empty());
    expectOneContinue();
}

TEST_F(RewardPopups, AmountWiderThanTheBannerFillsEveryDigitPicture)
{
    r.AmountDigits = True;
    // Only which pictures show is checked, not which of the twelve characters is dropped.
    r.AmountValue = 123456789012.0;   // twelve characters, eleven pictures
    rewards::FinishAmountDigits(c);
    EXPECT_EQ(shownAmountDigits(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(RewardPopups, ContinueOverJadeDigitsStepsThroughAmountBoardAndReadyMessage)
{
    jadeUp("25", 3);
    r.AmountDigits = True;
    r.AmountValue = 12345;
    dueNow();
    // Three stages of 2000 ms. First the jade count "25" right-aligned on pictures 1 and 2, then
    // the amount 12345 on pictures 6 to 10 (five characters), then the board. The message comes at
    // 6000 ms.
    rewards::FinishAmountDigits(c);
    // The jade count on the rightmost pictures; the amount still waits.
    EXPECT_FALSE(f.APNG_JadeNum(0).Visible);
    EXPECT_TRUE(f.APNG_JadeNum(1).Visible);
    EXPECT_TRUE(f.APNG_JadeNum(2).Visible);
    EXPECT_FALSE(r.JadeDigitsOn);
    EXPECT_TRUE(r.AmountDigits);
    EXPECT_FALSE(f.APNG_prize.Visible);

    tickFor(2000);   // the jade banner goes, the amount stands
    EXPECT_FALSE(f.APNG_JadeKuang.Visible);
    EXPECT_FALSE(f.APNG_JadeNum(2).Visible);
    EXPECT_FALSE(r.JadeGainOn);
    EXPECT_TRUE(f.APNG_prize.Visible);
    EXPECT_EQ(shownAmountDigits(), (std::vector<int>{6, 7, 8, 9, 10}));
    EXPECT_FALSE(score.Visible);

    tickFor(2000);   // the banner goes, the board shows
    EXPECT_FALSE(f.APNG_prize.Visible);
    EXPECT_TRUE(score.Visible);
    EXPECT_TRUE(queued().isEmpty());

    tickFor(2000);
    expectOneContinue();
}

TEST_F(RewardPopups, ContinueWithTooFewJadePicturesChangesNothing)
{
    jadeUp("123", 2);
    // "123" needs three pictures but only two exist, so continue does nothing: JadeDigitsOn stays
    // on, DigitsOn stays off and nothing is sent over 5 s.
    rewards::FinishAmountDigits(c);
    EXPECT_TRUE(r.JadeDigitsOn);
    EXPECT_FALSE(r.DigitsOn);
    tickFor(5000);
    EXPECT_TRUE(queued().isEmpty());
}

TEST_F(RewardPopups, AmountText)
{
    EXPECT_EQ(rewards::AmountText(1000), "1000");
    EXPECT_EQ(rewards::AmountText(12345), "12345");
    // Whole numbers with no decimal point or grouping, up to eleven digits.
    EXPECT_EQ(rewards::AmountText(99999999999.0), "99999999999");
}

TEST_F(RewardPopups, LeavingTheTableDropsTheWaits)
{
    jadeUp("5", 1);
    r.AmountDigits = True;
    dueNow();
    // InitJadeTask clears every wait at once: the due board, the waiting amount and both jade
    // flags.
    rewards::InitJadeTask(c);
    EXPECT_FALSE(r.ScoreFormDue);
    EXPECT_FALSE(r.AmountDigits);
    EXPECT_FALSE(r.JadeDigitsOn);
    EXPECT_FALSE(r.JadeGainOn);
}

} // namespace
} // namespace torvelle::testing
