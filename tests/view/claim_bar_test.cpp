// Clicks on the claim bar and the chow choice after an own turn prompt: the
// claim frames, the bar closed, the prompt consumed.
#include "input_fixture.h"

#include "input/HoverReset.h"

namespace torvelle::testing {
namespace {

class ClaimBar : public InputTest {
protected:
    // Thirteen tiles with a pair of 条5, after bob's discard of 条5.
    void claimHand()
    {
        hand({0x81, 0x82, 0x83, 0x84, 0x25, 0x25, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47});
        // LastDiscard is the tile being claimed, and LastDiscardImg 50 is the image of it that a
        // pong moves into the meld. PongWritesTheMeldSlots expects Img 50 in the last meld slot.
        t.LastDiscard = 0x25;
        t.LastDiscardImg = 50;
    }
    void expectBarClosed()
    {
        // The bar counts as closed when Operation elements 0 to 5 are all hidden and their
        // OperState entries are 0. Element 0, the chow button, is checked only here and not for
        // Enabled or picture.
        for (int k = 0; k <= 5; ++k) {
            EXPECT_FALSE(f.Operation(k).Visible) << k;
            EXPECT_EQ(c.play.OperState[std::size_t(k)], 0) << k;
        }
        for (int k = 1; k <= 5; ++k) {
            EXPECT_FALSE(f.Operation(k).Enabled) << k;
            // Button k keeps three pictures in OperationResId at 3k, 3k+1 and 3k+2. A closed
            // button shows the first of them, the greyed one; for example, button 4 shows element
            // 12.
            EXPECT_EQ(f.Operation(k).picture().resourceId, c.view.Ids.OperationResId[std::size_t(3 * k)].toInt()) << k;
        }
    }
};

// button is the Operation element clicked. offer is the claim bit added to Pass in the prompt.
// frame is the one frame expected out. actState is c.play.ActState after the click.
struct ButtonCase { int button; int offer; MsgFrame frame; int actState; };
class ClaimButton : public ClaimBar, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ClaimButton, SendsItsClaimAndClosesTheBar)
{
    const auto k = GetParam();
    claimHand();
    // Pass is always added, so the pass button 5 is offered in every case. The pass case uses
    // offer 0, which leaves Pass alone.
    ownPrompt(k.offer | action::Pass);
    // The click goes through Pic1's hit test. The assert makes sure it landed on the button itself
    // and not on a control lying over it.
    ASSERT_EQ(clickOn(f.Operation(k.button)).control, &f.Operation(k.button));
    const auto out = sentFrames();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0], k.frame);
    expectBarClosed();
    EXPECT_EQ(c.play.ActState, k.actState);
    EXPECT_FALSE(t.CanDiscard);
    // sentFrames empties the outgoing list, so this checks that a second pass sends nothing. That
    // proves the prompt was used up, not just hidden.
    clickOn(f.Operation(5));   // the prompt is used up
    EXPECT_TRUE(sentFrames().isEmpty());
}

// Pong on button 1 sends w0 8 and the discard three times. Win on button 4 sends 128 and leaves
// ActState 2. Pass on button 5 sends 1 and leaves ActState 1.
INSTANTIATE_TEST_SUITE_P(Buttons, ClaimButton, ::testing::Values(
    ButtonCase{1, action::Pong, Sent(7, {8, 0x2025, 0x2025, 0x2025}), 1},
    ButtonCase{4, action::Win, Sent(7, {128, 0, 0, 0}), 2},
    ButtonCase{5, 0, Sent(7, {1, 0, 0, 0}), 1}));

TEST_F(ClaimBar, PongWritesTheMeldSlots)
{
    claimHand();
    ownPrompt(action::Pong | action::Pass);
    clickOn(f.Operation(1));
    // MeldEnd is the last slot of the new meld, so the pong fills m-2, m-1 and m.
    const int m = t.Players[0].MeldEnd;
    // The two own tiles keep their hand images 4 and 5, where claimHand put the pair. The third
    // slot takes the discard's image 50.
    EXPECT_EQ(slot(0, m - 2), (TileSlot{SlotPong, 0x25, 4}));
    EXPECT_EQ(slot(0, m - 1), (TileSlot{SlotPong, 0x25, 5}));
    EXPECT_EQ(slot(0, m), (TileSlot{SlotPong, 0x25, 50}));
}

TEST_F(ClaimBar, PassKeepsTheClockOnlyOnTheOwnTurn)
{
    claimHand();
    // With thirteen tiles the prompt answers bob's discard, so passing stops the turn countdown
    // and hides the Number control.
    ownPrompt(action::Pass);
    clickOn(f.Operation(5));
    EXPECT_FALSE(c.conn.SoftTimers[connection::TurnCountdown].Flag);
    EXPECT_FALSE(f.Number.Visible);

    // Fourteen tiles make this the own draw turn. Passing leaves the countdown running, since a
    // discard is still owed.
    hand({0x81, 0x82, 0x83, 0x84, 0x25, 0x25, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48});
    ownPrompt(action::Pass);
    clickOn(f.Operation(5));
    EXPECT_TRUE(c.conn.SoftTimers[connection::TurnCountdown].Flag);
    // sentFrames was not read after the first pass, so both passes are counted here.
    EXPECT_EQ(sentFrames().size(), 2);
}

