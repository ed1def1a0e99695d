// The caption bar of the framed window: the close and minimise buttons'
// pictures and clicks, and the drag bar.
#include "play/play_fixture.h"

#include "dispatch/TableHelpers.h"
#include "app/ClientWiring.h"
#include "window/FrameButtons.h"
#include "support/MoveLog.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace torvelle::testing {
namespace {

using connection::FrameButton;

// Wires the frame buttons and loads pictures 101-103 (close) and 111-113 (minimise) into elements
// 1-3. It puts the normal picture in element 0, the visible button, and shows the form.
class FrameButtons : public PlayTest {
protected:
    // Records window moves; the drag-bar test reads log.moved.
    test::MoveLog log;
    FrameButtons()
    {
        c.conn.HallTitle = QStringLiteral("Vemba山庄");
        connection::WireFrameButtons(c);
        // Normal, hover and pressed pictures of each button.
        for (int k = 1; k <= 3; ++k) {
            dispatch::LoadPic(c, f.Imgclose(k), 100 + k);
            dispatch::LoadPic(c, f.ImgMin(k), 110 + k);
        }
        dispatch::LoadPic(c, f.Imgclose(0), 101);
        dispatch::LoadPic(c, f.ImgMin(0), 111);
        f.Show();
    }
    // Element 0 is the button on screen, so its resource id tells which face is showing.
    int closePic() { return f.Imgclose(0).picture().resourceId; }
    int minPic() { return f.ImgMin(0).picture().resourceId; }
};

TEST_F(FrameButtons, HoverAndPressPictures)
{
    // Moving over close shows hover picture 102 and clears FrameBtnIdle.
    f.Imgclose.onMouseMove(0, 0, 0, 1, 1);
    EXPECT_EQ(closePic(), 102);
    EXPECT_FALSE(c.view.FrameBtnIdle);
    // While FrameBtnIdle is false, entering another button changes nothing. A move over the form
    // has to reset the buttons first.
    f.ImgMin.onMouseMove(0, 0, 0, 1, 1);   // straight on: stays normal
    EXPECT_EQ(minPic(), 111);
    // A move on the form brings both buttons back to normal and sets FrameBtnIdle again, after
    // which minimise's hover works.
    f.onMouseMove(0, 0, 1, 1);
    EXPECT_EQ(closePic(), 101);
    EXPECT_EQ(minPic(), 111);
    EXPECT_TRUE(c.view.FrameBtnIdle);
    f.ImgMin.onMouseMove(0, 0, 0, 1, 1);
    EXPECT_EQ(minPic(), 112);
    // The drag bar also resets the buttons, and it sets its own pointer to 1.
    f.LbMove.onMouseMove(0, 0, 1, 1);
    EXPECT_EQ(minPic(), 111);
    EXPECT_EQ(f.LbMove.MousePointer, 1);

    // Pressing shows picture 103, and releasing returns to hover 102, not to normal.
    f.Imgclose.onMouseDown(0, 1, 0, 1, 1);
    EXPECT_EQ(closePic(), 103);
    f.Imgclose.onMouseUp(0, 1, 0, 1, 1);
    EXPECT_EQ(closePic(), 102);
    // The holders of the pictures do nothing.
    for (int k = 1; k <= 3; ++k) {
        f.Imgclose.onMouseDown(k, 1, 0, 1, 1);
        // Elements 1-3 only hold pictures. Events on them change no face and open no exit dialog.
        f.Imgclose.onClick(k);
    }
    EXPECT_EQ(closePic(), 102);
    EXPECT_FALSE(c.frmExit.Visible);
}

// A made window holds the store's pictures of each frame button in elements
// 1-3 and shows the normal one; a picture the store lacks leaves its element
// empty.
TEST(FrameButtonPictures, TheMadeWindowTakesThemFromTheStore)
{
    fake::FakeWorld world;
    // Makes a solid 16x16 PNG whose red channel equals shade, so a pixel's red value tells which
    // design went where.
    auto png = [](int shade) {
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(QColor(shade, 0, 0));
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        return bytes;
    };
    const char* const looks[] = {"normal", "hover", "pressed"};
    for (int k = 0; k < 3; ++k) {
        world.pictures().putDesign(QStringLiteral("frame-close-") + looks[k], png(10 + k));
        // frame-min-pressed is left out of the store to check the empty element.
        if (k != 2)
            world.pictures().putDesign(QStringLiteral("frame-min-") + looks[k], png(20 + k));
    }
    Client made{world.platform()};
    auto& f = made.view.MainForm;
    // Gives -1 for an empty picture, otherwise the red value at the centre pixel.
    auto shade = [](const ui::Image& e) { return e.picture().image.isNull() ? -1 : e.picture().image.pixelColor(8, 8).red(); };
    for (int k = 0; k <= 3; ++k) {
        SCOPED_TRACE(k);
        // Element 0 holds normal (10), and elements 1-3 hold normal, hover and pressed (10, 11,
        // 12). Minimise's element 3 stays empty.
        EXPECT_EQ(shade(f.Imgclose(k)), k == 0 ? 10 : 9 + k);
        EXPECT_EQ(shade(f.ImgMin(k)), k == 0 ? 20 : k == 3 ? -1 : 19 + k);
    }
}

TEST_F(FrameButtons, CloseTogglesTheExitDialogAndMinimiseRunsTheBossKey)
{
    // Each click on close flips the exit dialog's visibility.
    f.Imgclose.onClick(0);
    EXPECT_TRUE(c.frmExit.Visible);
    f.Imgclose.onClick(0);
    EXPECT_FALSE(c.frmExit.Visible);
    int resizes = 0;
    // Counting resizes shows that minimising runs the resize handler exactly once.
    f.onResize = [&] { ++resizes; };
    f.ImgMin.onClick(0);
    EXPECT_EQ(f.WindowState, ui::StateMinimized);
    EXPECT_TRUE(c.play.BossKeyDown);
    EXPECT_EQ(resizes, 1);
}

TEST_F(FrameButtons, LeftPressOnTheDragBarHidesWindowsAndMovesTheWindow)
{
    c.shop.FrmGoods->Show();
    c.settings.VosSet.get().Show();
    c.chat.Talk->Show();
    // Button 2 is the right button: no window is hidden and no move is logged.
    f.LbMove.onMouseDown(2, 0, 1, 1);   // right button: nothing
    EXPECT_TRUE(c.shop.FrmGoods->Visible);
    EXPECT_EQ(log.moved.size(), 0);
    f.LbMove.onMouseDown(1, 0, 1, 1);
    EXPECT_FALSE(c.shop.FrmGoods->Visible);
    EXPECT_FALSE(c.settings.VosSet.get().Visible);
    EXPECT_FALSE(c.chat.Talk->Visible);
    // Windows never opened are not loaded to be hidden.
    EXPECT_FALSE(c.shop.exchangeFrm.isLoaded());
    EXPECT_FALSE(c.settings.FrmRule.isLoaded());
    EXPECT_FALSE(c.shop.FrmVip.isLoaded());
    // While dragging, the bar's pointer is 15, and exactly one window move is logged.
    EXPECT_EQ(f.LbMove.MousePointer, 15);
    EXPECT_EQ(log.moved.size(), 1);
}

} // namespace
} // namespace torvelle::testing

