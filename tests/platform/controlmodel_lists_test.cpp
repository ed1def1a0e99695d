// List boxes and text boxes: the events set in code raises, typing limits and
// the key routing.
#include "ui/ControlArray.h"
#include "ui/Input.h"
#include "support/TestPrinters.h"

#include <gtest/gtest.h>

#include <functional>

using namespace torvelle::ui;

namespace {

// The form is in pixels. The 200 x 60 list logs scrolls and clicks, and the text box, limited to
// 100 typed characters, logs each change.
struct Chat : Form {
    Chat() : Form("Chat")
    {
        ScaleMode = ScalePixels;
        Text1.Move(0, 0, 200, 60);
        Box.Move(0, 100, 250, 33);
        Box.MaxLength = 100;
        Text1.onScroll = [this] { log << QString("scroll %1").arg(Text1.topIndex()); };
        Text1.onClick = [this] { log << QString("click %1").arg(Text1.listIndex()); };
        Box.onChange = [this] { log << "change " + Box.text(); };
    }
    ListBox Text1{*this, "Text1"};
    TextBox Box{*this, "Box"};
    QStringList log;
};

} // namespace

TEST(UiListBox, SettingTopIndexAndListIndexInCodeRaisesScrollAndClick)
{
    Chat f;
    for (int i = 0; i < 30; ++i)
        f.Text1.AddItem(QString("line %1").arg(i));
    // lastPage is the top row of the last full page.
    const int lastPage = 30 - f.Text1.visibleRows();
    ASSERT_GT(lastPage, 0);
    // Row 29 is clamped to lastPage, which raises the only scroll event.
    f.Text1.setTopIndex(f.Text1.ListCount() - 1);   // stops at the last full page
    f.Text1.setTopIndex(29);   // no change, no event
    f.Text1.setTopIndex(99);   // kept within the list
    f.Text1.setListIndex(29);
    f.Text1.setListIndex(29);
    // Row 0 lies above the top row, so the list scrolls first ("scroll 0") and then raises Click.
    f.Text1.setListIndex(0);   // scrolled into view first
    EXPECT_EQ(f.log, QStringList({QString("scroll %1").arg(lastPage), "click 29", "scroll 0", "click 0"}));
    // Rows are numbered 0..29, so 30 throws on both setting and reading.
    EXPECT_THROW(f.Text1.setListIndex(30), std::out_of_range);
    EXPECT_THROW(f.Text1.List(30), std::out_of_range);
}

// Thirty rows in a box of a few: the scroll bar's arrows move a row, its
// track a page, the wheel three rows a notch, the keys the selection; the
// top row never passes the first row of the last full page.
TEST(UiListBox, ScrollsByItsBarTheWheelAndTheKeysUpToTheLastFullPage)
{
    Chat f;
    for (int i = 0; i < 30; ++i)
        f.Text1.AddItem(QString("line %1").arg(i));
    const int rows = f.Text1.visibleRows();
    const int last = 30 - rows;
    ASSERT_GE(rows, 3);
    ASSERT_TRUE(f.Text1.hasScrollBar());
    // The scroll bar takes the list's right edge, and this x aims at its middle.
    const double bar = 200 - ListBox::ScrollBarWidth / 2;   // the bar's middle, across
    struct Step { const char* what; std::function<void()> act; int top; int selected; };
    // Down is a negative wheel delta. Arrows move one row and the track moves rows - 1. Key codes
    // 35, 38, 36, 34 and 40 are End, Up, Home, Page Down and Down, which move the selection and
    // scroll only to keep it in view.
    const Step steps[] = {
        {"wheel down a notch", [&] { wheel(f, 50, 30, -1); }, WheelRows, -1},
        {"wheel up two notches", [&] { wheel(f, 50, 30, 2); }, 0, -1},
        {"down arrow", [&] { click(f, bar, 55); }, 1, -1},
        {"track below the thumb", [&] { click(f, bar, 45); }, 1 + rows - 1, -1},
        {"up arrow", [&] { click(f, bar, 5); }, rows - 1, -1},
        {"wheel far down", [&] { wheel(f, 50, 30, -20); }, last, -1},
        {"track above the thumb", [&] { click(f, bar, 17); }, last - (rows - 1), -1},
        {"a row of the text", [&] { click(f, 50, 1); }, last - (rows - 1), last - (rows - 1)},
        {"End", [&] { keyDown(f, 35); }, last, 29},
        {"Up", [&] { keyDown(f, 38); }, last, 28},
        {"Home", [&] { keyDown(f, 36); }, 0, 0},
        {"Page Down", [&] { keyDown(f, 34); }, 0, rows - 1},
        {"Down", [&] { keyDown(f, 40); }, 1, rows},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(f.Text1.topIndex(), s.top) << s.what;
        EXPECT_EQ(f.Text1.listIndex(), s.selected) << s.what;
    }
    f.Text1.Clear();
    for (int i = 0; i < rows; ++i)
        f.Text1.AddItem("short");
    EXPECT_FALSE(f.Text1.hasScrollBar());
    // When every row fits, the top index stays at 0 whatever is asked.
    f.Text1.setTopIndex(rows - 1);
    EXPECT_EQ(f.Text1.topIndex(), 0) << "a list that fits shows from its first row";
}

