// Clicks and hovers on the hand tiles: the own discard after the turn
// prompt, the pass before it, the right-click pass, and clicks out of turn.
#include "input_fixture.h"

namespace torvelle::testing {
namespace {

// The fourteenth tile, 0x25 on image 13, serves as the drawn tile.
class HandInput : public InputTest {
protected:
    void fullHand() { hand({0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x25}); }
};

// img is the image pressed, lastDraw the image of the drawn tile, w1 the expected frame field w1,
// and tile the tile discarded.
struct DiscardCase { int img; int lastDraw; int w1; int tile; };
class HandDiscard : public HandInput, public ::testing::WithParamInterface<DiscardCase> {};

TEST_P(HandDiscard, PassThenDiscardAndTheHandClosesUp)
{
    const auto k = GetParam();
    fullHand();
    ownPrompt(action::Pass);
    ASSERT_TRUE(t.CanDiscard);
    // LastDrawImg decides w1: 0 when the pressed image is the drawn tile, 1 when it is another
    // hand tile.
    t.LastDrawImg = static_cast<int16_t>(k.lastDraw);
    const ui::Hit hit = press(img(k.img));
    ASSERT_EQ(hit.control, &img(k.img));
    const auto out = sentFrames();
    // A discard first answers the pending prompt with a pass (type 7, w0 1). It then sends the
    // type 2 discard with the tile ORed with 0x4000 in w3.
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[0], Sent(7, {1, 0, 0, 0}));
    EXPECT_EQ(out[1], Sent(2, {0, k.w1, 0, 0x4000 | k.tile}));
    EXPECT_EQ(t.LastOwnDiscard, k.tile);
    EXPECT_EQ(t.LastDiscardImg, k.img);
    // The discarded image shrinks to 36x50 and goes behind the other controls.
    EXPECT_EQ(img(k.img).Width, 36);
    EXPECT_EQ(img(k.img).Height, 50);
    EXPECT_TRUE(atBack(k.img));
    EXPECT_EQ(t.Players[0].sum, 13);
    EXPECT_FALSE(t.CanDiscard);
    EXPECT_EQ(c.play.ActState, 2);
    EXPECT_FALSE(f.Operation(5).Visible);
    EXPECT_FALSE(c.conn.SoftTimers[connection::TurnCountdown].Flag);
    // The 13 tiles left close up: slot s shows at HandLeft + 48*s, and no slot keeps the discarded
    // image.
    for (int s = t.Players[0].HandStart; s < t.Players[0].HandStart + 13; ++s) {
        EXPECT_NE(slot(0, s).Img, k.img);
        EXPECT_EQ(img(slot(0, s).Img).Left, t.Players[0].HandLeft + 48 * s) << s;
    }
    // A second click before the next prompt does nothing.
    press(img(slot(0, t.Players[0].HandStart).Img));
    EXPECT_TRUE(sentFrames().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tiles, HandDiscard, ::testing::Values(
    DiscardCase{13, 13, 0, 0x25},    // the drawn tile
    DiscardCase{2, 13, 1, 0x83}));   // a tile of the hand

TEST_F(HandInput, ClicksOutOfTurnDoNothing)
{
    fullHand();
    // A type 6 prompt for Bob's seat makes it his turn, not the own one.
    receive({.type = 6, .seat = Bob, .w = {1}, .body = {{100, 10}}});
    const double left = img(3).Left;
    // Left and right presses are both ignored: the tile does not move and the count stays 14.
    press(img(3));
    press(img(3), ui::RightButton);
    EXPECT_TRUE(sentFrames().isEmpty());
    EXPECT_EQ(img(3).Left, left);
    EXPECT_EQ(t.Players[0].sum, 14);
}

TEST_F(HandInput, TimedOutTurnIgnoresClicks)
{
    fullHand();
    ownPrompt(action::Pass);
    // ActState 3, set after the prompt, marks the turn as timed out.
    c.play.ActState = 3;
    press(img(3));
    EXPECT_TRUE(sentFrames().isEmpty());
    EXPECT_EQ(t.Players[0].sum, 14);
}

TEST_F(HandInput, RightClickOnAnotherTilePassesOnAClaimPrompt)
{
    hand({0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46});
    ownPrompt(action::Pass | action::Pong);
    // Image 60 is placed on the table in front of everything, so the right click hits it.
    img(60).Move(300, 200, 36, 50);
    img(60).Visible = true;
    img(60).ZOrder(0);
    press(img(3), ui::RightButton);            // an own tile never passes
    EXPECT_TRUE(sentFrames().isEmpty());
    press(img(60), ui::RightButton);
    const auto out = sentFrames();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0], Sent(7, {1, 0, 0, 0}));
    for (int k = 0; k <= 5; ++k)
        EXPECT_FALSE(f.Operation(k).Visible) << k;
    EXPECT_FALSE(f.Operation(1).Enabled);
    // Button 1 goes back to its greyed picture, OperationResId[3].
    EXPECT_EQ(f.Operation(1).picture().resourceId, c.view.Ids.OperationResId[3].toInt());
    EXPECT_FALSE(c.conn.SoftTimers[connection::TurnCountdown].Flag);
    // This pass leaves ActState 0, while passing with button 5 sets it to 1 (the ClaimButton pass
    // case).
    EXPECT_EQ(c.play.ActState, 0);
}

