// Control arrays: created elements copy the lowest element, events carry the
// element's index, and wrong indexes are programming errors.
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Input.h"
#include "support/TestPrinters.h"

#include <gtest/gtest.h>

using namespace torvelle::ui;

namespace {

// Builds a picture of one solid colour, tagged with a resource id and the "GIF" kind, so a test
// can tell which picture an element copied by its resourceId alone.
Picture solid(int w, int h, QColor c, int id)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    return {id, "GIF", img};
}

// The form's controls live in Pic1, which is scaled in pixels. Both arrays start empty, so each
// test must create the lowest element itself before any Load.
struct Table : Form {
    Table() : Form("Table") { Pic1.ScaleMode = ScalePixels; }
    PictureBox Pic1{*this, "Pic1"};
    ControlArray<Image> Tou{"Tou"};
    ControlArray<Label> Nid{"Nid"};
};

} // namespace

TEST(UiControlArray, LoadCopiesTheLowestElementAsItStandsAndStartsHidden)
{
    Table t;
    // Element 2 becomes the lowest index, and every later Load copies it.
    Image& e2 = t.Tou.create(2, t.Pic1);   // the lowest element need not be 0
    e2.Stretch = true;
    e2.setPicture(solid(4, 4, Qt::red, 205));
    e2.Move(8.5, 16.25, 70, 62);
    e2.MousePointer = 99;
    e2.ToolTipText = "头像";
    e2.Tag = "7";
    e2.Enabled = false;
    // Element 5 sits above index 3 with a different Left. Because e3 reads back 8.5, Load(3)
    // copied the lowest element, not the nearest or the highest.
    t.Tou.create(5, t.Pic1).Left = 900;

    Image& e3 = t.Tou.Load(3);
    EXPECT_EQ(e3.picture().resourceId, 205);
    EXPECT_EQ(e3.picture(), e2.picture());
    EXPECT_TRUE(e3.Stretch);
    EXPECT_EQ(QRectF(e3.Left, e3.Top, e3.Width, e3.Height), QRectF(8.5, 16.25, 70, 62));
    EXPECT_EQ(e3.MousePointer, 99);
    EXPECT_EQ(e3.ToolTipText, "头像");
    EXPECT_EQ(e3.Tag, "7");
    EXPECT_FALSE(e3.Enabled);
    // e2 was never hidden, so a copy starts hidden whatever its source shows.
    EXPECT_FALSE(e3.Visible);
    EXPECT_EQ(e3.index(), 3);
    // A loaded element goes into the container of the element it copies, here Pic1.
    EXPECT_EQ(&e3.parent(), static_cast<Container*>(&t.Pic1));

    // A later change of the lowest element is not seen by earlier copies,
    // but is copied by later loads.
    e2.Tag = "8";
    EXPECT_EQ(e3.Tag, "7");
    EXPECT_EQ(t.Tou.Load(4).Tag, "8");
}

TEST(UiControlArray, LoadCopiesLabelTextProperties)
{
    Table t;
    // For labels the copy carries font, colours, alignment, caption and auto-size, not just the
    // common control properties.
    Label& l0 = t.Nid.create(0, t.Pic1);
    l0.FontName = "宋体";
    l0.FontSize = 10.5;
    l0.FontBold = true;
    l0.ForeColor = vbHtml(0x80FFFF);
    l0.BackColor = vbHtml(0x102030);
    l0.BackStyle = 1;
    l0.Alignment = AlignCenter;
    l0.setCaption("玩家");
    l0.setAutoSize(true);
    l0.Move(160, 8, 161, 25);   // a move after auto-size is kept as it is

    const Label& l1 = t.Nid.Load(1);
    EXPECT_EQ(l1.FontName, "宋体");
    EXPECT_EQ(l1.FontSize, 10.5);
    EXPECT_TRUE(l1.FontBold);
    // vbHtml reads its number as red, green, blue bytes, so 0x80FFFF gives red 0x80, green 0xFF
    // and blue 0xFF.
    EXPECT_EQ(l1.ForeColor, vbRgb(0x80, 0xFF, 0xFF));
    EXPECT_EQ(l1.BackColor, l0.BackColor);
    EXPECT_EQ(l1.BackStyle, 1);
    EXPECT_EQ(l1.Alignment, AlignCenter);
    EXPECT_EQ(l1.caption(), "玩家");
    EXPECT_TRUE(l1.autoSize());
    EXPECT_EQ(QRectF(l1.Left, l1.Top, l1.Width, l1.Height), QRectF(160, 8, 161, 25));
    EXPECT_FALSE(l1.Visible);
}

