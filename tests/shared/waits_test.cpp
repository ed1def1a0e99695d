/*
 * Tests the platform's wait helpers on a fake world whose clock, timers and event loop the test
 * drives. A wait that spans the millisecond counter's wrap or midnight still lasts its full
 * length. Waiting runs posted events and timers, while sleeping blocks in one recorded sleep after
 * the windows are painted.
 */
#include "fake/FakeWorld.h"
#include "platform/Waits.h"

#include <gtest/gtest.h>

using namespace torvelle;
using fake::FakeWorld;

TEST(Waits, WaitMsSurvivesTheMillisecondCounterWrap)
{
    FakeWorld w;
    // The counter starts 64 ms short of wrapping past 0xFFFFFFFF, so the 200 ms wait must cross
    // it.
    w.clock().setTickMs(0xFFFFFFC0u);
    const int64_t start = w.clock().monotonicMs();
    WaitMs(w.platform(), 200);
    EXPECT_GE(w.clock().monotonicMs() - start, 200);
    EXPECT_LT(w.clock().tickMs(), 0x100u);  // the counter did wrap meanwhile
    EXPECT_GT(w.loop().pumps(), 0);
}

TEST(Waits, WaitSecondsSurvivesMidnight)
{
    FakeWorld w;
    // Half a second before midnight, so a 1.5 s wait ends about 1.0 s after it.
    w.clock().setSecondsSinceMidnight(86'399.5);
    const int64_t start = w.clock().monotonicMs();
    WaitSeconds(w.platform(), 1.5);
    EXPECT_GT(w.clock().monotonicMs() - start, 1500);
    EXPECT_LT(w.clock().secondsSinceMidnight(), 2.0);
}

TEST(Waits, WaitingPumpsEventsButSleepingBlocksTimers)
{
    FakeWorld w;
    Timer t(w.timers());
    int fired = 0;
    t.onTimer = [&] { ++fired; };
    t.setInterval(50);
    t.setEnabled(true);

    // Over 2 s, the 50 ms timer never fires, and exactly one 2000 ms sleep is recorded.
    SleepSeconds(w.platform(), 2);
    EXPECT_EQ(fired, 0);
    ASSERT_EQ(w.loop().sleeps().size(), 1u);
    EXPECT_EQ(w.loop().sleeps()[0], 2000);
    EXPECT_EQ(w.loop().paintsBeforeSleeps(), std::vector<int>{1}) << "the windows are painted first";

    bool posted = false;
    w.post([&] { posted = true; });
    WaitMs(w.platform(), 120);
    EXPECT_TRUE(posted);
    // 120 ms at a 50 ms interval allows at least two firings.
    EXPECT_GE(fired, 2);
}
