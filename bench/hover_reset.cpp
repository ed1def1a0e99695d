// The table-wide hover reset runs on every pointer move over the table: its
// cost on an idle dealt table (nothing hovered) and with every hover mark
// set (every button back to its normal picture).
#include "client/Client.h"
#include "fake/FakeWorld.h"
#include "input/HoverReset.h"
#include "play/HandReset.h"
#include "play/TableLayout.h"
#include "view/Pictures.h"
#include "view/TableControls.h"

#include <benchmark/benchmark.h>

namespace {

using namespace torvelle;

struct DealtTable {
    fake::FakeWorld w;
    Client c{w.platform()};
    DealtTable()
    {
        view::InitResIds(c.view.Ids, 1.0);
        view::InitSeatControls(c);
        view::InitTableControls(c);
        play::ClearHand(c);
        play::InitDesk(c);
        play::ResetGameData(c);
        auto& me = c.table.Players[0];
        me.HandStart = 4;
        me.sum = 13;
        for (int k = 0; k < 13; ++k)
            me.Hand[std::size_t(4 + k)] = {SlotConcealed, 0x11, static_cast<int16_t>(k)};
        c.view.AnNiuOn[2] = True;
    }
    // Every mark a hover may leave set.
    void hoverAll()
    {
        auto& f = c.view.MainForm;
        for (ui::Image* b : {&f.ImgOpenMatchBtn, &f.ImgJadeExch, &f.ImgJadeTask, &f.bt_prizesort})
            b->Tag = QStringLiteral("1");
        for (int i : {0, 1})
            if (f.ImgCloseList.exists(i))
                f.ImgCloseList(i).Tag = QStringLiteral("1");
        c.view.AnNiuHover.fill(True);
        c.view.BankHover = True;
    }
};

void BM_HoverResetIdle(benchmark::State& state)
{
    DealtTable t;
    view::Pic1_MouseMove(t.c, 1, 1);
    for (auto _ : state)
        view::Pic1_MouseMove(t.c, 500, 300);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HoverResetIdle);

void BM_HoverResetAllMarks(benchmark::State& state)
{
    DealtTable t;
    for (auto _ : state) {
        t.hoverAll();
        view::Pic1_MouseMove(t.c, 500, 300);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HoverResetAllMarks);

} // namespace
