/*
 * These tests drive FakeWorld, whose clock, timers, event loop, socket, hall and process doubles
 * stand in for the platform. advance moves the wrapping 32-bit tick, the seconds since midnight
 * and the monotonic milliseconds together, and fires timers by due time and then by arming order.
 * sleepMs only moves time, while pumpEvents runs posted events and overdue timers, possibly
 * re-entrantly. The socket, hall and process doubles record each call and raise events only when a
 * test tells them to.
 */
#include "fake/FakeWorld.h"

#include "support/TestPrinters.h"

#include <gtest/gtest.h>

using namespace torvelle;
using torvelle::fake::FakeWorld;

TEST(FakeWorld, ClocksMoveTogetherAndWrap)
{
    FakeWorld world;
    // The tick starts 0x100 below the 32-bit limit, so an advance of 0x200 wraps it to 0x100.
    // Seconds since midnight go from 86399.9 by 0.512 to 86400.412, which wraps to 0.412. The
    // monotonic count never wraps and ends at 0x200.
    world.clock().setTickMs(0xFFFFFF00u);
    world.clock().setSecondsSinceMidnight(86399.9);
    world.advance(0x200);
    EXPECT_EQ(world.clock().tickMs(), 0x100u);
    EXPECT_DOUBLE_EQ(world.clock().secondsSinceMidnight(), 0.412);
    EXPECT_EQ(world.clock().timeOfDay(), QTime(0, 0, 0, 412));
    EXPECT_EQ(world.clock().monotonicMs(), 0x200);
}

TEST(FakeWorld, TimersFireInTimeOrderThenArmingOrder)
{
    FakeWorld world;
    QStringList fired;
    Timer slow(world.timers(), "slow"), a(world.timers(), "a"), b(world.timers(), "b");
    for (Timer* t : {&slow, &a, &b})
        t->onTimer = [&, t] { fired << t->name() + "@" + QString::number(world.clock().monotonicMs()); };
    slow.setInterval(100);
    a.setInterval(50);
    b.setInterval(50);
    b.setEnabled(true);  // armed before a
    a.setEnabled(true);
    slow.setEnabled(true);
    // Each firing re-arms a timer from the moment it fired. So within 120 ms the 50 ms timers fire
    // at 50 and 100, and slow fires once at 100.
    world.advance(120);
    // At 100, slow (armed at 0) goes before b and a (armed again at 50).
    EXPECT_EQ(fired, QStringList({"b@50", "a@50", "slow@100", "b@100", "a@100"}));
    EXPECT_EQ(world.clock().monotonicMs(), 120);
}

TEST(FakeWorld, HandlerThatSwitchesItsTimerOffStopsIt)
{
    FakeWorld world;
    Timer once(world.timers());
    int count = 0;
    // Switching the timer off inside its own handler leaves exactly one firing over 500 ms.
    once.onTimer = [&] { ++count; once.setEnabled(false); };
    once.setInterval(50);
    once.setEnabled(true);
    world.advance(500);
    EXPECT_EQ(count, 1);

    // A tick that switches itself off while it runs and back on at its end
    // starts a new period from that moment.
    Timer tick(world.timers());
    QList<int64_t> at;
    tick.onTimer = [&] {
        tick.setEnabled(false);
        at << world.clock().monotonicMs();
        world.loop().sleepMs(30);
        tick.setEnabled(true);
    };
    tick.setInterval(50);
    tick.setEnabled(true);
    // The first advance left the clock at 500, so the tick is due at 550. Its handler sleeps 30 ms
    // and re-arms at 580, giving 630, then 660 plus 50 gives 710. The next firing would be at 790,
    // past the end at 750.
    world.advance(250);
    EXPECT_EQ(at, QList<int64_t>({550, 630, 710}));
}

TEST(FakeWorld, SleepFiresNothingPumpFiresTimersAndPostedEvents)
{
    FakeWorld world;
    Timer t(world.timers());
    int fired = 0;
    t.onTimer = [&] { ++fired; };
    t.setInterval(10);
    t.setEnabled(true);

    // Sleeping passes 25 ms without firing the 10 ms timer, even though it is due twice. The sleep
    // is logged in sleeps().
    world.loop().sleepMs(25);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(world.clock().monotonicMs(), 25);
    EXPECT_EQ(world.loop().sleeps(), std::vector<int>{25});

    // The overdue timer fires once on the next pump, then keeps its period.
    QStringList log;
    world.post([&] { log << "posted"; });
    // One pump runs the posted event and fires the overdue timer once, not twice. The clock moves
    // from 25 to 26.
    world.loop().pumpEvents();
    EXPECT_EQ(log, QStringList{"posted"});
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(world.clock().monotonicMs(), 26);
    // Ten more pumps give exactly one more firing, and pumps() counts all eleven calls.
    for (int i = 0; i < 10; ++i)
        world.loop().pumpEvents();
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(world.loop().pumps(), 11);
}

