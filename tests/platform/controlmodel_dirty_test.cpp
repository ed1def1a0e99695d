// The dirty mark of a form: what the window shows changes, the mark is set;
// a write of the value already there, of a property the window does not
// show, or to a control nobody can see, leaves it clear.
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Input.h"
#include "support/TestPrinters.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>

using namespace torvelle::ui;

namespace {

// A 4 x 4 picture of one colour, numbered 0.
Picture solid(QColor c)
{
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(c);
    return {0, "GIF", img};
}

// A window with a control of each kind, some inside a picture box.
struct Window : Form {
    // Pic1 is scaled in pixels. The list, text box and browser sit outside it at 3000 in the
    // form's own units, so changes to them are judged on the form.
    Window() : Form("MainForm")
    {
        Pic1.ScaleMode = ScalePixels;
        Pic1.Move(0, 0, 3000, 3000);
        tile.Move(10, 10, 48, 78);
        tile.setPicture(red);
        name.Move(10, 100, 60, 20);
        name.setCaption("bob");
        chat.Move(3000, 0, 900, 600);
        chat.AddItem("hello");
        input.Move(3000, 600, 900, 300);
        input.setText("hi");
        web.Move(0, 3000, 900, 900);
        more.create(0, Pic1).Move(100, 10, 48, 78);
    }
    // This is the picture the tile shows. The "same picture" case hands back this very value.
    torvelle::ui::Picture red = solid(Qt::red);
    PictureBox Pic1{*this, "Pic1"};
    Image tile{Pic1, "tile"};
    // This image starts with no picture, so loadTwice sees only its own two loads.
    Image other{Pic1, "other"};
    Label name{Pic1, "name"};
    ListBox chat{*this, "chat"};
    TextBox input{*this, "input"};
    WebBrowser web{*this, "web"};
    ControlArray<Image> more{"more"};
};

// A single case: its name, the change to make, and whether the dirty mark should be set
// afterwards.
struct Change {
    const char* what;
    std::function<void(Window&)> apply;
    bool marks;
};
// Lets gtest print a failing case by its name instead of by its bytes.
void PrintTo(const Change& c, std::ostream* os) { *os << c.what; }

// Loads a numbered picture, takes the mark, then loads another (or the same
// one again: a new image of the same pixels, as a load from the store gives).
void loadTwice(Window& w, int first, int second)
{
    // Both loads use a new image of the same blue pixels and differ only in number. The cases
    // expect the mark to follow the number, not the image object.
    w.other.setPicture({first, "GIF", solid(Qt::blue).image});
    // Clears the mark left by the first load, so only the second one is judged.
    w.takeDirty();
    w.other.setPicture({second, "GIF", solid(Qt::blue).image});
}

// The fixture runs IsSetByWhatTheWindowShows once for each Change below.
class DirtyMark : public ::testing::TestWithParam<Change> {};

TEST_P(DirtyMark, IsSetByWhatTheWindowShows)
{
    Window w;
    // A new window starts dirty, so the mark is taken first and only apply's effect is checked.
    w.takeDirty();
    GetParam().apply(w);
    EXPECT_EQ(w.dirty(), GetParam().marks);
}

// The "same" cases write the value already held. Tag, Enabled and ToolTipText are properties the
// window does not draw. The hidden cases change a control nobody can see, and an unloaded element
// marks the form only if it was visible.
INSTANTIATE_TEST_SUITE_P(Changes, DirtyMark, ::testing::Values(
    Change{"place", [](Window& w) { w.tile.Left = 11; }, true},
    Change{"same place", [](Window& w) { w.tile.Move(10, 10); }, false},
    Change{"size", [](Window& w) { w.tile.Height += 1; }, true},
    Change{"hidden", [](Window& w) { w.tile.Visible = false; }, true},
    Change{"still shown", [](Window& w) { w.tile.Visible = true; }, false},
    Change{"stretched", [](Window& w) { w.tile.Stretch = true; }, true},
    Change{"picture", [](Window& w) { w.tile.setPicture(solid(Qt::blue)); }, true},
    Change{"same picture", [](Window& w) { w.tile.setPicture(w.red); }, false},
    Change{"numbered picture loaded again", [](Window& w) { loadTwice(w, 101, 101); }, false},
    Change{"other numbered picture", [](Window& w) { loadTwice(w, 101, 102); }, true},
    Change{"caption", [](Window& w) { w.name.setCaption("carol"); }, true},
    Change{"same caption", [](Window& w) { w.name.setCaption("bob"); }, false},
    Change{"colour", [](Window& w) { w.name.ForeColor = vbRgb(255, 0, 0); }, true},
    Change{"font", [](Window& w) { w.name.FontSize = 12; }, true},
    Change{"same font", [](Window& w) { w.name.FontName = QStringLiteral("宋体"); }, false},
    Change{"list row", [](Window& w) { w.chat.AddItem("again"); }, true},
    Change{"selection", [](Window& w) { w.chat.setListIndex(0); }, true},
    Change{"text", [](Window& w) { w.input.setText("hi there"); }, true},
    Change{"same text", [](Window& w) { w.input.setText("hi"); }, false},
    Change{"page", [](Window& w) { w.web.Navigate("http://127.0.0.1/"); }, true},
    Change{"to the front", [](Window& w) { w.tile.ZOrder(0); }, true},
    Change{"already at the back", [](Window& w) { w.tile.ZOrder(1); }, false},
    Change{"element loaded", [](Window& w) { w.more.Load(1); }, true},
    Change{"element unloaded", [](Window& w) { w.more.Load(1).Visible = true; w.takeDirty(); w.more.Unload(1); }, true},
    Change{"hidden element unloaded", [](Window& w) { w.more.Load(1); w.takeDirty(); w.more.Unload(1); }, false},
    Change{"hidden control moved", [](Window& w) { w.tile.Visible = false; w.takeDirty(); w.tile.Left = 30; }, false},
    Change{"control in a hidden box", [](Window& w) { w.Pic1.Visible = false; w.takeDirty(); w.tile.Left = 30; }, false},
    Change{"window caption", [](Window& w) { w.Caption = QStringLiteral("桌"); }, true},
    Change{"window moved", [](Window& w) { w.Move(150, 150); }, true},
    Change{"window shown", [](Window& w) { w.Show(); }, true},
    Change{"tag", [](Window& w) { w.tile.Tag = "x"; }, false},
    Change{"enabled", [](Window& w) { w.tile.Enabled = false; }, false},
    Change{"tooltip", [](Window& w) { w.tile.ToolTipText = "tip"; }, false},
    Change{"click with no change", [](Window& w) { click(w.Pic1, 20, 20); }, false}),
    [](const auto& info) {
        // gtest parameter names allow only letters, digits and underscores, so the spaces in each
        // case name are replaced.
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// Records each notification the forms send, by form name, ignoring z-order changes.
struct ChangeLog : FormObserver {
    QStringList told;
    void formDestroyed(Form& f) override { told << "destroyed " + f.name(); }
    void formZOrder(Form&, int) override {}
    void formChanged(Form& f) override { told << "changed " + f.name(); }
};

// Trace: construction marks the form and reports "changed". After the mark is taken, Left = 20
// reports again, but the caption change does not, since the mark is already set. After the mark is
// taken twice, Left = 30 reports the third time, and destruction adds "destroyed".
TEST(DirtyMark, TheObserverIsToldOnceUntilTheMarkIsTaken)
{
    ChangeLog log;
    Form::setObserver(&log);
    {
        Window w;
        EXPECT_TRUE(w.takeDirty()) << "a new window is still to be painted";
        w.tile.Left = 20;
        w.name.setCaption("carol");
        EXPECT_TRUE(w.takeDirty());
        EXPECT_FALSE(w.takeDirty());
        w.tile.Left = 30;
    }
    // log is a local, so the observer is unset before any later form could report into it.
    Form::setObserver(nullptr);
    EXPECT_EQ(log.told, QStringList({"changed MainForm", "changed MainForm", "changed MainForm",
                                     "destroyed MainForm"}));
}

TEST(DirtyMark, AControlLeftWithoutItsWindowMarksNothing)
{
    auto w = std::make_unique<Window>();
    // late is declared after w, so it still exists after the Window and its Pic1 are gone. The
    // writes that follow must reach no form, and orphaned() reports that state.
    Image late{w->Pic1, "late"};   // outlives its container
    w.reset();
    late.Left = 5;
    late.Visible = false;
    EXPECT_TRUE(late.orphaned());
}

} // namespace
