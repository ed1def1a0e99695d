// The animated-GIF control on its surface: the ways of loading (array,
// file, nothing, a remote address served over loopback HTTP), the repaints
// and reportOver, the surface's show, hide and size, and its mouse.
#include "controls/ucAniGIF.h"
#include "gif_fixture.h"
#include "qt/QtHttpDownload.h"
#include "pixel_form.h"
#include "support/HttpTestServer.h"
#include "ui/Form.h"
#include "ui/Input.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace torvelle::testing {
namespace {

// Each test drives one animated-GIF control attached to a small surface on a pixel form, built on
// a fake world's timers and HTTP so that w.advance moves animation time by exact milliseconds.
// SetUp sizes the surface and hooks the control's callbacks so that each reported frame number and
// each end of looping is recorded for comparison with fixture S's timings: a 20 ms decoding delay,
// then frames of 100, 50 and 300 ms over two passes. The remote test instead builds a fresh
// control per case on a real Qt downloader and a one-shot loopback server, and runs a Qt event
// loop until a completion or failure callback quits it.
class AniGifTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The surface is sized before the control attaches, so the control starts with a 2 by 2
        // area that matches fixture S's 2 by 2 canvas.
        surface.Move(10, 10, 2, 2);
        gif.attach(&surface);
        gif.onReportOver = [this](int n) { reports.push_back(n); };
        gif.onLoopsEnded = [this] { ++loopsEnded; };
    }
    fake::FakeWorld w;
    PixelForm f;
    ui::UserControl surface{f, QStringLiteral("ucAni_BBQS"), 1};
    controls::ucAniGIF gif{w.timers(), w.http()};
    std::vector<int> reports;
    int loopsEnded = 0;
};

