// The match clock on every 50 ms tick: a whole pass (255 matches, 510 list
// rows, the list panel open) and the idle tick between two passes.
#include "client/Client.h"
#include "fake/FakeWorld.h"
#include "match/MatchClock.h"
#include "match/MatchLayout.h"
#include "match/MatchList.h"
#include "view/Pictures.h"
#include "view/TableControls.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace torvelle;

// The labels measure their captions: fonts need the application object.
void needGuiApplication()
{
    // The statics keep argc and argv alive for as long as the application object, which holds on
    // to them.
    static int argc = 1;
    static char name[] = "torvelle_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        static QGuiApplication app(argc, argv);
}

struct MatchTable {
    // As the first member, this is initialised before the world and the client, so the application
    // exists when they are built.
    bool gui = (needGuiApplication(), true);
    fake::FakeWorld w;
    Client c{w.platform()};
    MatchTable()
    {
        view::InitResIds(c.view.Ids, 1.0);
        view::InitSeatControls(c);
        view::InitTableControls(c);
        match::InitMatchUI(c);
        auto& m = c.match;
        constexpr int Matches = 255;
        // Both lists are sized Matches + 1 and filled from index 1, which leaves slot 0 unused.
        m.AllMatch.resize(Matches + 1);
        m.CurMatch.resize(Matches + 1);
        for (int i = 1; i <= Matches; ++i) {
            m.AllMatch[std::size_t(i)].MId = i;
            m.AllMatch[std::size_t(i)].MName = QStringLiteral("赛%1").arg(i);
            auto& e = m.CurMatch[std::size_t(i)];
            e.CId = i;
            e.DefIndex = int16_t(i);
            // The minute is i % 60; for example, match 75 starts at 22:15:00.
            e.StratTime = QStringLiteral("22:%1:00").arg(i % 60, 2, 10, QLatin1Char('0'));
            e.Duration = 1800;
            e.CSigned = i % 2;
            e.LStratTime = QStringLiteral("20:00:00");
            e.CLastFlg = -1;
        }
        m.AllMatchNum = m.CurMatchNum = Matches;
        match::BuildShowList(c);
        int16_t page = 1;
        match::InitCurMatchShow(c, page);
        m.MatchUIReady = True;
        m.ServerTime = 1700000000;
        // Every tick stamp starts at 1, the measurement clock's origin, so the first pass is timed
        // from there.
        m.ServerTimeSyncTick = m.ServerTimeTick = TickStamp(1);
        m.TimeReqTick = TickStamp(1);   // no time request in the measurement
        c.conn.HandRunning = True;
        c.view.MainForm.Pic_matchDetail.Visible = true;
    }
};

void BM_MatchClockPass(benchmark::State& state)
{
    MatchTable t;
    uint32_t now = 1;
    for (auto _ : state) {
        // Each timed call moves the clock a full 1000 ms on: 1001, 2001, and so on. Every call
        // therefore meets a new second and runs the whole pass.
        now += 1000;
        t.w.clock().setTickMs(now);
        match::MatchTimerTick(t.c);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MatchClockPass);

void BM_MatchClockIdleTick(benchmark::State& state)
{
    MatchTable t;
    // The first call at 1001 runs a pass outside the timing. The clock is then held at 1051, 50 ms
    // later, and never moves, so each timed call is the idle tick.
    t.w.clock().setTickMs(1001);
    match::MatchTimerTick(t.c);
    t.w.clock().setTickMs(1051);
    for (auto _ : state)
        match::MatchTimerTick(t.c);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MatchClockIdleTick);

} // namespace
