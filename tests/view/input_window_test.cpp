// The button bar and the table keys through the real window: pointer moves,
// clicks and keys go through the window into the handlers.
#include "table_fixture.h"

#include "input/ButtonBar.h"
#include "input/HoverReset.h"
#include "input/TableKeys.h"
#include "ui/Input.h"
#include "widgets/Desktop.h"
#include "widgets/FormView.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace torvelle::view {
namespace {

// Fixture that lays out the table at full scale, wires the button-bar, hover-reset and table-key
// handlers, and shows the main form in a real window. Because the form is shown for real, QTest
// moves, clicks and keys go through the window before they reach the handlers.
class InputWindow : public ::testing::Test {
protected:
    test::LaidOutTable t{1.0};
    Client& c = t.c;
    MainForm& f = t.f();
    widgets::Desktop desktop;
    widgets::FormView* view = nullptr;

    void SetUp() override
    {
        t.tableFillsWindow();
        c.conn.HallTitle = QStringLiteral("Vemba山庄");
        // The handlers are wired before the form is shown, so the very first event sent through
        // the window already reaches them.
        WireButtonBar(c);
        WireHoverReset(c);
        WireTableKeys(c);
        // With these four values set, PointerAndClicksOnTheBar expects button 2 to show picture
        // 105 before its click and 107 after it.
        c.dispatch.JuNum = 0;
        c.dispatch.StartBtnMode = True;
        c.dispatch.TableReset = True;
        c.view.AnNiuOn[2] = False;
        f.Show();
        // The desktop is synced after Show so that viewOf can find a view for the form. The
        // exposure wait makes sure QTest events land on a drawn window.
        desktop.syncViews();
        view = desktop.viewOf(f);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    }
    // Converts the control's size from the parent's units to pixels and adds half of it to the
    // pixel origin. For example, a control 600 units wide at 15 units per pixel, with origin x
    // 100, gives x 120.
    QPoint centreOf(const ui::Control& k)
    {
        const QPointF o = ui::pixelOrigin(k);
        const double upp = k.parent().unitsPerPixel();
        return (o + QPointF(k.Width / upp / 2, k.Height / upp / 2)).toPoint();
    }
    int barPicture(int i) { return f.AnNiu(i).picture().resourceId; }
};

TEST_F(InputWindow, PointerAndClicksOnTheBar)
{
    QTest::mouseMove(view, centreOf(f.AnNiu(3)));
    EXPECT_EQ(barPicture(3), 110);
    EXPECT_EQ(f.AnNiu(3).ToolTipText, "游戏的基本设置");
    QTest::mouseMove(view, QPoint(500, 300));   // onto the table
    EXPECT_EQ(barPicture(3), 109);

    QTest::mouseClick(view, Qt::LeftButton, {}, centreOf(f.AnNiu(8)));
    // The desktop is synced again so that the exit form, shown by button 8's click, has a view to
    // look up.
    desktop.syncViews();
    widgets::FormView* exitView = desktop.viewOf(c.frmExit);
    ASSERT_NE(exitView, nullptr);
    EXPECT_TRUE(exitView->isVisible());

    EXPECT_EQ(barPicture(2), 105);   // 开始
    QTest::mouseClick(view, Qt::LeftButton, {}, centreOf(f.AnNiu(2)));
    EXPECT_EQ(barPicture(2), 107);   // 继续
}

TEST_F(InputWindow, AltThenCOnTheTableOpensTheChatHistory)
{
    // The click on the table first makes Pic1 the active control, so the Alt and C keys that
    // follow go to the table's key handler.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(500, 300));
    ASSERT_EQ(f.ActiveControl, &f.Pic1);
    QTest::keyClick(view, Qt::Key_Alt);
    QTest::keyClick(view, Qt::Key_C);
    EXPECT_TRUE(c.chat.Talk.isLoaded() && c.chat.Talk->Visible);
}

} // namespace
} // namespace torvelle::view
