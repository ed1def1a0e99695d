// The jade banner and the amount banner of a tournament hand's reward, from
// the server's notice through the tick to the held result board.
#include "play/play_fixture.h"

#include "app/Tick.h"
#include "props/TablePanels.h"
#include "rewards/JadeBanner.h"
#include "rewards/RewardPopups.h"
#include "wire/ServerMessages.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

class RewardBanners : public PlayTest {
protected:
    rewards::RewardsState& r = c.rewards;
    ui::Form& score = c.boards.Score;

    // The millisecond clock starts at clockStart (it may wrap later on).
    explicit RewardBanners(uint32_t clockStart = 0)
    {
        w.clock().setTickMs(clockStart);
        rewards::InitPrizeChipUI(c);
        rewards::InitJadeTask(c);
        at(10000);
    }

    // Milliseconds since the test began.
    int64_t now() const { return elapsed_; }
    // Ticks of 50 ms up to t ms since the test began.
    void at(int64_t t)
    {
        while (elapsed_ < t) {
            const int64_t step = std::min<int64_t>(50, t - elapsed_);
            w.advance(step);
            elapsed_ += step;
            app::TimerBong_Timer(c);
        }
    }
    void reward(const char* text) { feed(wire::EncodeServerNotice({7, QString::fromUtf8(text)})); }
    void scoreDue()
    {
        r.ScoreFormDue = True;
        r.ScoreDueTime = TickStamp(w.clock().tickMs());
    }

    // The shown digit pictures of the amount banner as (index, cell).
    std::vector<std::pair<int, int>> amountDigits()
    {
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i <= 10; ++i)
            if (f.APNG_prizenum(i).Visible)
                out.emplace_back(i, f.APNG_prizenum(i).frameIndex() % 10);
        return out;
    }
    // The interval every shown amount digit spins at; 0 when one stands.
    int spinInterval()
    {
        int interval = -1;
        for (int i = 0; i <= 10; ++i) {
            const ui::APNG& d = f.APNG_prizenum(i);
            if (!d.Visible)
                continue;
            const int mine = d.timer()->running() ? d.timer()->interval() : 0;
            if (interval >= 0 && mine != interval)
                return -1;
            interval = mine;
        }
        return interval;
    }
    // The jade digits as (left, top, cell), left to right.
    std::vector<std::array<double, 3>> jadeDigits()
    {
        std::vector<std::array<double, 3>> out;
        for (auto& d : f.APNG_JadeNum)
            out.push_back({d.Left, d.Top, d.Visible ? double(d.frameIndex() % 10) : -1});
        return out;
    }
    bool jadeBannerUp() { return f.APNG_Jadefinish.Visible && f.APNG_JadeKuang.Visible; }

private:
    int64_t elapsed_ = 0;
};

