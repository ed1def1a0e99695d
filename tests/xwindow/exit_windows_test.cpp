// The quit confirmation and the table-ended notice in real windows on an X
// server: where they stand, what they show and what their buttons do.
#include "app/ClientWiring.h"
#include "connection/Receiver.h"
#include "dispatch/Dispatcher.h"
#include "play/Countdowns.h"
#include "play/HandReset.h"
#include "play/TableLayout.h"
#include "qt/QtEventLoop.h"
#include "support/TestOutput.h"
#include "ui/Input.h"
#include "view/table_fixture.h"
#include "widgets/Desktop.h"
#include "wire/ServerMessages.h"
#include "xwindow/XServer.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace torvelle::testing {
namespace {

// Chosen before the shared test main makes the application.
const QString g_noXServer = test::chooseX11Platform();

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

constexpr int ExitButton = 8;

class ExitWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const QString why = test::whyNoRealWindow(g_noXServer); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        const QSize screen = QGuiApplication::primaryScreen()->size();
        w.screen().setSize(screen.width(), screen.height());
        test::loadGeneratedPictures(w.pictures());
        w.hall().setPresent(QStringLiteral("Vemba山庄"));
        connection::WireClient(c);
        view::InitResIds(c.view.Ids, 1.0);
        view::InitSeatControls(c);
        view::InitTableControls(c);
        seat();
        // The table window where the player moved it, away from the corner.
        c.view.MainForm.Move(60 * 15, 40 * 15);
        c.view.MainForm.Show();
        table = shown(c.view.MainForm);
        ASSERT_NE(table, nullptr);
        w.socket().setState(Socket::Connected);
    }

    void seat()
    {
        auto& p = c.table.Players;
        p[0].Name = "alice"; p[0].SeatBit = 2;
        p[1].Name = "bob";   p[1].SeatBit = 1;
        p[2].Name = "carol"; p[2].SeatBit = 4;
        play::ClearHand(c);
        play::InitDesk(c);
        play::ResetGameData(c);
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
    void saveScreen(const QString& name)
    {
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        EXPECT_TRUE(screen.save(test::outputDir() + QLatin1Char('/') + name)) << name.toStdString();
    }

    // The dialog stands centred over the table window, inside the screen.
    void expectCentredOverTable(widgets::FormView* dialog)
    {
        const QRect t = table->frameGeometry(), d = dialog->frameGeometry();
        EXPECT_LE(std::abs(d.center().x() - t.center().x()), 1) << "dialog " << d.x() << "," << d.y();
        EXPECT_LE(std::abs(d.center().y() - t.center().y()), 1) << "dialog " << d.x() << "," << d.y();
        EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(d));
    }

    fake::FakeWorld w;
    RealWindowLoop loop{w.loop()};
    Platform platform{w.clock(), w.timers(), loop, w.random(), w.socket(), w.boxes(), w.process(),
                      w.screen(), w.sound(), w.pictures(), w.browser(), w.http(), w.plugins(), w.hall()};
    widgets::Desktop desktop;
    Client c{platform};
    widgets::FormView* table = nullptr;
    QImage shot;   // the last window read back from the X server
};

// A control's part of a window's pixels shows something: not one colour.
bool showsSomething(const QImage& window, const ui::Control& control)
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

