// The end of the deal in a real window on an X server: during the one-second
// pause before the sort, the screen shows the own hand turned down.
#include "dispatch/dispatch_fixture.h"
#include "qt/QtEventLoop.h"
#include "ui/Input.h"
#include "widgets/Desktop.h"
#include "play/HandReset.h"
#include "play/TableLayout.h"
#include "support/TestOutput.h"
#include "view/table_fixture.h"
#include "xwindow/XServer.h"

#include <QGuiApplication>
#include <QTest>

#include <thread>

namespace torvelle::testing {
namespace {

// Chosen before the shared test main makes the application.
const QString g_noXServer = test::chooseX11Platform();

// The program's own event loop, with one addition: while the program's
// thread sleeps, a thread of the test reads the window back from the X
// server. The sleep waits for the read before it returns, so the program
// cannot have gone on past the pause when the screen is read.
class GrabbingLoop : public EventLoop {
public:
    struct Pause {
        int ms = 0;
        QImage shot;   // what the X server showed during the pause
        QString error;
    };

    void sleepMs(int ms) override;
    void paintWindows() override
    {
        real_.paintWindows();
        if (onPainted)
            onPainted();
    }
    // The waits between the animation steps measure the test world's clock:
    // each pump moves it on as the test world's own loop does.
    void pumpEvents() override
    {
        real_.pumpEvents();
        if (timers)
            timers->advance(1);
    }

    fake::FakeTimerHost* timers = nullptr;
    quint32 window = 0;
    std::function<void()> onPainted;
    std::vector<Pause> pauses;

private:
    QtEventLoop real_;
};

void GrabbingLoop::sleepMs(int ms)
{
    Pause pause;
    pause.ms = ms;
    std::thread reader([&] { pause.shot = test::grabXWindow(window, &pause.error); });
    real_.sleepMs(ms);
    reader.join();
    pauses.push_back(std::move(pause));
}

constexpr uint8_t Own = 2, Bob = 1, Carol = 4;

class DealPause : public ::testing::Test {
protected:
    void SetUp() override
    {
        TORVELLE_NEED_REAL_WINDOW(g_noXServer);
        layOutTable();
        c.view.MainForm.Show();
        desktop.syncViews();
        view = desktop.viewOf(c.view.MainForm);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
        loop.window = quint32(view->winId());
        loop.timers = &w.timers();
    }

    void layOutTable()
    {
        test::loadGeneratedPictures(w.pictures());
        w.hall().setPresent(QStringLiteral("Vemba山庄"));
        view::InitResIds(c.view.Ids, 1.0);
        view::InitSeatControls(c);
        view::InitTableControls(c);
        auto& p = c.table.Players;
        p[0].Name = "alice"; p[0].SeatBit = Own;
        p[1].Name = "bob";   p[1].SeatBit = Bob;
        p[2].Name = "carol"; p[2].SeatBit = Carol;
        play::ClearHand(c);
        play::InitDesk(c);
        play::ResetGameData(c);
    }

    void feed(const MsgFrame& f)
    {
        for (uint8_t b : f.bytes)
            c.conn.RecvRing.putByte(b);
        if (const auto frame = connection::RecvFrame(c))
            dispatch::MsgDecode(c, *frame);
    }

    // Bob deals first; the own hand is complete with its 13th tile, a single.
    void dealToTheOwnLastTile()
    {
        const std::array<std::array<int, 4>, 3> own{{{0x16, 0x13, 0x27, 0x45},
                                                     {0x12, 0x48, 0x21, 0x17},
                                                     {0x44, 0x29, 0x15, 0x23}}};
        feed(F(4, Bob, 0, {3, 4, 2, 5}));
        for (const auto& four : own) {
            feed(F(1, Bob));
            feed(F(1, Own, 0, four));
            feed(F(1, Carol));
        }
        feed(F(5, Bob));
        feed(F(5, Own, 0, {0, 0, 0, 0x11}));
    }

    // The upper halves of the own concealed tiles in the window, in pixels
    // (panels of the table lie over the lower halves of some).
    std::vector<QRect> ownTileTops()
    {
        std::vector<QRect> rects;
        const PlayerState& me = c.table.Players[0];
        for (int s = me.HandStart; s < me.HandStart + me.sum; ++s) {
            const ui::Image& tile = c.view.MainForm.MJ_Image(me.Hand[std::size_t(s)].Img);
            const double upp = tile.parent().unitsPerPixel();
            const QSize size(qRound(tile.Width / upp), qRound(tile.Height / upp / 2));
            rects.emplace_back(ui::pixelOrigin(tile).toPoint(), size);
        }
        return rects;
    }

