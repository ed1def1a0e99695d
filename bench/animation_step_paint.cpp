// One step of the jade animation on the table window at 1024 x 768, with
// the generated pictures: the step (the next cell drawn on the control's
// surface) and the window's repaint of the part it changed, beside a
// repaint of the whole window as a yardstick.
#include "client/Client.h"
#include "fake/FakeWorld.h"
#include "platform/FilePictureStore.h"
#include "props/TablePanels.h"
#include "rewards/JadeBanner.h"
#include "view/Pictures.h"
#include "view/TableControls.h"
#include "widgets/Paint.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

using namespace torvelle;

// Text needs a GUI application; the benchmark main makes none.
void needGui()
{
    static int argc = 1;
    static char name[] = "torvelle_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

// The table window laid out at 1024 x 768 and shown, the jade banner up.
struct JadeOnTable {
    fake::FakeWorld w;
    FilePictureStore pictures{QStringLiteral(TORVELLE_PICTURES_DIR)};
    Platform platform{w.clock(), w.timers(), w.loop(), w.random(), w.socket(), w.boxes(), w.process(),
                      w.screen(), w.sound(), pictures, w.browser(), w.http(), w.plugins(), w.hall()};
    Client c{platform};
    view::MainForm& f = c.view.MainForm;
    QImage screen{1024, 768, QImage::Format_ARGB32_Premultiplied};

    JadeOnTable()
    {
        view::InitResIds(c.view.Ids, 1.0);
        view::InitSeatControls(c);
        rewards::InitPrizeChipUI(c);
        view::InitTableControls(c);
        f.Pic1.Move(0, 0, 1024 * 15, 768 * 15);
        f.Width = f.Pic1.Width;
        f.Height = f.Pic1.Height;
        rewards::InitJadeTask(c);
        f.Visible = true;
        c.rewards.JadeAmount = QStringLiteral("20");
        rewards::ShowJadeGain(c);
        QPainter p(&screen);
        widgets::paintForm(p, f);
        f.takeDirty();
    }
    // The next cell of the jade: its period passes.
    void step() { w.advance(f.APNG_Jadefinish.timer()->interval()); }
};

void BM_JadeStepPaint(benchmark::State& state)
{
    needGui();
    JadeOnTable t;
    for (auto _ : state) {
        t.step();
        const QRegion changed = t.f.dirtyRegion();
        t.f.takeDirty();
        QPainter p(&t.screen);
        widgets::paintForm(p, t.f, changed);
    }
    state.counters["pixels"] = double(t.f.APNG_Jadefinish.windowArea().width())
                               * t.f.APNG_Jadefinish.windowArea().height();
}
BENCHMARK(BM_JadeStepPaint)->Unit(benchmark::kMicrosecond);

void BM_JadeStepWholeWindowPaint(benchmark::State& state)
{
    needGui();
    JadeOnTable t;
    for (auto _ : state) {
        t.step();
        t.f.takeDirty();
        QPainter p(&t.screen);
        widgets::paintForm(p, t.f);
    }
    state.counters["pixels"] = 1024.0 * 768;
}
BENCHMARK(BM_JadeStepWholeWindowPaint)->Unit(benchmark::kMicrosecond);

} // namespace