// The same with the clock passing 2^31 or 2^32 ms at 12, 13 or 17 seconds
// into the test, while the banners, the spin or the held board wait.
class RewardBannersAnyClock : public RewardBanners, public ::testing::WithParamInterface<uint32_t> {
protected:
    RewardBannersAnyClock() : RewardBanners(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(ClockStarts, RewardBannersAnyClock,
                         ::testing::Values(0u, 0x80000000u - 12000, 0u - 12000u, 0x80000000u - 13000,
                                           0u - 13000u, 0x80000000u - 17000, 0u - 17000u));

TEST_F(RewardBanners, JadeDigitsAreCentredInTheBannersGap)
{
    struct Case { const char* count; std::vector<std::array<double, 3>> digits; };
    const Case cases[] = {
        {"12", {{490, 501, 1}, {510, 501, 2}}},
        {"5", {{500, 501, 5}}},
        {"123", {{480, 501, 1}, {500, 501, 2}, {520, 501, 3}}},
        {"90817", {{450, 501, 9}, {466, 501, 0}, {482, 501, 8}, {498, 501, 1}, {514, 501, 7}}},
        {"3", {{500, 501, 3}}},   // the pictures of a longer count are gone
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.count);
        r.JadeAmount = QString::fromUtf8(k.count);
        rewards::ShowJadeGain(c);
        EXPECT_EQ(jadeDigits(), k.digits);
        EXPECT_TRUE(jadeBannerUp());
        EXPECT_EQ(f.APNG_Jadefinish.timer()->interval(), 200);
        const auto& order = f.Pic1.controls();
        const auto z = [&order](const ui::Control& k) { return std::find(order.begin(), order.end(), &k) - order.begin(); };
        for (auto& d : f.APNG_JadeNum)
            EXPECT_GT(z(d), z(f.APNG_JadeKuang));   // the digits in front of the banner
    }
}

TEST_P(RewardBannersAnyClock, JadeThenAmountThenTheHeldBoard)
{
    scoreDue();
    at(10100);
    reward("x;1500;y;12");
    EXPECT_TRUE(jadeBannerUp());
    EXPECT_TRUE(r.JadeGainOn);
    EXPECT_TRUE(r.JadeDigitsOn);
    EXPECT_TRUE(r.AmountDigits);
    at(15050);
    EXPECT_TRUE(jadeBannerUp());
    EXPECT_FALSE(f.APNG_prize.Visible);

    at(15100);   // five seconds on: the jade goes, the amount banner comes
    EXPECT_FALSE(jadeBannerUp());
    EXPECT_FALSE(f.APNG_JadeNum(1).Visible);
    EXPECT_TRUE(f.APNG_prize.Visible);
    EXPECT_TRUE(f.APNG_prize.timer()->running());
    EXPECT_EQ(f.APNG_prize.timer()->interval(), 200);
    EXPECT_TRUE(amountDigits().empty());

    at(15150);
    EXPECT_EQ(amountDigits().size(), 4u);
    EXPECT_EQ(amountDigits().front().first, 7);
    EXPECT_EQ(spinInterval(), 100);
    at(16150);
    EXPECT_EQ(spinInterval(), 100);
    at(16200);
    EXPECT_EQ(spinInterval(), 50);
    at(18250);
    EXPECT_EQ(spinInterval(), 50);
    at(18300);   // stopped on the amount
    EXPECT_EQ(spinInterval(), 0);
    EXPECT_EQ(amountDigits(), (std::vector<std::pair<int, int>>{{7, 1}, {8, 5}, {9, 0}, {10, 0}}));
    EXPECT_FALSE(score.Visible);

    at(23300);
    EXPECT_TRUE(f.APNG_prize.Visible);
    at(23350);   // five seconds after the stop: all gone, the board shows
    EXPECT_FALSE(f.APNG_prize.Visible);
    EXPECT_TRUE(amountDigits().empty());
    EXPECT_FALSE(r.AmountDigits);
    EXPECT_FALSE(r.AmountPopupOn);
    EXPECT_TRUE(score.Visible);
    EXPECT_FALSE(r.ScoreFormDue);
}

TEST_F(RewardBanners, AnAmountWithoutJadeStartsTwoSecondsAfterTheBoardBecameDue)
{
    scoreDue();
    reward("x;1000;y;0");
    EXPECT_FALSE(jadeBannerUp());
    at(12050);
    EXPECT_TRUE(f.APNG_prize.Visible);
    at(15300);
    EXPECT_EQ(amountDigits(), (std::vector<std::pair<int, int>>{{7, 1}, {8, 0}, {9, 0}, {10, 0}}));
}

TEST_F(RewardBanners, ASecondRewardRebuildsTheJadeAndCountsAnew)
{
    reward("a;1500;b;20");
    EXPECT_EQ(jadeDigits(), (std::vector<std::array<double, 3>>{{490, 501, 2}, {510, 501, 0}}));
    at(14999);
    EXPECT_TRUE(jadeBannerUp());
    at(15000);
    EXPECT_FALSE(jadeBannerUp());
    EXPECT_TRUE(f.APNG_prize.Visible);

    at(16000);
    reward("a;2000;b;345");
    EXPECT_EQ(jadeDigits(), (std::vector<std::array<double, 3>>{{480, 501, 3}, {500, 501, 4}, {520, 501, 5}}));
    at(20950);
    EXPECT_TRUE(jadeBannerUp());
    at(21000);
    EXPECT_FALSE(jadeBannerUp());
}

TEST_P(RewardBannersAnyClock, ContinueDuringTheSpinShowsTheAmountAtOnce)
{
    scoreDue();
    reward("x;1500;y;0");
    at(12300);
    ASSERT_EQ(spinInterval(), 100);
    rewards::FinishAmountDigits(c);
    EXPECT_EQ(spinInterval(), 0);
    EXPECT_EQ(amountDigits(), (std::vector<std::pair<int, int>>{{7, 1}, {8, 5}, {9, 0}, {10, 0}}));
    at(12400);
    EXPECT_FALSE(r.AmountPopupOn);   // no longer stepped
    EXPECT_EQ(amountDigits().size(), 4u);
    at(14300);   // two seconds on: the banner goes, the board shows
    EXPECT_FALSE(f.APNG_prize.Visible);
    EXPECT_TRUE(score.Visible);
}

} // namespace
} // namespace torvelle::testing
