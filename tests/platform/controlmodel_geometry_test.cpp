// Places and sizes, z-order and where clicks land.
#include "ui/ControlArray.h"
#include "ui/Input.h"
#include "support/TestPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace torvelle::ui;

namespace {

// The table: a form in twips holding a pixel table with overlapping controls.
struct Table : Form {
    // The form is 1024 x 768 pixels, given in twips at 15 per pixel. Pic1 starts 16 pixels left of
    // and 16 below the form's corner, and the controls inside it are placed in pixels.
    Table() : Form("Table")
    {
        Width = 1024 * 15;
        Height = 768 * 15;
        Pic1.ScaleMode = ScalePixels;
        Pic1.Move(-16 * 15, 16 * 15, 1024 * 15, 768 * 15);
        for (Control* c : std::initializer_list<Control*>{&low, &high, &text, &list, &panel})
            c->Move(100, 100, 50, 50);
        panel.Move(400, 300, 100, 40);   // 100 x 40 pixels; inside: twips
        inner.Move(150, 150, 300, 300);  // 10..30 pixels inside the panel
        // Every handler writes the target's name and the local coordinates, so a test reads which
        // control took the press and in which units.
        for (Control* c : std::initializer_list<Control*>{&low, &high, &text, &list, &inner, &panel, &Pic1})
            c->onMouseDown = [this, c](int, int, double x, double y) {
                seen = c->name() + QString(" %1,%2").arg(x).arg(y);
            };
        onMouseDown = [this](int, int, double x, double y) { seen = QString("form %1,%2").arg(x).arg(y); };
    }
    PictureBox Pic1{*this, "Pic1"};
    Image low{Pic1, "low"};
    Label high{Pic1, "high"};
    TextBox text{Pic1, "text"};
    ListBox list{Pic1, "list"};
    PictureBox panel{Pic1, "panel"};
    Image inner{panel, "inner"};
    QString seen;
};

// Returns "-" when no control is hit.
QString nameAt(Container& c, double x, double y)
{
    const Hit h = c.hitTest(x, y);
    return h.control ? h.control->name() : QString("-");
}

} // namespace

TEST(UiGeometry, FractionalPlacesReadBackExactly)
{
    Table t;
    // This value is overwritten by the Move that follows. A one-argument Move later changes Left
    // alone and keeps Top.
    t.low.Left = 506.25;
    t.low.Move(640.625, 546.09375, 42.1875, 24.21875);
    EXPECT_EQ(t.low.Left, 640.625);
    EXPECT_EQ(t.low.Top, 546.09375);
    EXPECT_EQ(t.low.Width, 42.1875);
    EXPECT_EQ(t.low.Height, 24.21875);
    t.low.Move(253.333);
    EXPECT_EQ(t.low.Left, 253.333);
    EXPECT_EQ(t.low.Top, 546.09375);
}

TEST(UiGeometry, WindowedControlsStayAboveWindowlessOnesWhateverTheZOrder)
{
    Table t;
    t.list.Visible = t.panel.Visible = false;
    // Raising a picture puts it above every picture and label, not above the text box.
    t.low.ZOrder(0);
    EXPECT_EQ(nameAt(t.Pic1, 120, 120), "text");
    t.text.Visible = false;
    EXPECT_EQ(nameAt(t.Pic1, 120, 120), "low");
    t.high.ZOrder(0);
    EXPECT_EQ(nameAt(t.Pic1, 120, 120), "high");
    t.high.ZOrder(1);
    EXPECT_EQ(nameAt(t.Pic1, 120, 120), "low");

    std::vector<QString> order;
    t.text.Visible = true;
    // The expected order holds windowless controls back to front, high and then low, followed by
    // the windowed ones. Hidden list and panel are still listed.
    for (Control* c : t.Pic1.paintOrder())
        order.push_back(c->name());
    EXPECT_EQ(order, (std::vector<QString>{"high", "low", "text", "list", "panel"}));
}

TEST(UiGeometry, ClicksHitTheTopmostVisibleEnabledControlElseTheContainer)
{
    Table t;
    t.text.Visible = t.list.Visible = false;
    struct Case { const char* what; std::function<void(Table&)> setup; double x, y; QString expect; };
    // For the nested box, table (415, 312) is panel pixel (15, 12), which is twips (225, 180);
    // inner starts at twips (150, 150), giving (75, 30). Pixel 150 is the right edge of 100 + 50,
    // so it counts as outside.
    const std::vector<Case> cases = {
        {"topmost windowless", [](Table&) {}, 110, 120, "high 10,20"},
        {"disabled image takes no mouse", [](Table& t) { t.low.ZOrder(0); t.low.Enabled = false; }, 110, 120, "high 10,20"},
        {"hidden label is passed over", [](Table& t) { t.high.Visible = false; }, 100.5, 100, "low 0.5,0"},
        {"both off: the table itself", [](Table& t) { t.high.Visible = false; t.low.Enabled = false; }, 110, 120, "Pic1 110,120"},
        {"edge is outside", [](Table&) {}, 150, 150, "Pic1 150,150"},
        {"windowed over windowless", [](Table& t) { t.list.Visible = true; t.high.ZOrder(0); }, 110, 120, "list 10,20"},
        {"nested box in its own twips", [](Table&) {}, 415, 312, "inner 75,30"},
        {"nested box background", [](Table&) {}, 402, 301, "panel 30,15"},
        {"hidden box hides its controls", [](Table& t) { t.panel.Visible = false; }, 415, 312, "Pic1 415,312"},
    };
    // Each case builds a fresh table, so one case's setup cannot leak into the next.
    for (const Case& c : cases) {
        Table fresh;
        fresh.text.Visible = fresh.list.Visible = false;
        c.setup(fresh);
        mouseDown(fresh.Pic1, c.x, c.y);
        EXPECT_EQ(fresh.seen, c.expect) << c.what;
    }
}