TEST(UiListBox, RemovingAndInsertingRowsKeepsTheSelectionOnItsRow)
{
    Chat f;
    for (const char* s : {"a", "b", "c", "d"})
        f.Text1.AddItem(s);
    f.Text1.setListIndex(2);
    // Inserting at row 0 moves the selection from 2 to 3, so it stays on "c". Removing the
    // selected row clears the selection to -1.
    f.Text1.AddItem("x", 0);
    EXPECT_EQ(f.Text1.listIndex(), 3);
    EXPECT_EQ(f.Text1.List(3), "c");
    f.Text1.RemoveItem(3);
    EXPECT_EQ(f.Text1.listIndex(), -1);
    f.Text1.Clear();
    EXPECT_EQ(f.Text1.ListCount(), 0);
    EXPECT_EQ(f.Text1.topIndex(), 0);
}

TEST(UiListBox, ListsKeptInStepSeeTheirOwnScrollEventsWhileTheGuardIsDown)
{
    Form f("Score");
    f.ScaleMode = ScalePixels;
    ControlArray<ListBox> State("State");
    for (int i = 0; i < 3; ++i) {
        ListBox& l = State.create(i, f);
        l.Move(100 * i, 0, 90, 40);
        for (int r = 0; r < 20; ++r)
            l.AddItem(QString::number(r));
    }
    // Setting the other lists from inside the handler re-enters it. With the guard down, those
    // inner calls only log and return, so the sync runs once.
    bool guard = true;
    QStringList log;
    State.onScroll = [&](int j) {
        log << QString("scroll %1 guard %2").arg(j).arg(guard);
        if (!guard)
            return;
        guard = false;
        for (int k = 0; k < 3; ++k)
            if (k != j)
                State(k).setTopIndex(State(j).topIndex());
        guard = true;
    };
    State(1).setTopIndex(7);
    EXPECT_EQ(log, QStringList({"scroll 1 guard 1", "scroll 0 guard 0", "scroll 2 guard 0"}));
    EXPECT_EQ(State(0).topIndex(), 7);
    EXPECT_EQ(State(2).topIndex(), 7);
}

TEST(UiListBox, PressingARowSelectsItAfterMouseDown)
{
    Chat f;
    for (const char* s : {"a", "b", "c"})
        f.Text1.AddItem(s);
    // At 1.5 rows the press lands in row 1. MouseDown is logged before the Click raised by the new
    // selection.
    f.Text1.onMouseDown = [&](int, int, double, double) { f.log << "down"; };
    f.Text1.Height = 200;
    const double row = lineHeight(f.Text1);
    click(f, 10, row * 1.5);
    // Below the three rows the press raises only MouseDown. The press also gives the list the
    // focus.
    click(f, 10, row * 10);   // below the rows: no selection change
    EXPECT_EQ(f.log, QStringList({"down", "click 1", "down"}));
    EXPECT_EQ(f.ActiveControl, &f.Text1);
}

TEST(UiTextBox, TypingStopsAtMaxLengthAndRespectsLockedAndKeyPress)
{
    Chat f;
    f.Box.SetFocus();
    // 99 letters plus "中文" leaves room for only 中. Backspace (8) removes it, then x fills the
    // 100th place and y is dropped, so the text ends "ax".
    typeText(f, QString(99, 'a'));
    typeText(f, "中文");
    EXPECT_EQ(f.Box.text().size(), 100);
    EXPECT_EQ(f.Box.text().right(1), "中");
    keyPress(f, 8);
    typeText(f, "xy");
    EXPECT_EQ(f.Box.text().right(2), "ax");

    f.Box.setText("");   // code may set any text; typing is what is limited
    f.Box.setText(QString(150, 'b'));
    EXPECT_EQ(f.Box.text().size(), 150);

    f.Box.setText("hi");
    f.Box.setSelStart(2);
    // A KeyPress handler that sets the key to 0 drops that character. The caret at 2 makes the
    // typed text append to "hi".
    f.Box.onKeyPress = [](int& k) { if (k == '!') k = 0; };
    typeText(f, "!?");
    EXPECT_EQ(f.Box.text(), "hi?");
    f.Box.Locked = true;
    typeText(f, "z");
    // While Locked, neither typing nor Delete (46) edits the text.
    keyDown(f, 46);
    EXPECT_EQ(f.Box.text(), "hi?");
}

TEST(UiTextBox, ChangeIsRaisedPerEditAndKeyPreviewSeesKeysFirst)
{
    Chat f;
    f.Box.SetFocus();
    f.KeyPreview = true;
    QStringList keys;
    // With KeyPreview the form sees each key first, and zeroing 112 keeps it from the box. Home
    // (36) moves the caret to the start, so "c" makes "cab". Typed characters add no KeyDown
    // entries here.
    f.onKeyDown = [&](int& k, int) { keys << QString("form %1").arg(k); if (k == 112) k = 0; };
    f.Box.onKeyDown = [&](int& k, int) { keys << QString("box %1").arg(k); };
    typeText(f, "ab");
    keyDown(f, 112);
    keyDown(f, 36);
    typeText(f, "c");
    EXPECT_EQ(f.log, QStringList({"change a", "change ab", "change cab"}));
    EXPECT_EQ(keys, QStringList({"form 112", "form 36", "box 36"}));
}
