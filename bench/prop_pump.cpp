// The props' costs: a table tick that pumps 100 outputs from the shipped
// prop plug-in library (a chat line and a timed text for each of 50 server
// notices), and filing and drawing a full prize winners list.
#include "app/Tick.h"
#include "client/Client.h"
#include "fake/FakeProcess.h"
#include "fake/FakeWorld.h"
#include "qt/QtPropPluginHost.h"
#include "rewards/PrizeList.h"
#include "wire/PropFrames.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

using namespace torvelle;

// The shipped library, loaded as the client loads it (probe first). It is
// copied into the program folder once: the loaded library must not be
// rewritten when the benchmark runs again.
std::unique_ptr<PropPlugin> loadShippedPlugin()
{
    static fake::FakeProcess process;
    static const bool installed = [] {
        QFile library(QStringLiteral(TORVELLE_PROP_DLL));
        if (!library.open(QIODevice::ReadOnly))
            return false;
        process.writeFile(QStringLiteral("plugin/tools/PropDll.so"), library.readAll());
        return true;
    }();
    if (!installed)
        return nullptr;
    QtPropPluginHost host(process, QStringLiteral(TORVELLE_PROP_PROBE));
    return host.create();
}

void BM_PropPumpTickOf100Outputs(benchmark::State& state)
{
    fake::FakeWorld w;
    Client c{w.platform()};
    std::unique_ptr<PropPlugin> plugin = loadShippedPlugin();
    if (!plugin) {
        state.SkipWithError("the shipped prop plug-in did not load");
        return;
    }
    PropPlugin& prop = *plugin;
    c.rewards.PropObj = std::move(plugin);
    c.rewards.PropState = 1;
    c.play.PropStarted = True;
    wire::prop::PropNotice n;
    n.text = QStringLiteral("alice 送给 bob 一朵鲜花");
    const MsgFrame notice = wire::prop::EncodePropNotice(n);
    PropFrameBytes bytes{};
    std::copy(notice.bytes.begin(), notice.bytes.end(), bytes.begin());
    for (auto _ : state) {
        state.PauseTiming();
        c.chat.Talk->Text1.Clear();
        for (int i = 0; i < 50; ++i) {
            PropFrameBytes copy = bytes;
            prop.Rec_MSG(copy);
        }
        state.ResumeTiming();
        app::TimerBong_Timer(c);
    }
    if (prop.CheckSendBuff() != 0)
        state.SkipWithError("outputs left after the tick");
}
BENCHMARK(BM_PropPumpTickOf100Outputs);

// Nine winners and three big prizes with two known items each, received
// while the panel is open: filed (all known) and drawn.
void BM_PrizeListFileAndDraw(benchmark::State& state)
{
    fake::FakeWorld w;
    Client c{w.platform()};
    rewards::InitPrizeList(c);
    rewards::GoodsItem smokes;
    smokes.id = 3;
    smokes.na = QStringLiteral("香烟");
    smokes.un = QStringLiteral("根");
    c.rewards.Goods.AllGoods.push_back(smokes);
    c.rewards.Goods.AllGoodsNum = 1;
    std::vector<rewards::PrizeWinner> records;
    for (int key = 1; key <= 12; ++key) {
        rewards::PrizeWinner r;
        r.WinKey = key;
        r.WinKind = key <= 3 ? uint8_t(key) : rewards::OrdinaryWin;
        r.WinnerName = QStringLiteral("玩家%1").arg(key);
        r.WinText = QStringLiteral("大奖%1").arg(key);
        r.WinTime = 1717243200 + key;
        r.WinLong = 1000 * key;
        r.WinShort = int16_t(key);
        r.WinItemCount = 2;
        r.WinItemIds = {0, 3, 3};
        r.WinItemCounts = {0, key, 2 * key};
        records.push_back(r);
    }
    rewards::FilePrizeWinners(c, false, records);
    c.view.MainForm.Pic_prizesort.Visible = true;
    for (auto _ : state)
        rewards::FilePrizeWinners(c, true, records);
    if (c.view.MainForm.Pic_prizesort.drawnTexts().size() != 9 * 6)
        state.SkipWithError("the list was not drawn whole");
}
BENCHMARK(BM_PrizeListFileAndDraw);

} // namespace
