// While the link to the game server is lost the hand stands still: no
// countdown steps and no click on a tile or the claim bar is taken. The
// accepted reconnect lets both act again.
#include "input_fixture.h"

#include "app/Tick.h"
#include "connection/Jobs.h"
#include "play/Countdowns.h"

namespace torvelle::testing {
namespace {

class LinkLoss : public InputTest {
protected:
    void loseLink()
    {
        c.conn.g_bCanRecon = True;
        w.socket().setState(Socket::Closed);
        connection::RunLinkWatchJob(c);
    }
    void acceptReconnect() { receive({.type = 29, .w = {0, 0, 0, 1}}); }
    void stepClock()
    {
        w.advance(1000);
        play::StepTurnCountdown(c);
    }
};

TEST_F(LinkLoss, CountdownAndClicksWaitForTheReconnect)
{
    hand({0x21, 0x22, 0x23, 0x24});
    ownPrompt(action::Pass | action::Pong);
    const int shown = c.play.CountDown;
    ASSERT_TRUE(f.Operation(5).Visible);

    loseLink();
    ASSERT_FALSE(c.conn.HandRunning);
    stepClock();
    EXPECT_EQ(c.play.CountDown, shown);
    clickOn(f.Operation(5));
    press(img(0));
    EXPECT_TRUE(sentFrames().isEmpty());
    EXPECT_EQ(c.play.ActState, 0);

    acceptReconnect();
    ASSERT_TRUE(c.conn.HandRunning);
    stepClock();
    EXPECT_EQ(c.play.CountDown, shown - 1);
}

TEST_F(LinkLoss, ClaimBarActsAgainAfterTheReconnect)
{
    hand({0x21, 0x22, 0x23, 0x24});
    ownPrompt(action::Pass | action::Pong);
    loseLink();
    acceptReconnect();
    hand({0x21, 0x22, 0x23, 0x24});
    ownPrompt(action::Pass | action::Pong);   // the server asks again
    clickOn(f.Operation(5));
    const auto out = sentFrames();
    ASSERT_FALSE(out.isEmpty());
    EXPECT_EQ(out.last().type(), 7);
}

} // namespace
} // namespace torvelle::testing
