#pragma once
// A client started as the hall starts it, in the test world but with its
// windows on the X server: the table window as a player sees it, and the
// means to click it, wait until the screen shows a window and read it back.
#include "app/ClientWiring.h"
#include "app/StartUp.h"
#include "connection/Receiver.h"
#include "dispatch/Dispatcher.h"
#include "qt/QtEventLoop.h"
#include "qt/QtHttpDownload.h"
#include "support/TestOutput.h"
#include "ui/Input.h"
#include "view/table_fixture.h"
#include "widgets/Desktop.h"
#include "xwindow/XServer.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace torvelle::testing {

// The program's waits on the real window system, measured on the test
// world's clock: a pump runs the window system's events and the world's, and
// moves the clock on; a blocking sleep only moves the clock.
class RealWindowLoop : public EventLoop {
public:
    explicit RealWindowLoop(fake::FakeEventLoop& world) : world_(world) {}
    void sleepMs(int ms) override { world_.sleepMs(ms); }
    void paintWindows() override { real_.paintWindows(); }
    void pumpEvents() override
    {
        real_.pumpEvents();
        world_.pumpEvents();
    }

private:
    fake::FakeEventLoop& world_;
    QtEventLoop real_;
};

// Chosen before the shared test main makes the application.
inline const QString g_noXServer = test::chooseX11Platform();

class RealTable : public ::testing::Test {
protected:
    // webOnLoopback: the client fetches with the program's own downloader
    // (from servers the test runs on loopback), not the test world's.
    explicit RealTable(bool webOnLoopback = false)
        : ownHttp_(webOnLoopback ? std::make_unique<QtHttpDownload>() : nullptr)
    {
    }

    // Starts the client with its table window on the X server; skips the
    // test without one.
    void SetUp() override
    {
        TORVELLE_NEED_REAL_WINDOW(g_noXServer);
        const QSize screen = screenSize();
        w.screen().setSize(screen.width(), screen.height());
        w.hall().setPresent(QStringLiteral("Vemba山庄"));
        writeCatalogue();
        w.process().setCommandLine(QStringLiteral("alice$pw$127.0.0.1$8000$Room$0$$0$$$0$$$1$0$3$") + hallDir.path()
                                   + QLatin1Char('$') + watchedUserId());
        connection::WireClient(c);
        connection::Form_Load(c);
        w.socket().accept();
        w.socket().clearSent();
        seat();
        table = shown(c.view.MainForm);
        ASSERT_NE(table, nullptr) << "the table window shows";
    }

    // The screen the client is told it has: the X server's, unless a test
    // plays on a smaller one in its top-left corner.
    virtual QSize screenSize() const { return QGuiApplication::primaryScreen()->size(); }
    // A watcher's command line ends with the watched player's user id.
    virtual QString watchedUserId() const { return {}; }

    // The player at bit 2 between bob (bit 1) and carol (bit 4).
    void seat()
    {
        auto& p = c.table.Players;
        const char* names[] = {"alice", "bob", "carol"};
        const uint8_t bits[] = {2, 1, 4};
        for (std::size_t i = 0; i < 3; ++i) {
            p[i].Name = QString::fromLatin1(names[i]);
            p[i].SeatBit = bits[i];
            c.dispatch.Users[i].NickName = p[i].Name;
        }
    }

    // The form's window once the X server shows the form as its model
    // paints it (its pixels in shot); nullptr when it never does.
    widgets::FormView* shown(ui::Form& form)
    {
        desktop.paintNow();
        widgets::FormView* view = desktop.viewOf(form);
        if (!view || !QTest::qWaitForWindowExposed(view))
            return nullptr;
        const QImage model = widgets::grab(form).convertToFormat(QImage::Format_RGB32);
        const bool same = QTest::qWaitFor([&] {
            desktop.paintNow();
            shot = onScreen(view);
            return shot == model;
        });
        return same ? view : nullptr;
    }

