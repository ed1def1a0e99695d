// The prize pool on the prize strip: written at once the first time and
// when unchanged, rolled in digit by digit when it changes.
#include "play/play_fixture.h"

#include "app/Tick.h"
#include "props/TablePanels.h"
#include "rewards/PrizeRoll.h"
#include "wire/ServerMessages.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

class PrizeRoll : public PlayTest {
protected:
    rewards::RewardsState& r = c.rewards;

    // The millisecond clock starts at clockStart (it may wrap later on).
    explicit PrizeRoll(uint32_t clockStart = 0)
    {
        w.clock().setTickMs(clockStart);
        rewards::InitPrizeChipUI(c);
    }

    void pool(const QString& text) { feed(wire::EncodeServerNotice({1, text})); }
    void tick()
    {
        w.advance(50);
        app::TimerBong_Timer(c);
    }
    // Ticks until the clock has moved on by ms.
    void tickFor(int64_t ms)
    {
        for (int64_t t = 0; t < ms; t += 50)
            tick();
    }
    // The twelve labels: the caption of a shown one, "-" for a hidden one.
    QString labels()
    {
        QString out;
        for (int i = 0; i <= 11; ++i) {
            const ui::Label& l = f.Lb_prize(i);
            out += l.Visible ? l.caption() : QStringLiteral("-");
        }
        return out;
    }
};

TEST_F(PrizeRoll, TheFirstPoolAndAnUnchangedOneAreWrittenAtOnce)
{
    pool(QStringLiteral("12345"));
    EXPECT_EQ(labels(), QStringLiteral("-------12345"));
    EXPECT_FALSE(r.PrizeLabelOn);
    f.Lb_prize(11).setCaption(QStringLiteral("x"));
    pool(QStringLiteral("12345"));
    EXPECT_EQ(labels(), QStringLiteral("-------12345"));
    EXPECT_FALSE(r.PrizeLabelOn);
    tickFor(1000);   // the tick leaves the labels alone
    f.Lb_prize(11).setCaption(QStringLiteral("x"));
    tick();
    EXPECT_EQ(f.Lb_prize(11).caption(), QStringLiteral("x"));
}

// The same with the clock passing 2^31 or 2^32 ms in the middle of the roll.
class PrizeRollAnyClock : public PrizeRoll, public ::testing::WithParamInterface<uint32_t> {
protected:
    PrizeRollAnyClock() : PrizeRoll(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(ClockStarts, PrizeRollAnyClock,
                         ::testing::Values(0u, 0x80000000u - 1500, 0u - 1500u, 0x80000000u - 4000, 0u - 4000u));

TEST_P(PrizeRollAnyClock, AChangedPoolRollsInFromTheRight)
{
    pool(QStringLiteral("12345"));
    tickFor(1000);
    pool(QStringLiteral("12346"));
    EXPECT_TRUE(r.PrizeLabelOn);
    tick();   // t0: every position counts from 0
    EXPECT_EQ(labels(), QStringLiteral("-------00000"));
    const std::pair<int, const char*> steps[] = {
        // While the last position rolls, the labels left of the last two
        // show only on the ticks that make a step.
        {200, "----------00"}, {250, "-------11111"}, {1000, "-------44444"}, {1100, "----------44"},
        {1150, "-------55555"}, {1750, "-------99999"}, {1800, "----------96"}, {1950, "----------96"},
        {2000, "-------00006"}, {3800, "-------99946"}, {9800, "-------12346"},
    };
    int64_t elapsed = 0;
    for (auto [at, shown] : steps) {
        tickFor(at - elapsed);
        elapsed = at;
        EXPECT_EQ(labels(), QString::fromLatin1(shown)) << "t0 + " << at;
    }
    EXPECT_TRUE(r.PrizeLabelOn);
    tick();   // t0 + 9850: over
    EXPECT_FALSE(r.PrizeLabelOn);
    EXPECT_EQ(labels(), QStringLiteral("-------12346"));
}

TEST_F(PrizeRoll, ARewardWithoutAnAmountStopsTheRollWhereItStands)
{
    pool(QStringLiteral("500"));
    pool(QStringLiteral("987"));
    tickFor(300);
    const QString shown = labels();
    feed(wire::EncodeServerNotice({7, QStringLiteral("x;999;y;0")}));
    EXPECT_FALSE(r.PrizeLabelOn);
    tickFor(3000);
    EXPECT_EQ(labels(), shown);
}

TEST_F(PrizeRoll, APoolWiderThanTheLabelsShowsItsLastTwelveCharacters)
{
    pool(QStringLiteral("1234567890123"));
    EXPECT_EQ(labels(), QStringLiteral("234567890123"));
    r.PopupValue = 0;   // written at once, not rolled
    pool(QStringLiteral("12.5"));
    EXPECT_EQ(labels(), QStringLiteral("--------12.5"));
}

} // namespace
} // namespace torvelle::testing
