// Timers on the Qt event loop, switched from their own handlers.
#include "qt/QtTimerHost.h"

#include "support/TestPrinters.h"

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

using namespace torvelle;

TEST(QtTimerHost, AHandlerSwitchesItsTimerOffAndOnAgainOrOffForGood)
{
    QtTimerHost host;
    Timer tick(host), watch(host);
    int ticks = 0;
    tick.onTimer = [&] {
        tick.setEnabled(false);   // as the program's tick keeps out re-entrance
        if (++ticks < 3)
            tick.setEnabled(true);
    };
    tick.setInterval(5);
    tick.setEnabled(true);
    QTRY_COMPARE_WITH_TIMEOUT(ticks, 3, 20000);

    // Ten of its periods later the switched-off timer has not fired again.
    bool watched = false;
    watch.onTimer = [&] {
        watched = true;
        watch.setEnabled(false);
    };
    watch.setInterval(50);
    watch.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(watched, 20000);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(tick.enabled());
}

TEST(QtTimerHost, ATimerDestroyedByItsOwnHandlerIsLetGo)
{
    QtTimerHost host;
    auto timer = std::make_unique<Timer>(host);
    int fired = 0;
    timer->onTimer = [&] {
        ++fired;
        timer->setEnabled(false);
        timer.reset();
    };
    timer->setInterval(5);
    timer->setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(timer == nullptr, 20000);
    EXPECT_EQ(fired, 1);
}

// A suspended timer keeps its settings and fires not at all; resumed with a
// short first period it runs with that one, then with its whole interval.
TEST(QtTimerHost, ASuspendedTimerWaitsAndResumesInItsPhase)
{
    QtTimerHost host;
    Timer step(host), watch(host);
    int fired = 0;
    step.onTimer = [&] { ++fired; };
    step.setInterval(20);
    step.suspend();
    step.setEnabled(true);
    EXPECT_EQ(host.armedMs(step), -1);
    bool watched = false;
    watch.onTimer = [&] {
        watched = true;
        watch.setEnabled(false);
    };
    watch.setInterval(200);
    watch.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(watched, 20000);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(step.running());

    step.setInterval(1000);
    step.resume(5);
    EXPECT_EQ(host.armedMs(step), 5) << "the short first period";
    QTRY_COMPARE_WITH_TIMEOUT(fired, 1, 20000);
    EXPECT_EQ(host.armedMs(step), 1000) << "then the whole interval";
    step.setEnabled(false);
    EXPECT_EQ(host.armedMs(step), -1);
}
