// The windows that only show something, on the X server: a speech bubble
// and the player card leave the keyboard with the table while they come up,
// and no window manager manages them (so no taskbar lists them).
#include "chat/ChatWindows.h"
#include "chat/SpeechBubbles.h"
#include "input/PlayerCard.h"
#include "xwindow/RealTable.h"

namespace torvelle::testing {
namespace {

class PassiveWindows : public RealTable {};

TEST_F(PassiveWindows, ABubbleAndTheCardLeaveTheKeyboardWithTheChatBox)
{
    auto& f = c.view.MainForm;
    table->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(table));
    f.Chat.SetFocus();
    const quint32 keyboard = test::inputFocus();

    chat::SpeakBox* bubble = chat::ShowSpeakBox(c, 1);
    ASSERT_NE(bubble, nullptr);
    bubble->labPhrase.setCaption(QStringLiteral("快点吧"));
    c.dispatch.Users[2].Points = 1520;
    view::Tou_MouseMove(c, 2);
    ASSERT_TRUE(c.Information->Visible);
    for (ui::Form* form : {static_cast<ui::Form*>(bubble), static_cast<ui::Form*>(&c.Information.get())}) {
        SCOPED_TRACE(form->name().toStdString());
        desktop.paintNow();
        widgets::FormView* view = desktop.viewOf(*form);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->isVisible());
        const test::WindowManagement wm = test::windowManagement(quint32(view->winId()));
        EXPECT_TRUE(wm.overrideRedirect) << "a window manager would manage it and list it";
        EXPECT_FALSE(wm.takesInput);
    }
    // The card lies on the screen; while its window comes up, a window
    // that took the keyboard would have taken it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desktop.viewOf(c.Information.get())));
    EXPECT_EQ(QGuiApplication::focusWindow(), table->windowHandle());
    EXPECT_EQ(test::inputFocus(), keyboard);
    EXPECT_EQ(f.ActiveControl, &f.Chat);
    QTest::keyClicks(table, QStringLiteral("ok"));
    EXPECT_EQ(f.Chat.text(), QStringLiteral("ok"));
}

} // namespace
} // namespace torvelle::testing
