// The stand-in server's props (--props): plug-in records, a prop used and
// announced, and a chest for the winner after each settlement.
#include "PropService.h"
#include "Robot.h"
#include "TableGame.h"
#include "wire/PropFrames.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace tableserver;

namespace {

int T(MsgType t) { return torvelle::TypeByte(t); }

struct Props : ::testing::Test {
    ManualScheduler scheduler;
    std::vector<Frame> sent;
    // start() overwrites props, so each test chooses it there.
    GameOptions options{.seed = 3, .robotDelayMs = 0, .startDelayMs = 0, .props = true};
    std::unique_ptr<TableGame> game;

    // Replaces any earlier game with a fresh one, then logs in as alice with a hand-built login
    // frame.
    void start(bool props)
    {
        options.props = props;
        game = std::make_unique<TableGame>(options, scheduler, [this](const Frame& f) { sent.push_back(f); });
        Frame f{};
        f[3] = static_cast<std::uint8_t>(T(MsgType::Login));
        f[14] = 1;
        std::memcpy(&f[16], "alice", 5);
        std::memcpy(&f[32], "pw", 2);
        game->onClientFrame(f);
    }
    // Collects byte 255 of every type-20 frame, the frames this fixture treats as user records.
    std::vector<int> userRecordPluginBytes() const
    {
        std::vector<int> out;
        for (const Frame& f : sent)
            if (f.type() == 20)
                out.push_back(f[255]);
        return out;
    }
};

TEST_F(Props, UserRecordsLetThePluginStartOnlyWithProps)
{
    start(false);
    ASSERT_FALSE(userRecordPluginBytes().empty());
    for (int b : userRecordPluginBytes())
        EXPECT_NE(b, 0);
    // sent is cleared so that only the second game's frames are checked.
    sent.clear();
    start(true);
    ASSERT_FALSE(userRecordPluginBytes().empty());
    for (int b : userRecordPluginBytes())
        EXPECT_EQ(b, 0);
}

TEST_F(Props, APropUsedComesBackAsTheTablesNotice)
{
    start(true);
    sent.clear();
    // Prop 1 used on target 4 must come back as exactly one notice frame, and its text must start
    // with the user's name, alice.
    Frame use = torvelle::wire::prop::EncodePropUse({1, 4});
    use.setToken(game->token());
    game->onClientFrame(use);
    ASSERT_EQ(sent.size(), 1u);
    const auto n = torvelle::wire::prop::DecodePropNotice(sent[0]);
    EXPECT_EQ(sent[0].type(), torvelle::wire::prop::NoticeType);
    EXPECT_EQ(n.prop, 1);
    EXPECT_EQ(n.target, 4);
    EXPECT_TRUE(n.text.startsWith(QStringLiteral("alice")));
}

// Robots give the player flowers now and then, from their own random
// numbers: the deal does not change when props are on.
TEST(RobotProps, SomeTurnsBringAFlowerFromTheRobot)
{
    RobotProps props(3);
    int used = 0;
    // This runs 600 turns with seed 3. The bounds of 40 to 200 accept a flower on roughly one turn
    // in fifteen up to one in three.
    for (int turn = 0; turn < 600; ++turn) {
        const auto notice = props.turn(2, QStringLiteral("bob"), 1);
        if (!notice)
            continue;
        ++used;
        ASSERT_EQ(notice->type(), torvelle::wire::prop::NoticeType);
        const auto n = torvelle::wire::prop::DecodePropNotice(*notice);
        EXPECT_EQ(n.user, 2);
        EXPECT_EQ(n.target, 1);
        EXPECT_TRUE(n.text.startsWith(QStringLiteral("bob")));
    }
    EXPECT_GT(used, 40);
    EXPECT_LT(used, 200);
}

TEST(PropPrizes, TheWinnerGetsAChestADrawnHandNone)
{
    // With seat 1 as winner there is one prize, whose seatBit equals the second argument (4), with
    // some gold and a prize text. A drawn hand, winner -1, gets none.
    const auto won = torvelle::wire::prop::DecodeHandPrizes(handPrizes(1, 4));
    ASSERT_EQ(won.size(), 1);
    EXPECT_EQ(won[0].seatBit, 4);
    EXPECT_GT(won[0].gold, 0u);
    EXPECT_FALSE(won[0].prize.isEmpty());
    EXPECT_TRUE(torvelle::wire::prop::DecodeHandPrizes(handPrizes(-1, 0)).isEmpty());
}

} // namespace
