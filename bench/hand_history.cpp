// The cost of writing and reading one hand of the history file: a sheet of
// 40 lines in each of the three result lists, with 1 and with 200 hands
// already in the file. The settlement saves inside one tick of 50 ms.
#include "client/Client.h"
#include "fake/FakeWorld.h"
#include "play/Settlement.h"

#include <benchmark/benchmark.h>

namespace {

using namespace torvelle;

void fillSheet(Client& c)
{
    for (int j : {0, 1, 2, 4, 5, 6}) {
        auto& list = c.boards.Score.State(j);
        list.Clear();
        const int lines = j < 3 ? 40 : 1;
        for (int k = 0; k < lines; ++k)
            list.AddItem(QStringLiteral("胡牌小计：%1金币").arg(k * 37));
    }
}

void BM_SaveJuInfo(benchmark::State& state)
{
    fake::FakeWorld w;
    Client c(w.platform());
    fillSheet(c);
    const int hands = int(state.range(0));
    for (int n = 1; n < hands; ++n)
        play::SaveJuInfo(c, n);
    for (auto _ : state)
        play::SaveJuInfo(c, hands);
}
BENCHMARK(BM_SaveJuInfo)->Arg(1)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_LoadJuInfo(benchmark::State& state)
{
    fake::FakeWorld w;
    Client c(w.platform());
    fillSheet(c);
    const int hands = int(state.range(0));
    for (int n = 1; n <= hands; ++n)
        play::SaveJuInfo(c, n);
    for (auto _ : state)
        play::LoadJuInfo(c, hands);
}
BENCHMARK(BM_LoadJuInfo)->Arg(1)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