    fake::FakeWorld w;
    GrabbingLoop loop;
    Platform platform{w.clock(), w.timers(), loop, w.random(), w.socket(), w.boxes(), w.process(),
                      w.screen(), w.sound(), w.pictures(), w.browser(), w.http(), w.plugins(), w.hall()};
    widgets::Desktop desktop;
    Client c{platform};
    widgets::FormView* view = nullptr;
};

int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            n += x.pixel(col, row) != y.pixel(col, row);
    return n;
}

// A tile of the given size showing a picture, drawn by the windows' own
// painting over a background colour.
QImage drawnTile(const ui::Picture& picture, QSize size, qint32 background)
{
    ui::Form form(QStringLiteral("tile"));
    form.ScaleMode = ui::ScalePixels;
    form.Width = size.width() * 15;
    form.Height = size.height() * 15;
    form.BackColor = background;
    ui::Image tile{form, QStringLiteral("tile")};
    tile.Stretch = true;
    tile.setPicture(picture);
    tile.Move(0, 0, size.width(), size.height());
    return widgets::grab(form).convertToFormat(QImage::Format_RGB32);
}

// The pixels of a part of the screen that differ from a tile picture where
// the picture is opaque (its rounded corners show the table through).
struct TileLook {
    QImage overBlack, overWhite;
    TileLook(const ui::Picture& picture, QSize size, QRect part)
        : overBlack(drawnTile(picture, size, ui::vbRgb(0, 0, 0)).copy(part)),
          overWhite(drawnTile(picture, size, ui::vbRgb(255, 255, 255)).copy(part))
    {
    }
    int differingPixels(const QImage& screenPart) const
    {
        const QImage x = screenPart.convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int row = 0; row < overBlack.height(); ++row)
            for (int col = 0; col < overBlack.width(); ++col) {
                const QRgb tile = overBlack.pixel(col, row);
                n += tile == overWhite.pixel(col, row) && x.pixel(col, row) != tile;
            }
        return n;
    }
};

TEST_F(DealPause, TheScreenShowsTheOwnHandTurnedDownDuringThePause)
{
    QImage model;                  // the window's model as the pause paints it
    std::vector<int> handPictures;
    const int back = c.view.Ids.MJResId[7].toInt();
    loop.onPainted = [&] {
        model = widgets::grab(c.view.MainForm);
        const PlayerState& me = c.table.Players[0];
        for (int s = me.HandStart; s < me.HandStart + me.sum; ++s)
            handPictures.push_back(c.view.MainForm.MJ_Image(me.Hand[std::size_t(s)].Img).picture().resourceId);
    };
    dealToTheOwnLastTile();

    // The two throws of the dice pause three times, then the deal.
    ASSERT_EQ(loop.pauses.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(loop.pauses[i].ms, 600) << i;
    const GrabbingLoop::Pause& pause = loop.pauses[3];
    ASSERT_TRUE(pause.error.isEmpty()) << pause.error.toStdString();
    EXPECT_TRUE(pause.shot.save(test::outputDir() + "/deal_pause_turned_down.png"));
    EXPECT_EQ(pause.ms, 1000);
    EXPECT_EQ(handPictures, std::vector<int>(13, back)) << "the model holds the turned-down hand";
    EXPECT_EQ(differingPixels(pause.shot, model), 0) << "the screen shows the model of the pause";

    // Tile by tile: the back during the pause, the sorted faces after it.
    desktop.paintNow();
    QString error;
    const QImage sorted = test::grabXWindow(loop.window, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(sorted.save(test::outputDir() + "/deal_pause_sorted.png"));
    const std::vector<QRect> tops = ownTileTops();
    ASSERT_EQ(tops.size(), 13u);
    const TileLook backTop(view::GetResPic(w.pictures(), back, view::kPictureType),
                           QSize(tops[0].width(), tops[0].height() * 2), QRect(QPoint(0, 0), tops[0].size()));
    for (std::size_t i = 0; i < tops.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "tile " << i);
        EXPECT_EQ(backTop.differingPixels(pause.shot.copy(tops[i])), 0) << "the back";
        EXPECT_GT(backTop.differingPixels(sorted.copy(tops[i])), 0) << "a face";
        if (i > 0) {
            EXPECT_GT(differingPixels(sorted.copy(tops[i]), sorted.copy(tops[i - 1])), 0) << "its own face";
        }
    }
}

} // namespace
} // namespace torvelle::testing