TEST_F(ExitWindows, TheQuitConfirmationShowsItsQuestionAndButtonsOverTheTable)
{
    enum Moment { InHand, SeatChange, BetweenHands, StartAnimation };
    const struct Case {
        Moment moment;
        const char* shot;
        bool label1, label2, label3, panel;
    } cases[] = {
        {InHand, "exit-window.png", true, true, false, true},
        {BetweenHands, nullptr, true, false, false, true},
        {StartAnimation, nullptr, false, false, true, true},
        {SeatChange, "exit-window-shuffle.png", true, false, false, false},   // last: it stays
    };
    const auto& d = c.frmExit;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.moment);
        c.conn.InGame = k.moment == InHand || k.moment == StartAnimation ? True : False;
        c.view.AniOn = k.moment == StartAnimation ? True : False;
        if (k.moment == SeatChange)
            play::StartShuffle(c);
        click(table, c.view.MainForm.AnNiu(ExitButton));
        widgets::FormView* dialog = shown(c.frmExit);
        ASSERT_NE(dialog, nullptr) << "the screen shows the window";
        expectCentredOverTable(dialog);
        ASSERT_EQ(shot.size(), QSize(320, 182));
        EXPECT_EQ(d.Label1.Visible, k.label1);
        EXPECT_EQ(d.Label2.Visible, k.label2);
        EXPECT_EQ(d.Label3.Visible, k.label3);
        EXPECT_EQ(!d.Picture->isNull(), k.panel);
        for (const ui::Image* shownControl : {&d.Label1, &d.Label2, &d.Label3, &d.pbCloseMe, &d.pbCancel})
            if (shownControl->Visible) {
                EXPECT_TRUE(showsSomething(shot, *shownControl)) << shownControl->name().toStdString();
            }
        if (k.shot)
            saveScreen(QString::fromLatin1(k.shot));

        click(dialog, d.pbCancel);
        EXPECT_FALSE(c.frmExit.isLoaded());
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(w.socket().sent().isEmpty()) << "staying sends nothing";
    }
}

TEST_F(ExitWindows, ConfirmingTheQuitLeavesTheTable)
{
    c.conn.InGame = True;
    click(table, c.view.MainForm.AnNiu(ExitButton));
    widgets::FormView* dialog = shown(c.frmExit);
    ASSERT_NE(dialog, nullptr);
    click(dialog, c.frmExit.pbCloseMe);
    ASSERT_EQ(w.socket().sent().size(), 1);
    const QByteArray up = w.socket().sent()[0];
    EXPECT_EQ(up.size(), FrameSize);
    EXPECT_EQ(up[3], 16) << "the stand-up frame";
    EXPECT_EQ(up[6], 2) << "the own seat";
    EXPECT_EQ(w.socket().state(), Socket::Closed);
    EXPECT_FALSE(c.frmExit.isLoaded());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(c.view.MainForm.WindowState, ui::StateMinimized);
    EXPECT_TRUE(c.table.Players[1].Name.isEmpty());
}

TEST_F(ExitWindows, TheTableEndedNoticeShowsItsTextAndButtonsOverTheTable)
{
    const QString text = QStringLiteral("本桌游戏已经结束，您的金币不够，请领取低保或充值后继续游戏！");
    receive(wire::EncodeExitNotice({text}));
    ASSERT_EQ(w.socket().sent().size(), 1) << "the seat stands up";
    w.socket().clearSent();
    widgets::FormView* dialog = shown(c.frmOtherExit);
    ASSERT_NE(dialog, nullptr) << "the screen shows the window";
    expectCentredOverTable(dialog);
    const auto& d = c.frmOtherExit;
    EXPECT_EQ(d.Label1.caption(), text);
    for (const ui::Control* control : std::initializer_list<const ui::Control*>{&d.Label1, &d.imgOK, &d.imgCancel})
        EXPECT_TRUE(showsSomething(shot, *control)) << control->name().toStdString();
    saveScreen(QStringLiteral("other-exit-window.png"));

    click(dialog, d.imgCancel);   // "查看牌局": the table and the link stay
    EXPECT_FALSE(c.frmOtherExit.isLoaded());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(c.conn.ExitPending, True);
    EXPECT_NE(c.view.MainForm.WindowState, ui::StateMinimized);
    EXPECT_EQ(w.socket().state(), Socket::Connected);

    receive(wire::EncodeExitNotice({text}));
    dialog = shown(c.frmOtherExit);
    ASSERT_NE(dialog, nullptr);
    click(dialog, c.frmOtherExit.imgOK);   // "返回大厅"
    EXPECT_FALSE(c.frmOtherExit.isLoaded());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(c.view.MainForm.WindowState, ui::StateMinimized);
    EXPECT_EQ(w.socket().state(), Socket::Closed);
}

} // namespace
} // namespace torvelle::testing