TEST(UiGeometry, FormRouterConvertsFormTwipsToEachTarget)
{
    Table t;
    t.text.Visible = t.list.Visible = false;
    // The router takes positions in the form's twips and converts them into each target's own
    // scale.
    PointerRouter router(t);
    // Pic1 lies at (-16, 16) pixels in the form: form pixel (94, 136) is table (110, 120).
    router.mouseDown(94 * 15, 136 * 15, LeftButton);
    EXPECT_EQ(t.seen, "high 10,20");
    router.mouseDown(5 * 15, 5 * 15, LeftButton);   // above the table: the form
    EXPECT_EQ(t.seen, "form 75,75");
}

TEST(UiGeometry, APressedControlKeepsTheMouseUntilRelease)
{
    Table t;
    t.text.Visible = t.list.Visible = false;
    QStringList log;
    t.high.onMouseMove = [&](int b, int, double x, double y) { log << QString("move %1 %2,%3").arg(b).arg(x).arg(y); };
    t.high.onMouseUp = [&](int, int, double x, double y) { log << QString("up %1,%2").arg(x).arg(y); };
    t.high.onClick = [&] { log << "click"; };
    PointerRouter router(t);
    auto at = [](double x, double y) { return std::pair{(x - 16) * 15, (y + 16) * 15}; };   // table px -> form twips
    // The press at table (110, 110) captures high. The move to x = 300 is still reported to high,
    // as 300 - 100 = 200 with button 1.
    auto [x0, y0] = at(110, 110);
    router.mouseDown(x0, y0, LeftButton);
    auto [x1, y1] = at(300, 110);
    router.mouseMove(x1, y1, LeftButton);
    router.mouseUp(x1, y1, LeftButton);     // released off the label: no click
    router.mouseDown(x0, y0, LeftButton);
    router.mouseUp(x0, y0, LeftButton);
    EXPECT_EQ(log, QStringList({"move 1 200,10", "up 200,10", "up 10,10", "click"}));
}

TEST(UiGeometry, UnstretchedImagesTakeThePictureSizeAndAutoSizeLabelsFitTheirCaption)
{
    Form f("Frm");   // twips
    Image plain(f, "plain"), stretched(f, "stretched");
    stretched.Stretch = true;
    plain.Move(0, 0, 10, 10);
    stretched.Move(0, 0, 10, 10);
    // Unstretched, the 30 x 20 pixel image makes the control 450 x 300 twips in this twip form.
    QImage img(30, 20, QImage::Format_ARGB32);
    img.fill(Qt::white);
    plain.setPicture({101, "GIF", img});
    stretched.setPicture({101, "GIF", img});
    EXPECT_EQ(QSizeF(plain.Width, plain.Height), QSizeF(450, 300));
    EXPECT_EQ(QSizeF(stretched.Width, stretched.Height), QSizeF(10, 10));
    plain.setPicture({});   // no picture: the size stays
    EXPECT_EQ(plain.Width, 450);

    Label l(f, "l");
    l.Move(0, 0, 15, 15);
    l.setCaption("个人金币数封顶");
    EXPECT_EQ(l.Width, 15);
    l.setAutoSize(true);
    const double wide = l.Width;
    EXPECT_GT(wide, 15 * 7 * 8);   // seven characters of at least 8 pixels
    EXPECT_EQ(std::fmod(wide, 15.0), 0.0);   // whole pixels
    l.setCaption("1");
    EXPECT_LT(l.Width, wide / 3);
}

TEST(UiGeometry, ADoubleClickRaisesOneClickThenDblClick)
{
    Table t;
    t.text.Visible = t.list.Visible = false;
    QStringList log;
    t.high.onMouseDown = [&](int, int, double, double) { log << "down"; };
    t.high.onMouseUp = [&](int, int, double, double) { log << "up"; };
    t.high.onClick = [&] { log << "click"; };
    t.high.onDblClick = [&] { log << "dblclick"; };
    PointerRouter router(t);
    // Table pixel (110, 110) is form pixel (94, 126), given here in twips.
    const double x = (110 - 16) * 15, y = (110 + 16) * 15;
    router.mouseDown(x, y, LeftButton);
    router.mouseUp(x, y, LeftButton);
    // dblClick raises DblClick without another MouseDown or Click, and the release after it raises
    // only MouseUp.
    router.dblClick(x, y);
    router.mouseUp(x, y, LeftButton);
    EXPECT_EQ(log, QStringList({"down", "up", "click", "dblclick", "up"}));
}