namespace torvelle::testing {
namespace {

TEST_F(FrameButtons, RestoreOfTheWindowRunsTheResizeOfTheProgram)
{
    // WireClient wires the whole program, so the restore below runs the program's own resize.
    connection::WireClient(c);
    c.play.BossKeyDown = True;
    c.play.TurnSeconds = 0;
    // TurnSeconds and TimeoutCount get values the restore must overwrite, so its reset to 8 and 0
    // can be seen.
    c.play.TimeoutCount = 2;
    f.ImgMin.onClick(0);
    EXPECT_EQ(f.WindowState, ui::StateMinimized);
    // Emptied so only the hall messages sent by the restore are left.
    w.hall().clearOutgoing();
    f.setWindowState(ui::StateNormal);   // as the desktop's restore does
    EXPECT_FALSE(c.play.BossKeyDown);
    EXPECT_EQ(c.play.TurnSeconds, 8);
    EXPECT_EQ(c.play.TimeoutCount, 0);
    EXPECT_EQ(f.ActiveControl, &f.Chat);
    ASSERT_FALSE(w.hall().outgoing().isEmpty());
    // The last hall message carries ScMinimize in wParam.
    EXPECT_EQ(w.hall().outgoing().back().wParam, hallmsg::ScMinimize);
}

} // namespace
} // namespace torvelle::testing
