// The opening zoom of a match panel in the real window on the real clock:
// it takes its ten steps of at least 20 ms, the 50 ms timers keep running
// meanwhile, and a grab taken from an event in the middle shows the panel
// part-grown.
#include "table_fixture.h"

#include "match/PanelZoom.h"
#include "qt/QtClock.h"
#include "qt/QtEventLoop.h"
#include "qt/QtTimerHost.h"
#include "support/TestOutput.h"
#include "ui/Input.h"
#include "widgets/Desktop.h"
#include "widgets/FormView.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

// The test world, but with the program's own clock, timers and event pump.
struct RealTimeTable {
    RealTimeTable()
    {
        test::loadGeneratedPictures(w.pictures());
        view::InitResIds(c.view.Ids, 1.0);
        view::InitSeatControls(c);
        view::InitTableControls(c);
        auto& f = c.view.MainForm;
        f.Pic1.Move(0, 0, 1024 * 15, 768 * 15);
        f.Width = f.Pic1.Width;
        f.Height = f.Pic1.Height;
    }
    fake::FakeWorld w;
    QtClock clock;
    QtTimerHost timers;
    QtEventLoop loop;
    Platform platform{clock, timers, loop, w.random(), w.socket(), w.boxes(), w.process(), w.screen(),
                      w.sound(), w.pictures(), w.browser(), w.http(), w.plugins(), w.hall()};
    Client c{platform};
};

TEST(PanelZoomWindow, TakesItsTimeWhileTicksRunAndEachStepShows)
{
    RealTimeTable t;
    auto& f = t.c.view.MainForm;
    auto& panel = f.Pic_sortDetail;
    panel.BackColor = ui::vbRgb(255, 0, 255);
    panel.Picture = ui::Picture{};
    widgets::Desktop desktop;
    f.Show();
    desktop.syncViews();
    widgets::FormView* view = desktop.viewOf(f);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));

    int ticks = 0;
    Timer tick(t.timers, QStringLiteral("tick"));
    tick.onTimer = [&ticks] { ++ticks; };
    tick.setInterval(50);
    tick.setEnabled(true);

    QImage midway;
    QRectF shownThen;
    QTimer::singleShot(110, [&] {
        shownThen = QRectF(panel.Left, panel.Top, panel.Width, panel.Height);
        midway = view->grab().toImage();
    });
    QElapsedTimer took;
    took.start();
    match::ZoomOpenPanel(t.c, panel, 620, 400, 202, 184, 3, 256);
    const qint64 ms = took.elapsed();
    EXPECT_GE(ms, 200);
    EXPECT_LT(ms, 1000);
    EXPECT_GE(ticks, 2);
    EXPECT_EQ(QRectF(panel.Left, panel.Top, panel.Width, panel.Height), QRectF(202, 184, 620, 400));

    ASSERT_FALSE(midway.isNull());
    ASSERT_GT(shownThen.width(), 62);
    ASSERT_LT(shownThen.width(), 620);
    const QColor magenta(255, 0, 255);
    EXPECT_EQ(midway.pixelColor(shownThen.center().toPoint()), magenta);
    EXPECT_NE(midway.pixelColor(QPoint(202 + 610, 184 + 390)), magenta);   // not yet grown there
    midway.save(QDir(test::outputDir()).filePath(QStringLiteral("panel-zoom-midway.png")));
}

} // namespace
} // namespace torvelle::testing