TEST_F(AniGifTest, LoadsFromAnArrayAndAFileAndIsClearedByNothing)
{
    EXPECT_TRUE(gif.LoadAnimatedGIF_Array(FixtureS()));
    EXPECT_EQ(gif.FrameCount(), 3);
    // Loading an array paints frame 1 at once, and its top-left pixel is opaque black.
    EXPECT_EQ(surface.composed().pixel(0, 0), 0xFF000000u);
    // A failed file load returns false and also drops the frames already loaded, leaving the
    // surface fully transparent.
    EXPECT_FALSE(gif.LoadAnimatedGIF_File(QStringLiteral("/nonexistent")));
    EXPECT_EQ(gif.FrameCount(), 0);
    EXPECT_EQ(qAlpha(surface.composed().pixel(0, 0)), 0);

    const QString path = QDir::temp().filePath(QStringLiteral("anigif_test_s.gif"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(FixtureS());
    file.close();
    EXPECT_TRUE(gif.LoadAnimatedGIF_File(path));
    // The file is needed only for the load itself, so it is removed straight after.
    QFile::remove(path);
    EXPECT_EQ(gif.FrameCount(), 3);
    // AnimatedGIF gives back the loaded bytes, which are kept after a file load too.
    EXPECT_FALSE(gif.AnimatedGIF().isEmpty());

    // Setting an empty GIF clears everything: no frames, LoopsRemaining back to -1, and no stored
    // bytes.
    gif.setAnimatedGIF({});
    EXPECT_EQ(gif.FrameCount(), 0);
    EXPECT_EQ(gif.LoopsRemaining(), -1);
    EXPECT_TRUE(gif.AnimatedGIF().isEmpty());
    // With nothing loaded, a request to play falls back to Action 0, and a second of time paints
    // nothing.
    gif.setAction(1);
    w.advance(1000);
    EXPECT_EQ(gif.Action(), 0);
    EXPECT_EQ(qAlpha(surface.composed().pixel(0, 0)), 0);
}

TEST_F(AniGifTest, TheLastFrameIsReportedAtEveryRepaintOfIt)
{
    gif.LoadAnimatedGIF_Array(FixtureS());
    w.advance(20 + 100 + 50);   // decoded, then frames 2 and 3
    EXPECT_EQ(gif.animation().CurFrame(), 3);
    // Frame 3 has been reached once, so it has been reported once, while frames 1 and 2 are never
    // reported.
    EXPECT_EQ(reports, std::vector<int>{3});
    gif.Refresh();   // the window asks for a repaint
    // A repaint of the last frame reports it again, even though the frame did not change.
    EXPECT_EQ(reports, (std::vector<int>{3, 3}));
    w.advance(300 + 100 + 50 + 300);   // the second pass ends blank
    // The last frame is reported a third time on the second pass; then the loops end and the
    // frames are cleared.
    EXPECT_EQ(reports, (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(loopsEnded, 1);
    EXPECT_EQ(gif.FrameCount(), 0);
}

TEST_F(AniGifTest, TheSurfacePausesWhenHiddenAndResizesByStretch)
{
    gif.LoadAnimatedGIF_Array(FixtureS());
    w.advance(20);
    // After the 20 ms of decoding the control plays (Action 1), and hiding the surface turns that
    // into a pause (Action 2).
    EXPECT_EQ(gif.Action(), 1);
    surface.Visible = false;
    EXPECT_EQ(gif.Action(), 2);
    w.advance(1000);
    // A whole second passes while hidden without leaving frame 1.
    EXPECT_EQ(gif.animation().CurFrame(), 1);
    surface.Visible = true;
    EXPECT_EQ(gif.Action(), 1);
    w.advance(100);
    // Showing resumes play, and frame 2 follows after frame 1's 100 ms.
    EXPECT_EQ(gif.animation().CurFrame(), 2);

    surface.Move(10, 10, 9, 6);   // Stretch 1 keeps the aspect: 6 x 6
    EXPECT_EQ(surface.pixelSize(), QSize(6, 6));
    // The bottom-right pixel at the new 6 by 6 size is opaque white.
    EXPECT_EQ(surface.composed().pixel(5, 5), 0xFFFFFFFFu);
    // The whole rectangle takes the mouse, see-through pixels included.
    gif.LoadAnimatedGIF_Array(BuildGif({0, 0xFFFFFF}, {{.width = 2, .height = 2, .pixels = {0, 0, 0, 0}, .trans = 0}}));
    EXPECT_EQ(qAlpha(surface.composed().pixel(1, 1)), 0);
    // A click at 11,11 lands on the surface's pixel 1,1, which is fully transparent, yet the
    // surface is still the control hit.
    EXPECT_EQ(ui::click(f, 11, 11, ui::LeftButton, 0).control, &surface);
}

// The emoticon picker's case: its window hidden or minimised pauses the
// animation with no timer left armed, shown or restored resumes it on the
// frame it showed; one loaded while the window is hidden waits paused.
TEST_F(AniGifTest, TheWindowHiddenOrMinimisedPausesItAndShownResumesIt)
{
    gif.LoadAnimatedGIF_Array(FixtureS());
    w.advance(20 + 100);
    ASSERT_EQ(gif.animation().CurFrame(), 2);
    // Hiding and minimising the form are the two ways away, each paired with the call that brings
    // the window back.
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> ways = {
        {[this] { f.Hide(); }, [this] { f.Show(); }},
        {[this] { f.setWindowState(ui::StateMinimized); }, [this] { f.setWindowState(ui::StateNormal); }}};
    for (const auto& [away, back] : ways) {
        away();
        EXPECT_EQ(gif.Action(), 2);
        // A dueAt of -1 means the step timer is not armed at all while the window is away.
        EXPECT_EQ(w.timers().dueAt(gif.animation().stepTimer()), -1);
        w.advance(1000);
        EXPECT_EQ(gif.animation().CurFrame(), 2);
        back();
        EXPECT_EQ(gif.Action(), 1);
        // Coming back arms frame 2's 50 ms interval, counted from the current time after the 1000
        // ms spent away.
        EXPECT_EQ(w.timers().dueAt(gif.animation().stepTimer()), w.clock().monotonicMs() + 50);
    }

    f.Hide();
    gif.LoadAnimatedGIF_Array(FixtureS());
    w.advance(1000);
    EXPECT_EQ(gif.animation().CurFrame(), 1);
    // A load while the form is hidden still decodes and shows frame 1, but it starts paused.
    EXPECT_EQ(gif.Action(), 2);
    f.Show();
    w.advance(100);
    // Once the form is shown, play starts from frame 1 and moves on after its 100 ms.
    EXPECT_EQ(gif.animation().CurFrame(), 2);
}

TEST_F(AniGifTest, AStretchChangeWhileStoppedOnFrameOneKeepsItStopped)
{
    // DelayAnimation 2 decodes the frames but leaves the control stopped on frame 1.
    gif.setDelayAnimation(2);
    gif.LoadAnimatedGIF_Array(FixtureS());
    w.advance(20);   // the other frames decoded, not started
    ASSERT_EQ(gif.Action(), 0);
    // A Stretch change rebuilds the picture, and the stop on frame 1 has to survive it.
    gif.setStretch(4);
    EXPECT_EQ(gif.animation().CurFrame(), 1);
    EXPECT_EQ(gif.Action(), 0);
    w.advance(1000);
    // A full second passes without moving on, so the stretch change armed no step timer.
    EXPECT_EQ(gif.animation().CurFrame(), 1);
}

// Wraps the one-shot server's reply builder, with 200 OK as the default status.
QByteArray Reply(const QByteArray& body, const char* status = "200 OK")
{
    return OneShotServer::Reply(body, status);
}

// Holds what one remote load reported: how many times each callback fired, the size passed to
// RemoteLoadComplete, and the frames loaded after it.
struct RemoteOutcome {
    int completes = 0, failures = 0;
    double width = 0, height = 0;
    int frames = 0;
};

// Runs one remote load on its own fake timers and a real Qt downloader against a loopback server
// that answers with reply, then blocks in a Qt event loop until either callback quits it.
RemoteOutcome LoadRemote(const QByteArray& reply)
{
    fake::FakeWorld w;
    QtHttpDownload http;
    PixelForm f;
    ui::UserControl surface{f, QStringLiteral("remote")};
    controls::ucAniGIF gif{w.timers(), http};
    OneShotServer server(reply);
    RemoteOutcome out;
    QEventLoop loop;
    gif.onRemoteLoadComplete = [&](double wd, double ht, bool&) {
        ++out.completes;
        out.width = wd;
        out.height = ht;
        loop.quit();
    };
    gif.onRemoteLoadFailure = [&] {
        ++out.failures;
        loop.quit();
    };
    // The reply is read while the event loop below runs, so the request is made before the loop is
    // entered.
    gif.LoadAnimatedGIF_Remote(server.url());
    // A guard against a reply that never comes, not a measure of time.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    // The load after RemoteLoadComplete runs in the same call.
    out.frames = gif.FrameCount();
    return out;
}

TEST(AniGifRemote, ARemoteGifIsCheckedByItsSignatureAndSize)
{
    QByteArray screenOnly("GIF89a");
    screenOnly += QByteArray::fromHex("2c01c8000000000000");   // 300 x 200, 15 bytes in all
    struct Case {
        const char* what;
        QByteArray reply;
        int completes, failures, frames;
        double width, height;
    };
    // A header and a screen size with no frames pass the check and report 300 by 200. The 14-byte
    // cut fails where that 15-byte reply passes. A body longer than HttpDownload::MaxBody is cut
    // at the cap and fails, even though it begins with a whole fixture S.
    const Case cases[] = {
        {"a screen alone", Reply(screenOnly), 1, 0, 0, 300, 200},
        {"a wrong signature", Reply(QByteArray("GIF90a") + FixtureS().mid(6)), 0, 1, 0, 0, 0},
        {"14 bytes", Reply(FixtureS().left(14)), 0, 1, 0, 0, 0},
        {"not found", Reply("gone", "404 Not Found"), 0, 1, 0, 0, 0},
        {"cut at the cap", Reply(FixtureS() + QByteArray(HttpDownload::MaxBody, '\0')), 0, 1, 0, 0, 0},
        {"fixture S", Reply(FixtureS()), 1, 0, 3, 2, 2},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh control and server, and c.what labels any mismatch.
        const RemoteOutcome out = LoadRemote(c.reply);
        EXPECT_EQ(out.completes, c.completes) << c.what;
        EXPECT_EQ(out.failures, c.failures) << c.what;
        EXPECT_EQ(out.frames, c.frames) << c.what;
        EXPECT_EQ(out.width, c.width) << c.what;
        EXPECT_EQ(out.height, c.height) << c.what;
    }
}

} // namespace
} // namespace torvelle::testing
