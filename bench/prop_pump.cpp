// The props' costs: a table tick that pumps 100 outputs from the shipped
// prop plug-in library (a chat line and a timed text for each of 50 server
// notices), and a prize list message filed and drawn on a full list.
#include "app/Tick.h"
#include "client/Client.h"
#include "fake/FakeProcess.h"
#include "fake/FakeWorld.h"
#include "match/MatchMessages.h"
#include "qt/QtPropPluginHost.h"
#include "rewards/PrizeList.h"
#include "wire/PropFrames.h"
#include "wire/ServerMessages.h"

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

rewards::PrizeWinner prizeWinner(int key)
{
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
    return r;
}

// A prize list message of four known winners (all the frame holds with two
// items each) received while the panel is open on a full list: nine
// winners, three of them big prizes.
void BM_PrizeListMessageWithFullList(benchmark::State& state)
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
    std::vector<rewards::PrizeWinner> full;
    for (int key = 1; key <= 12; ++key)
        full.push_back(prizeWinner(key));
    rewards::FilePrizeWinners(c, false, full);
    wire::PrizeWinners message;
    message.news = true;
    for (int key = 12; key >= 9; --key) {
        const rewards::PrizeWinner r = prizeWinner(key);
        message.records.push_back({r.WinKey, r.WinnerName, r.WinTime, r.WinText, r.WinShort, r.WinLong,
                                   {3, 3}, {key, 2 * key}, r.WinKind});
    }
    const MsgFrame frame = wire::EncodePrizeWinners(message);
    c.view.MainForm.Pic_prizesort.Visible = true;
    for (auto _ : state)
        match::MsgDecode_Match(c, frame);
    if (c.view.MainForm.Pic_prizesort.drawnTexts().size() != 9 * 6)
        state.SkipWithError("the list was not drawn whole");
}
BENCHMARK(BM_PrizeListMessageWithFullList);

} // namespace
