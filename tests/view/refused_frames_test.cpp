// The player's claims, discards and time-outs, and the frames that start the
// next hand, while the send ring is full (511 frames wait): what the ring
// refuses changes nothing, is reported, and goes once there is room.
#include "input_fixture.h"

#include "play/AnDaoChooser.h"
#include "play/Countdowns.h"
#include "rewards/RewardPopups.h"
#include "support/ExpectFaults.h"

namespace torvelle::testing {
namespace {

// What a claim, a discard or a time-out changes of the own turn.
struct Turn {
    decltype(PlayerState::Hand) hand;
    int sum, canDiscard, actState, claimSent, countdown, liangSend;
    std::array<bool, 6> bar;
    friend bool operator==(const Turn&, const Turn&) = default;
};

class RefusedFrames : public InputTest {
protected:
    Turn turn()
    {
        const PlayerState& me = t.Players[0];
        Turn now{me.Hand, me.sum, t.CanDiscard, c.play.ActState, c.play.ClaimSent,
                 c.conn.SoftTimers[connection::TurnCountdown].Flag, t.LiangSend, {}};
        for (int k = 0; k <= 5; ++k)
            now.bar[std::size_t(k)] = f.Operation(k).Visible && f.Operation(k).Enabled;
        return now;
    }
    // Thirteen tiles with a pair of 条5 and a triplet, after bob's discard.
    void claimHand(int discard)
    {
        hand({0x81, 0x82, 0x83, 0x84, 0x25, 0x25, 0x41, 0x41, 0x41, 0x44, 0x45, 0x46, 0x47});
        t.LastDiscard = static_cast<TileCode>(discard);
        t.LastDiscardImg = 50;
    }
    void fullHand() { hand({0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x25}); }

public:
    enum Kind { Discard, Pong, PassButton, RightClickPass, KongButton, KongChoice, TimeOut };