TEST_F(HandInput, HoverRaisesOneTileAtATime)
{
    fullHand();
    const int top = t.Players[0].HandTop;
    // Points at (24, 40) inside image i, relative to Pic1.
    auto over = [&](int i) {
        const QPointF o = ui::pixelOrigin(img(i)) - ui::pixelOrigin(f.Pic1);
        ui::mouseMove(f.Pic1, o.x() + 24, o.y() + 40);
    };
    over(2);
    // The tile under the pointer rises 10 and gets pointer 99. Moving to another tile lowers the
    // first.
    EXPECT_EQ(img(2).Top, top - 10);
    EXPECT_EQ(img(2).MousePointer, 99);
    over(5);
    EXPECT_EQ(img(2).Top, top);
    EXPECT_EQ(img(5).Top, top - 10);
    c.view.AnNiuOn[2] = False;   // before the hand was started
    over(7);
    // With AnNiuOn[2] false the tile neither rises nor changes its pointer.
    EXPECT_EQ(img(7).Top, top);
    EXPECT_EQ(img(7).MousePointer, 0);
}

TEST_F(HandInput, ShowHandDiscardTakesOnlyHintTiles)
{
    fullHand();
    ownPrompt(action::Pass);
    // OwnLiang and LiangPending together limit the discard to tiles listed in HintTiles.
    t.OwnLiang = True;
    t.LiangPending = True;
    t.HintTiles[0] = 0x84;
    press(img(2));                           // 0x83 is not offered
    EXPECT_TRUE(sentFrames().isEmpty());
    press(img(3));
    const auto out = sentFrames();
    ASSERT_EQ(out.size(), 2);
    // The discard frame comes second, after the pass. HintTiles is cleared once the discard is
    // sent.
    EXPECT_EQ(out[1], Sent(2, {0, 1, 0, 0x4084}));
    EXPECT_EQ(t.HintTiles, (std::array<TileCode, 14>{}));
}

// After a win a click on an opponent's face-down concealed-kong tile turns
// it face up once: in the right seat's view or the left one's.
TEST_F(HandInput, AfterAWinAConcealedKongTileTurnsOnce)
{
    struct Case { const char* name; int huMask; uint8_t seat; int picture; };
    const Case cases[] = {
        {"right seat's kong", 4, 2, 333}, {"left seat's kong", 4, 1, 261}, {"before any win", 0, 2, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        img(60).setPicture({});
        img(60).Move(300, 200, 45, 35);
        img(60).Visible = true;
        img(60).ZOrder(0);
        t.HuMask = static_cast<int16_t>(k.huMask);
        // A single selectable tile, 0x47 on image 60, marked with the seat whose kong it belongs
        // to.
        t.SelCount = 1;
        t.SelImgs[0] = 60;
        t.SelTiles[0] = 0x47;
        t.SelMarks[0] = k.seat;
        press(img(60));
        EXPECT_EQ(img(60).picture().resourceId, k.picture);
        if (k.huMask == 0)
            continue;
        // SelImgs[0] becomes -1, so the second press finds nothing to turn and the picture stays
        // empty.
        EXPECT_EQ(t.SelImgs[0], -1);
        img(60).setPicture({});
        press(img(60));
        EXPECT_EQ(img(60).picture().resourceId, 0);
    }
}

} // namespace
} // namespace torvelle::testing