// The pointer-over face follows the pointer: on an offered button while it is
// there, off when it goes to another button or the table, and again on a
// later prompt after the bar was closed with a face shown.
TEST_F(ClaimBar, TheHoverFaceShowsOnlyWhileThePointerIsOverAnOfferedButton)
{
    // Returns which of button k's three pictures is shown: 0, 1 or 2 within the 3k..3k+2 block, or
    // -1 if none matches.
    const auto face = [&](int k) {
        const int id = f.Operation(k).picture().resourceId;
        for (int e = 3 * k; e <= 3 * k + 2; ++e)
            if (c.view.Ids.OperationResId[std::size_t(e)].toInt() == id)
                return e - 3 * k;   // 0 greyed, 1 offered, 2 pointer over
        return -1;
    };
    const auto moveOver = [&](ui::Control& k) {
        // mouseMove takes points in Pic1's space, so the control's origin is made relative to Pic1
        // before aiming at its centre.
        const QPointF o = ui::pixelOrigin(k) - ui::pixelOrigin(f.Pic1);
        EXPECT_EQ(ui::mouseMove(f.Pic1, o.x() + k.Width / 2, o.y() + k.Height / 2).control, &k);
    };
    // InputTest does not wire the hover reset. Without it, moving onto the bare table would not
    // bring the faces back.
    view::WireHoverReset(c);
    claimHand();
    // The second round checks that the pointer-over face still works on a new prompt after the bar
    // was closed with that face shown.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ownPrompt(action::Pong | action::Win | action::Pass);
        moveOver(f.Operation(1));
        EXPECT_EQ(std::make_pair(face(1), face(4)), std::make_pair(2, 1));
        moveOver(f.Operation(4));
        EXPECT_EQ(std::make_pair(face(1), face(4)), std::make_pair(1, 2));
        // The point (3, 300) hits no control, so the table's hover reset puts both offered buttons
        // back to face 1.
        EXPECT_EQ(ui::mouseMove(f.Pic1, 3, 300).control, nullptr);
        EXPECT_EQ(std::make_pair(face(1), face(4)), std::make_pair(1, 1));
        moveOver(f.Operation(4));
        clickOn(f.Operation(5));   // passed while the face shows
        EXPECT_EQ(face(4), 0);
    }
}

TEST_F(ClaimBar, ButtonNotOfferedDoesNothing)
{
    claimHand();
    ownPrompt(action::Pass);
    // Button 1 is made visible and enabled by hand while the prompt offered only Pass. The refused
    // click shows that the offer, not these control flags, decides.
    f.Operation(1).Visible = true;
    f.Operation(1).Enabled = true;
    clickOn(f.Operation(1));
    EXPECT_TRUE(sentFrames().isEmpty());
    EXPECT_EQ(c.play.ActState, 0);
    EXPECT_TRUE(f.Operation(5).Visible);
}

TEST_F(ClaimBar, ShowHandWithoutTripletsDeclaresAtOnce)
{
    claimHand();
    // A show-hand mark of 1 goes in body field 16. Button 3 then declares at once, because
    // claimHand holds only a pair and no triplet for the chooser.
    ownPrompt(action::Pass, 1);
    clickOn(f.Operation(3));
    const auto out = sentFrames();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0], Sent(7, {0, 0, 0, 0}, {{16, 1}}));
    EXPECT_EQ(c.play.ActState, 1);
    EXPECT_FALSE(c.play.OwnPrompt);
}

TEST_F(ClaimBar, ChowChoiceSendsTheClickedPair)
{
    // The discard 0x85 sits among 0x83, 0x84, 0x86 and 0x87, so several chow pairs are possible
    // and a choice is shown.
    hand({0x83, 0x84, 0x86, 0x87, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49});
    t.LastDiscard = 0x85;
    t.LastDiscardImg = 50;
    ownPrompt(action::Pass);
    // OperState[0] is set directly because the prompt's chow bit never offers the chow button (see
    // ChowBitOffersNoChowButton).
    c.play.OperState[0] = 2;
    f.Operation(0).Visible = true;
    f.Operation(0).Enabled = true;
    clickOn(f.Operation(0));
    EXPECT_TRUE(sentFrames().isEmpty());
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(f.Chi(k).Visible) << k;
    // Opening the chow choice cuts the countdown to half the turn time.
    EXPECT_EQ(c.play.CountDown, c.play.TurnSeconds / 2);
    clickOn(f.Chi(3));
    const auto out = sentFrames();
    ASSERT_EQ(out.size(), 1);
    // Chi(3) sends w0 4 with the pair 0x2084 and 0x2086 first and the discard 0x2085 last.
    EXPECT_EQ(out[0], Sent(7, {4, 0x2084, 0x2086, 0x2085}));
    for (int k = 0; k < 6; ++k)
        EXPECT_FALSE(f.Chi(k).Visible) << k;
}

// The prompt's chow bit offers no chow button: chows are claimed only when
// something sets the button's state itself.
TEST_F(ClaimBar, ChowBitOffersNoChowButton)
{
    claimHand();
    // The button is hidden first, so the Visible check below shows that the prompt did not show
    // it.
    f.Operation(0).Visible = false;
    ownPrompt(action::Chow | action::Pass);
    EXPECT_EQ(c.play.OperState[0], 0);
    EXPECT_FALSE(f.Operation(0).Visible);
    clickOn(f.Operation(5));
    EXPECT_EQ(sentFrames(), QList<MsgFrame>{Sent(7, {1, 0, 0, 0})});
}

TEST_F(ClaimBar, RightButtonOnTheTablePasses)
{
    claimHand();
    ownPrompt(action::Pass | action::Pong);
    // A right click on the bare table at (500, 150) of Pic1 passes the claim just as button 5
    // does.
    ui::click(f.Pic1, 500, 150, ui::RightButton);
    const auto out = sentFrames();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0], Sent(7, {1, 0, 0, 0}));
    EXPECT_EQ(c.play.ActState, 1);
    EXPECT_FALSE(f.Operation(5).Visible);
}

} // namespace
} // namespace torvelle::testing
