// The window system's changes to a form's window reach the form: a drag
// from a caption bar moves the window and the form's place follows, and a
// minimise or restore of the window sets the form's state and raises its
// Resize.
#include "widgets/Desktop.h"
#include "widgets/FormView.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace torvelle;
using namespace torvelle::ui;

namespace {

// A form with a caption bar that moves the window when pressed.
struct Framed : Form {
    Framed() : Form("MainForm")
    {
        Move(1500, 750, 300 * 15, 200 * 15);
        Bar.Move(0, 0, 300 * 15, 20 * 15);
        Bar.onMouseDown = [this](int button, int, double, double) {
            if (button == LeftButton)
                StartSystemMove();
        };
        onResize = [this] { ++resizes; };
    }
    Label Bar{*this, "LbMove"};
    int resizes = 0;
};

class WindowMoves : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.Show();
        desktop.syncViews();
        view = desktop.viewOf(form);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    widgets::Desktop desktop;
    Framed form;
    widgets::FormView* view = nullptr;
};

TEST_F(WindowMoves, DragOnTheCaptionBarMovesTheWindowAndTheForm)
{
    ASSERT_EQ(view->pos(), QPoint(100, 50));
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(50, 5));
    QTest::mouseMove(view, QPoint(90, 15));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(90, 15));
    settle();
    EXPECT_EQ(view->pos(), QPoint(140, 60));
    EXPECT_EQ(form.Left, 140 * 15);
    EXPECT_EQ(form.Top, 60 * 15);
    // The form's next sync keeps the window where it was dragged.
    desktop.syncViews();
    EXPECT_EQ(view->pos(), QPoint(140, 60));
    // A right press does not drag.
    QTest::mousePress(view, Qt::RightButton, {}, QPoint(50, 5));
    QTest::mouseMove(view, QPoint(80, 25));
    QTest::mouseRelease(view, Qt::RightButton, {}, QPoint(80, 25));
    settle();
    EXPECT_EQ(view->pos(), QPoint(140, 60));
}

TEST_F(WindowMoves, MinimiseAndRestoreByTheDesktopReachTheForm)
{
    view->showMinimized();
    settle();
    EXPECT_EQ(form.WindowState, StateMinimized);
    EXPECT_EQ(form.resizes, 1);
    view->showNormal();
    settle();
    EXPECT_EQ(form.WindowState, StateNormal);
    EXPECT_EQ(form.resizes, 2);
    // The program's own change raises Resize once, and the window follows.
    form.setWindowState(StateMinimized);
    form.setWindowState(StateMinimized);
    desktop.syncViews();
    settle();
    EXPECT_EQ(form.resizes, 3);
}

} // namespace
