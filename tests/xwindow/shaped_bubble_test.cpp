// A speech bubble's window on a real X server: it is cut to its outline, so
// the table under its cut-away corner stays on the screen, and it floats
// above the table window.
#include "support/TestOutput.h"
#include "ui/Form.h"
#include "widgets/Desktop.h"
#include "xwindow/XServer.h"

#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

namespace torvelle::testing {
namespace {

const QString g_noXServer = test::chooseX11Platform();

quint32 rootWindow()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? xcb_setup_roots_iterator(xcb_get_setup(x11->connection())).data->root : 0;
}

ui::Picture solid(QSize size, QColor color)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(color);
    return {0, {}, img};
}

TEST(ShapedBubble, TheTableShowsThroughTheCutAwayCorner)
{
    // The platform is chosen once for the whole program, before the
    // application is made.
    TORVELLE_NEED_REAL_WINDOW(g_noXServer);
    widgets::Desktop desktop;
    ui::Form table(QStringLiteral("MainForm"));
    table.Move(0, 0, 200 * 15, 120 * 15);
    table.Picture = solid({200, 120}, QColor(0, 128, 0));
    table.Visible = true;
    ui::Form bubble(QStringLiteral("frmSpeakBox"));
    bubble.Move(20 * 15, 20 * 15, 60 * 15, 40 * 15);
    bubble.Picture = solid({60, 40}, QColor(255, 0, 0));
    bubble.Shape = QRegion(0, 0, 60, 40) - QRegion(0, 0, 10, 10);
    bubble.TopMost = true;
    bubble.Visible = true;
    desktop.paintNow();

    const quint32 root = rootWindow();
    ASSERT_NE(root, 0u);
    QImage screen;
    QString error;
    const auto shows = [&] {
        desktop.paintNow();
        screen = test::grabXWindow(root, &error);
        return !screen.isNull() && screen.pixel(50, 45) == qRgb(255, 0, 0) && screen.pixel(25, 25) == qRgb(0, 128, 0);
    };
    EXPECT_TRUE(QTest::qWaitFor(shows, 10000)) << error.toStdString();
    if (!screen.isNull())
        screen.copy(0, 0, 200, 120).save(test::outputDir() + QStringLiteral("/shaped-bubble.png"));
}

} // namespace
} // namespace torvelle::testing