    // The turn before the action.
    void set(Kind k)
    {
        switch (k) {
        case Discard: case TimeOut:
            fullHand();
            ownPrompt(action::Pass);
            c.play.CountDown = 0;
            break;
        case KongButton:
            claimHand(0x41);
            ownPrompt(action::DirectKong | action::Pass);
            break;
        case KongChoice:   // two concealed kongs offered: the choice is shown
            hand({0x21, 0x21, 0x21, 0x21, 0x25, 0x25, 0x25, 0x25, 0x29, 0x31});
            receive({.type = 6, .seat = Own, .b4 = Option, .w = {action::ConcealedKong | action::Pass, 2, 0x0021, 0x2500},
                     .body = {{100, 10}}});
            clickOn(f.Operation(2));
            break;
        default:
            claimHand(0x25);
            ownPrompt(action::Pong | action::Pass);
            break;
        }
    }
    void act(Kind k)
    {
        switch (k) {
        case Discard: press(img(2)); break;
        case Pong: clickOn(f.Operation(1)); break;
        case PassButton: clickOn(f.Operation(5)); break;
        case RightClickPass: ui::click(f.Pic1, 500, 150, ui::RightButton); break;
        case KongButton: clickOn(f.Operation(2)); break;
        case KongChoice: clickOn(f.Gang(1)); break;
        case TimeOut:
            w.advance(1000);
            play::StepTurnCountdown(c);
            break;
        }
    }
};

struct Action {
    const char* name;
    RefusedFrames::Kind kind;
    int frames;   // what the action sends with room in the ring
};

void PrintTo(const Action& a, std::ostream* os) { *os << a.name; }

class RefusedAction : public RefusedFrames, public ::testing::WithParamInterface<Action> {};

TEST_P(RefusedAction, ChangesNothingUntilTheRingHasRoom)
{
    const Action& a = GetParam();
    set(a.kind);
    sentFrames();
    const Turn before = turn();
    fillSendRing();
    {
        test::ExpectFaults expect(1);
        act(a.kind);
    }
    EXPECT_EQ(sentFrames().size(), 511);
    EXPECT_EQ(turn(), before);
    act(a.kind);
    EXPECT_EQ(sentFrames().size(), a.frames);
    EXPECT_NE(turn(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, RefusedAction,
    ::testing::Values(Action{"Discard", RefusedFrames::Discard, 2}, Action{"Pong", RefusedFrames::Pong, 1},
                      Action{"PassButton", RefusedFrames::PassButton, 1},
                      Action{"RightClickPass", RefusedFrames::RightClickPass, 1},
                      Action{"KongButton", RefusedFrames::KongButton, 1},
                      Action{"KongChoice", RefusedFrames::KongChoice, 1},
                      Action{"TimeOut", RefusedFrames::TimeOut, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The declaration with hidden triplets: the chooser stays as it is until
// the ring can take the claim that closes it. A lone candidate's tile is
// its OK: refused, the click leaves the tile unselected and its frame off.
TEST_F(RefusedFrames, TheTripletChooserStaysOpenWhileTheRingIsFull)
{
    t.AnDaoCount = 1;
    t.AnDaoCands[0] = {0, 0, 0x45};
    t.AnDaoTimer = True;
    t.LiangSend = True;
    c.play.PromptOption = Option;
    play::OpenAnDaoChooser(c);
    c.play.CountDown = 0;
    fillSendRing();
    {
        test::ExpectFaults expect(4);
        play::imgOK_Click(c);
        play::Image_pai_Click(c, 0);
        play::Image_pai_Click(c, 0);
        w.advance(1000);
        play::StepAnDaoCountdown(c);   // the countdown's own cancel
    }
    EXPECT_EQ(sentFrames().size(), 511);
    EXPECT_TRUE(c.frmAnDao.isLoaded());
    EXPECT_FALSE(c.frmAnDao->AnDaoSel[0]);
    EXPECT_FALSE(c.frmAnDao->Image1(0).Visible);
    EXPECT_EQ(t.AnDaoTimer, True);
    EXPECT_EQ(t.AnDaoChosenCount, 0);
    EXPECT_EQ(c.play.CountDown, 0) << "tried again at the next second, not a whole turn later";
    play::imgOK_Click(c);
    EXPECT_EQ(sentFrames().size(), 1);
    EXPECT_FALSE(c.frmAnDao.isLoaded());
    EXPECT_EQ(t.AnDaoChosenCount, 1);
    EXPECT_EQ(t.LiangSend, False);
}

// The next-hand countdown and the end of the prize banners each send the
// continue frame: refused, they try again a second or a step later.
TEST_F(RefusedFrames, TheContinueFrameWaitsForRoomInTheRing)
{
    c.play.CountDown = 0;
    connection::ArmJob(c.conn, connection::ReadyCountdown);
    fillSendRing();
    {
        test::ExpectFaults expect(1);
        w.advance(1000);
        play::StepNextHandCountdown(c);
    }
    EXPECT_EQ(sentFrames().size(), 511);
    EXPECT_TRUE(c.conn.SoftTimers[connection::ReadyCountdown].Flag);
    EXPECT_FALSE(c.dispatch.TableReset);
    w.advance(1000);
    play::StepNextHandCountdown(c);
    QList<MsgFrame> out = sentFrames();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].word(3), 1);
    EXPECT_FALSE(c.conn.SoftTimers[connection::ReadyCountdown].Flag);

    c.rewards.DigitsOn = True;
    fillSendRing();
    {
        test::ExpectFaults expect(1);
        w.advance(1000);
        rewards::StepAmountDigits(c);
    }
    EXPECT_EQ(sentFrames().size(), 511);
    EXPECT_EQ(c.rewards.DigitsOn, True);
    w.advance(1999);
    rewards::StepAmountDigits(c);
    EXPECT_TRUE(sentFrames().isEmpty());
    w.advance(1);
    rewards::StepAmountDigits(c);
    out = sentFrames();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].word(3), 1);
    EXPECT_EQ(c.rewards.DigitsOn, False);
}

} // namespace
} // namespace torvelle::testing