TEST(FakeWorld, WaitInsideAHandlerLetsPostedEventsReenter)
{
    FakeWorld world;
    QStringList log;
    auto handler = [&](const QString& who) {
        log << who + " in";
        if (who == "outer") {
            int64_t start = world.clock().monotonicMs();
            // The wait ends only because pumping advances the monotonic clock. Without that, the
            // loop would spin forever.
            while (world.clock().monotonicMs() - start < 5)
                world.loop().pumpEvents();
        }
        log << who + " out";
    };
    world.post([&] { handler("inner"); });
    handler("outer");
    // The posted inner handler runs to completion inside the outer handler's pumping.
    EXPECT_EQ(log, QStringList({"outer in", "inner in", "inner out", "outer out"}));
}

TEST(FakeWorld, SocketRecordsAndRaisesEvents)
{
    FakeWorld world;
    auto& socket = world.socket();
    QStringList events;
    socket.onConnect = [&] { events << "connect"; };
    socket.onDataArrival = [&](int total) { events << "data " + QString::number(total); };
    socket.onClose = [&] { events << "close"; };
    socket.onError = [&](int number, const QString&) { events << "error " + QString::number(number); };

    // connectTo only reaches Connecting. The connection is made when accept is called.
    socket.connectTo("10.0.0.1", 8000);
    EXPECT_EQ(socket.state(), Socket::Connecting);
    socket.accept();
    EXPECT_EQ(socket.state(), Socket::Connected);
    // Each delivery raises data arrival with the total number of buffered bytes, 2 and then 3.
    // getData drains the buffer, so the second call returns empty.
    socket.deliver("ab");
    socket.deliver("c");
    EXPECT_EQ(socket.getData(), QByteArray("abc"));
    EXPECT_EQ(socket.getData(), QByteArray());
    // Sends are recorded in sent() but raise no event.
    socket.sendData("x");
    socket.sendData("yz");
    socket.peerClose();
    // The error number for ConnectionReset is 10054.
    socket.fail(Socket::ConnectionReset);
    EXPECT_EQ(events, QStringList({"connect", "data 2", "data 3", "close", "error 10054"}));
    EXPECT_EQ(socket.sent(), QList<QByteArray>({"x", "yz"}));
    EXPECT_EQ(socket.connects().size(), 1);
}

TEST(FakeWorld, HallRecordsDeliveredAndLostMessages)
{
    FakeWorld world;
    auto& hall = world.hall();
    hall.setPresent(QString::fromUtf8("Vemba山庄"));
    hall.setSendResult(5);
    // findWindow matches only the title set as present. The empty title and other titles fail.
    EXPECT_TRUE(hall.findWindow(QString::fromUtf8("Vemba山庄")));
    EXPECT_FALSE(hall.findWindow(""));
    EXPECT_FALSE(hall.findWindow("other"));

    hall.postMessage(QString::fromUtf8("Vemba山庄"), 0x16, 0, 0);
    // Messages to a missing window are kept in outgoing() with delivered false. A send to one
    // returns 0 instead of the configured result of 5.
    hall.postMessage("", 0x303, 0, 0);
    EXPECT_EQ(hall.sendMessage(QString::fromUtf8("Vemba山庄"), 0x112, 0xF120, 0), 5);
    EXPECT_EQ(hall.sendMessage("", 0x112, 0xF020, 0), 0);
    EXPECT_EQ(hall.deliveredMessages(), QList<uint32_t>({0x16, 0x112}));
    ASSERT_EQ(hall.outgoing().size(), 4);
    EXPECT_FALSE(hall.outgoing()[1].delivered);
    // All four calls are kept in order. The send to the present window carries the Sent flag.
    EXPECT_EQ(hall.outgoing()[2].flags, HallMessage::Sent);

    hall.onMessage = [](uint32_t msg, uint32_t, int32_t) { return int32_t(msg + 1); };
    // receive hands the message to onMessage and returns the handler's result.
    EXPECT_EQ(hall.receive(0x465), 0x466);
}

TEST(FakeWorld, ProcessEndThrowsPastStdExceptionHandlers)
{
    FakeWorld world;
    auto run = [&] {
        try {
            world.platform().process.end();
        } catch (const std::exception&) {
        }
    };
    // ProgramEnded escapes a catch of std::exception, so it cannot derive from std::exception.
    // Code that ends the process cannot swallow the end by accident.
    EXPECT_THROW(run(), fake::ProgramEnded);
    EXPECT_TRUE(world.process().ended());
    // writeFile creates the file under the process directory. appFile resolves the same relative
    // name to the same path.
    QString path = world.process().writeFile("\\plugin\\tools\\x.txt", "1");
    EXPECT_EQ(appFile(world.process(), "\\plugin\\tools\\x.txt"), path);
    EXPECT_TRUE(QFile::exists(path));
}