    // A press and release of the left button on the middle of a control.
    void click(widgets::FormView* view, const ui::Control& control)
    {
        const double upp = control.parent().unitsPerPixel();
        const QPointF middle = ui::pixelOrigin(control) + QPointF(control.Width / upp, control.Height / upp) / 2;
        QTest::mouseClick(view, Qt::LeftButton, {}, middle.toPoint());
        desktop.paintNow();
    }

    // A frame from the server, through the receiver and the dispatcher.
    void receive(const MsgFrame& f)
    {
        for (uint8_t b : f.bytes)
            c.conn.RecvRing.putByte(b);
        if (const auto frame = connection::RecvFrame(c))
            dispatch::MsgDecode(c, *frame);
    }

    // The pixels of a window as the X server holds them.
    static QImage onScreen(widgets::FormView* view)
    {
        QString error;
        const QImage pixels = test::grabXWindow(quint32(view->winId()), &error);
        return error.isEmpty() ? pixels.convertToFormat(QImage::Format_RGB32) : QImage();
    }

    // The whole screen, for a person to look at.
    static void saveScreen(const QString& name)
    {
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        EXPECT_TRUE(screen.save(test::outputDir() + QLatin1Char('/') + name)) << name.toStdString();
    }

    QTemporaryDir hallDir;
    fake::FakeWorld w;
    // The pictures are in the store before the windows are made, as the
    // program finds them beside it.
    const bool picturesLoaded = (test::loadGeneratedPictures(w.pictures()), true);
    RealWindowLoop loop{w.loop()};
    std::unique_ptr<QtHttpDownload> ownHttp_;
    Platform platform{w.clock(), w.timers(), loop, w.random(), w.socket(), w.boxes(), w.process(),
                      w.screen(), w.sound(), w.pictures(), w.browser(),
                      ownHttp_ ? static_cast<HttpDownload&>(*ownHttp_) : w.http(), w.plugins(), w.hall()};
    widgets::Desktop desktop;
    Client c{platform};
    widgets::FormView* table = nullptr;
    QImage shot;   // the last window read back from the X server

private:
    // The goods catalogue the start-up reads from the hall's folder.
    void writeCatalogue()
    {
        QDir().mkpath(hallDir.path() + QStringLiteral("/site3"));
        QFile f(hallDir.path() + QStringLiteral("/site3/iteminfo.xml"));
        if (f.open(QIODevice::WriteOnly))
            f.write("<root><download res=\" http://pics.example/ \"/>"
                    "<item n=\"1\"><i1 id=\"7\" na=\"x\" des=\"d\" un=\"u\" sid1=\"yan\" qlt=\"1\" "
                    "exchange=\"0\" price3=\"10\"/></item></root>");
    }
};

// The pixels of a window shot inside a rectangle whose channels each lie
// less than tolerance from a colour's.
inline int pixelsNear(const QImage& shot, const QRect& area, const QColor& want, int tolerance)
{
    const QRect r = area & shot.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor got = shot.pixelColor(x, y);
            n += std::abs(got.red() - want.red()) < tolerance && std::abs(got.green() - want.green()) < tolerance
                 && std::abs(got.blue() - want.blue()) < tolerance;
        }
    return n;
}

// A control's part of a window's pixels shows something: not one colour.
inline bool showsSomething(const QImage& window, const ui::Control& control)
{
    const double upp = control.parent().unitsPerPixel();
    const QRect r = QRectF(ui::pixelOrigin(control), QSizeF(control.Width / upp, control.Height / upp)).toRect();
    const QImage part = window.copy(r);
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            if (part.pixel(x, y) != part.pixel(0, 0))
                return true;
    return false;
}

// The full screen and the small one, for the suites that run at both, and
// a test's name for each.
inline const auto kBothScreens = ::testing::Values(QSize(1024, 768), QSize(800, 600));
inline std::string ScreenName(const ::testing::TestParamInfo<QSize>& p)
{
    return std::to_string(p.param.width()) + "x" + std::to_string(p.param.height());
}

} // namespace torvelle::testing