TEST(UiControlArray, ElementEventsCarryTheirIndex)
{
    Table t;
    // Element 0 covers pixels 0..10 of Pic1 and element 1 covers 20..30, so x = 23 lands in
    // element 1 at local x = 3.
    t.Tou.create(0, t.Pic1).Move(0, 0, 10, 10);
    Image& e1 = t.Tou.Load(1);
    e1.Move(20, 0, 10, 10);
    // A loaded element starts hidden. Without this line the first click would fall through to
    // Pic1.
    e1.Visible = true;
    std::vector<std::string> seen;
    // An array handler takes the element's index first, then the element's own event arguments.
    t.Tou.onMouseDown = [&](int i, int b, int, double x, double y) {
        seen.push_back("down " + std::to_string(i) + " " + std::to_string(b) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    };
    t.Tou.onClick = [&](int i) { seen.push_back("click " + std::to_string(i)); };

    // The expected log holds only "down 1 2 3,4" for this press, so a right-button press raises
    // MouseDown with button 2 but no Click.
    click(t.Pic1, 23, 4, RightButton);
    click(t.Pic1, 1, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"down 1 2 3,4", "down 0 1 1,1", "click 0"}));
}

TEST(UiControlArray, BoundsLoadAndUnloadRules)
{
    Table t;
    // With no element there is nothing to copy, so Load throws logic_error, and lbound of an empty
    // array throws out_of_range.
    EXPECT_THROW(t.Tou.Load(1), std::logic_error);   // nothing to copy
    EXPECT_THROW(t.Tou.lbound(), std::out_of_range);
    t.Tou.create(0, t.Pic1);
    // Indexes need not be contiguous: after loading 7 the array has count 2 but ubound 7.
    t.Tou.Load(7);
    EXPECT_EQ(t.Tou.lbound(), 0);
    EXPECT_EQ(t.Tou.ubound(), 7);
    EXPECT_EQ(t.Tou.count(), 2);
    // Reading a missing index throws, even one between the bounds.
    EXPECT_THROW(t.Tou(3), std::out_of_range);
    // Loading an index that already exists is a logic_error, not a replacement.
    EXPECT_THROW(t.Tou.Load(7), std::logic_error);
    EXPECT_THROW(t.Tou.Unload(0), std::logic_error);   // a design element stays
    EXPECT_THROW(t.Tou.Unload(3), std::out_of_range);

    t.Tou.Unload(7);
    EXPECT_FALSE(t.Tou.exists(7));
    // Only element 0 is left in Pic1.
    EXPECT_EQ(t.Pic1.controls().size(), 1u);   // gone from its container too
    t.Tou.Load(7);                              // and can be loaded again
    std::vector<int> order;
    // Iteration visits the elements in index order and skips the gaps.
    for (const Image& e : t.Tou)
        order.push_back(e.index());
    EXPECT_EQ(order, (std::vector<int>{0, 7}));
}

TEST(UiControlArray, AHeldElementIsFoundOnlyWhileItIsTheSameElement)
{
    Table t;
    t.Tou.create(0, t.Pic1);
    Image& e3 = t.Tou.Load(3);
    // A hold names one particular element. find gives it back only while that same element is
    // still loaded.
    const auto design = t.Tou.hold(0);
    const auto loaded = t.Tou.hold(3);
    EXPECT_EQ(t.Tou.find(loaded), &e3);
    t.Tou.Unload(3);
    EXPECT_EQ(t.Tou.find(loaded), nullptr);
    t.Tou.Load(3);   // another element at the same index
    EXPECT_EQ(t.Tou.find(loaded), nullptr);
    // A hold taken after the reload does find the new element.
    EXPECT_NE(t.Tou.find(t.Tou.hold(3)), nullptr);
    EXPECT_EQ(t.Tou.find(design), &t.Tou(0));
    // Holding an index that is not loaded throws.
    EXPECT_THROW(t.Tou.hold(7), std::out_of_range);
}

// Each load gets a new number, and stillLoaded(n) is true only while the form is loaded under that
// number. An unload followed by a reload therefore still fails the old number.
TEST(UiForm, ALoadNumberTellsAReloadedFormFromTheOneAWaitStartedIn)
{
    Table t;
    t.load();
    const uint64_t first = t.loadNumber();
    EXPECT_TRUE(t.stillLoaded(first));
    t.Unload();
    EXPECT_FALSE(t.stillLoaded(first));
    t.load();
    EXPECT_FALSE(t.stillLoaded(first));
    EXPECT_TRUE(t.stillLoaded(t.loadNumber()));
}

TEST(UiControlArray, AnArrayDeclaredBeforeItsContainerIsDestroyedSafely)
{
    // Tiles is declared before Box, so Box is destroyed first while Tiles' elements and the form's
    // ActiveControl still point at them. The test passes by reaching SUCCEED.
    struct Early : Form {
        Early() : Form("Early") { Tiles.create(0, Box); Tiles.Load(1); }
        ControlArray<Image> Tiles{"Tiles"};   // destroyed after Box
        PictureBox Box{*this, "Box"};
    };
    auto f = std::make_unique<Early>();
    f->Tiles(1).SetFocus();
    EXPECT_EQ(f->ActiveControl, &f->Tiles(1));
    f.reset();
    SUCCEED();
}
