// The window of a form: what it paints and where its clicks go; it repaints
// when its form's dirty mark is set, and only then, and paintNow paints
// before it returns and runs no other event.
#include "ui/CompactImage.h"
#include "ui/ControlArray.h"
#include "widgets/Desktop.h"
#include "widgets/FormView.h"
#include "support/TestOutput.h"
#include "support/TestPrinters.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace torvelle;
using namespace torvelle::ui;

namespace {

Picture solid(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    return {0, "GIF", img};
}

// A form in twips with a pixel table: a green table, a stretched red tile
// array, a caption and a chat line.
struct Table : Form {
    Table() : Form("MainForm")
    {
        Width = 200 * 15;
        Height = 120 * 15;
        Pic1.ScaleMode = ScalePixels;
        Pic1.Move(0, 0, 200 * 15, 120 * 15);
        Pic1.BackColor = vbHtml(0x008000);
        Image& t0 = MJ.create(0, Pic1);
        t0.Stretch = true;
        t0.Move(20.5, 10, 40, 60);
        t0.setPicture(solid(4, 4, Qt::red));
        Image& t1 = MJ.Load(1);
        t1.Left = 90;
        t1.Visible = true;
        t1.setPicture(solid(2, 2, Qt::blue));
        Caption1.ForeColor = vbHtml(0xFFFF00);
        Caption1.FontSize = 18;
        Caption1.FontBold = true;
        Caption1.Move(10, 80, 150, 30);
        Caption1.setCaption("东南西北");
        Chat.Move(140, 10, 50, 20);
        Chat.BackColor = 0;
        MJ.onMouseDown = [this](int i, int b, int, double x, double y) {
            log << QString("tile %1 button %2 at %3,%4").arg(i).arg(b).arg(x).arg(y);
        };
        Pic1.onMouseDown = [this](int, int, double x, double y) { log << QString("table %1,%2").arg(x).arg(y); };
    }
    PictureBox Pic1{*this, "Pic1"};
    ControlArray<Image> MJ{"MJ_Image"};
    Label Caption1{Pic1, "Caption1"};
    TextBox Chat{Pic1, "Chat"};
    QStringList log;
};

} // namespace

TEST(WidgetsFormView, PaintsTheModelAndWritesAScreenshot)
{
    Table t;
    const QImage shot = widgets::grab(t);
    ASSERT_EQ(shot.size(), QSize(200, 120));
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(0, 0x80, 0));        // the table
    EXPECT_EQ(shot.pixelColor(40, 40), QColor(Qt::red));         // stretched to 40 x 60
    EXPECT_EQ(shot.pixelColor(95, 40), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(145, 15), QColor(Qt::black));      // the chat line
    int yellow = 0;
    for (int y = 80; y < 110; ++y)
        for (int x = 10; x < 160; ++x)
            yellow += shot.pixelColor(x, y) == QColor(Qt::yellow);
    EXPECT_GT(yellow, 50) << "the caption is drawn in its colour";
    EXPECT_TRUE(shot.save(test::outputDir() + "/widgets_formview.png"));

    t.MJ(0).Visible = false;   // a change shows at the next picture
    EXPECT_EQ(widgets::grab(t).pixelColor(40, 40), QColor(0, 0x80, 0));
}

// A frame cut from a small skin as the window paints shows what a picture
// of the whole window with the parts drawn onto black would show, in a
// whole paint and in a paint of a few places; a control over it covers it.
TEST(WidgetsFormView, ABackdropPaintsAsAPictureOfTheWholeWindowWould)
{
    QImage skin(6, 9, QImage::Format_ARGB32);
    for (int y = 0; y < skin.height(); ++y)
        for (int x = 0; x < skin.width(); ++x)
            skin.setPixelColor(x, y, QColor(40 * x, 25 * y, 200, x == 5 ? 128 : 255));
    Form form("MainForm");
    form.Move(0, 0, 60 * 15, 40 * 15);
    form.BackColor = vbHtml(0xFFFFFF);
    PictureBox inside(form, "Pic1");
    inside.Move(2 * 15, 3 * 15, 56 * 15, 35 * 15);
    inside.BackColor = vbHtml(0x008000);
    Backdrop frame;
    frame.size = QSize(60, 40);
    // The skin as the program keeps it: at a byte a pixel with its colours.
    frame.source = CompactImage(skin);
    ASSERT_EQ(frame.source.format(), QImage::Format_Indexed8);
    frame.pieces = {{{0, 0, 2, 3}, {0, 0, 2, 3}},
                    {{2, 0, 56, 3}, {2, 0, 2, 3}},
                    {{58, 0, 2, 40}, {4, 3, 2, 6}},
                    {{0, 3, 2, 37}, {0, 3, 2, 6}}};
    form.Backdrop = frame;

    QImage canvas(60, 40, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    {
        QPainter p(&canvas);
        for (const Backdrop::Piece& piece : frame.pieces)
            p.drawImage(piece.onto, skin, piece.from);
        p.fillRect(2, 3, 56, 35, QColor(0, 0x80, 0));
    }
    const QImage expected = canvas.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(widgets::grab(form).convertToFormat(QImage::Format_RGB32), expected);

    const QRegion places = QRegion(30, 0, 10, 5) + QRect(55, 20, 5, 10) + QRect(0, 38, 4, 2);
    QImage partial(60, 40, QImage::Format_RGB32);
    partial.fill(Qt::magenta);
    widgets::FormView view(form);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.syncFromModel();
    view.render(&partial, QPoint(), places);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(partial.pixel(x, y), places.contains(QPoint(x, y)) ? expected.pixel(x, y) : QColor(Qt::magenta).rgb())
                << x << "," << y;
}

TEST(WidgetsFormView, MouseInputReachesTheHandlerUnderThePointer)
{
    Table t;
    widgets::FormView view(t);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QTest::mouseClick(&view, Qt::RightButton, {}, QPoint(30, 20));
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(100, 15));
    t.MJ(1).Enabled = false;
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(100, 15));
    EXPECT_EQ(t.log, QStringList({"tile 0 button 2 at 9.5,10", "tile 1 button 1 at 10,5", "table 100,15"}));
    t.log.clear();

    int dbl = -1;
    t.MJ.onDblClick = [&](int i) { dbl = i; };
    QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(dbl, 0);

    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(150, 15));
    QTest::keyClicks(&view, "ni hao");
    EXPECT_EQ(t.Chat.text(), "ni hao");
}

TEST(WidgetsFormView, TheDesktopShowsAViewForEachVisibleFormAndDropsItWithTheForm)
{
    widgets::Desktop desktop;
    auto form = std::make_unique<Table>();
    desktop.syncViews();
    EXPECT_EQ(desktop.viewOf(*form), nullptr);
    form->Show();
    desktop.syncViews();
    widgets::FormView* view = desktop.viewOf(*form);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->size(), QSize(200, 120));
    form->Hide();
    desktop.syncViews();
    EXPECT_FALSE(view->isVisible());
    form.reset();
    EXPECT_EQ(view->form(), nullptr);
}

namespace {

struct PaintCounter : QObject {
    int paints = 0;
    QRegion painted;   // where the paints went
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }
};

class Repaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.Show();
        desktop.syncViews();
        view = desktop.viewOf(form);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
        view->installEventFilter(&counter);
        paintsAfterEvents();
    }

    // Runs what the event loop has waiting (the queued sync, the update
    // requests) and returns the paints it brought.
    int paintsAfterEvents()
    {
        counter.paints = 0;
        counter.painted = QRegion();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return counter.paints;
    }

    widgets::Desktop desktop;
    Table form;
    PaintCounter counter;
    widgets::FormView* view = nullptr;
};

TEST_F(Repaint, AChangeRepaintsTheWindowOnceAndNothingElseDoes)
{
    EXPECT_EQ(paintsAfterEvents(), 0) << "an unchanged window is not repainted";
    form.Caption1.setCaption("carol");
    form.Caption1.Left = 20;
    EXPECT_EQ(paintsAfterEvents(), 1);
    form.Caption1.setCaption("carol");
    form.Caption1.Left = 20;
    form.Caption1.Tag = "not shown";
    EXPECT_EQ(paintsAfterEvents(), 0);
}

// The window repaints where the control was and where it is now, a
// pixel around each for edges between pixels, and nowhere else.
TEST_F(Repaint, AChangeRepaintsOnlyWhereTheControlWasAndWhereItIsNow)
{
    form.Chat.Left = 100;   // 140, 10, 50 x 20 in the table's pixels
    paintsAfterEvents();
    EXPECT_EQ(counter.painted, QRegion(QRect(139, 9, 52, 22)) + QRect(99, 9, 52, 22));
    form.MJ(0).Visible = false;   // 20.5 wide 40 from 10 down 60
    paintsAfterEvents();
    EXPECT_EQ(counter.painted, QRegion(QRect(19, 9, 43, 62)));
    form.MJ(1).ZOrder(1);
    paintsAfterEvents();
    EXPECT_EQ(counter.painted, QRegion(QRect(89, 9, 42, 62)));
}

// What the window shows after a run of partial repaints is what a whole
// paint of the form gives: moves, hides, stacking changes, a box moved
// with what it holds and a caption running past its label leave no trail.
TEST_F(Repaint, PartialRepaintsLeaveNoTrail)
{
    const std::vector<std::function<void()>> changes = {
        [this] { form.Chat.Left = 100; },
        [this] { form.MJ(1).Visible = false; },
        [this] {
            form.MJ(1).Visible = true;
            form.MJ(1).Left = 40;
            form.MJ(0).ZOrder(0);
        },
        [this] { form.Caption1.setCaption(QStringLiteral("东南西北东南西北东南西北")); },
        [this] { form.Caption1.Top = 50; },
        [this] { form.Pic1.Move(30 * 15, 20 * 15, 150 * 15, 90 * 15); },
        [this] { form.MJ.Unload(1); },
        [this] { form.Pic1.Visible = false; },
    };
    const auto onScreen = [this] {
        return view->screen()->grabWindow(view->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        paintsAfterEvents();
        EXPECT_EQ(onScreen(), widgets::grab(form).convertToFormat(QImage::Format_RGB32)) << "change " << i;
    }
}

TEST_F(Repaint, TheWindowFollowsTheFormsPlaceSizeAndVisibility)
{
    form.Move(30 * 15, 40 * 15, 300 * 15, 150 * 15);
    form.Caption = QStringLiteral("桌");
    paintsAfterEvents();
    EXPECT_EQ(view->size(), QSize(300, 150));
    EXPECT_EQ(view->pos(), QPoint(30, 40));
    EXPECT_EQ(view->windowTitle(), QStringLiteral("桌"));
    form.Hide();
    paintsAfterEvents();
    EXPECT_FALSE(view->isVisible());
}

TEST_F(Repaint, PaintNowPaintsBeforeReturningWithoutRunningOtherEvents)
{
    bool otherEventRan = false;
    QMetaObject::invokeMethod(&counter, [&] { otherEventRan = true; }, Qt::QueuedConnection);
    form.Caption1.setCaption("carol");
    desktop.paintNow();
    EXPECT_EQ(counter.paints, 1);
    EXPECT_FALSE(otherEventRan);
    desktop.paintNow();
    EXPECT_EQ(counter.paints, 1) << "nothing changed since";
    EXPECT_EQ(paintsAfterEvents(), 0) << "the update already painted";
    EXPECT_TRUE(otherEventRan);
}

} // namespace

namespace {

// A shaped, translucent, topmost form: its window takes the outline as its
// mask, the opacity and the stacking, and follows when they change.
TEST(FormViewLook, TheWindowTakesTheShapeOpacityAndStacking)
{
    widgets::Desktop desktop;
    Form bubble("frmSpeakBox");
    bubble.Move(0, 0, 40 * 15, 20 * 15);
    bubble.Shape = QRegion(QRect(2, 1, 30, 15));
    bubble.Opacity = 208;
    bubble.TopMost = true;
    bubble.Visible = true;
    desktop.syncViews();
    widgets::FormView* view = desktop.viewOf(bubble);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->mask(), QRegion(QRect(2, 1, 30, 15)));
    EXPECT_NEAR(view->windowOpacity(), 208 / 255.0, 0.01);
    EXPECT_TRUE(view->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(view->isVisible());

    bubble.Shape = QRegion();
    bubble.Opacity = 0;
    bubble.TopMost = false;
    desktop.syncViews();
    EXPECT_TRUE(view->mask().isEmpty());
    EXPECT_NEAR(view->windowOpacity(), 0.0, 0.01);
    EXPECT_FALSE(view->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(view->isVisible());
}

} // namespace

// Texts printed on a picture box: kept with their font, colour and place
// until Cls, in the box's drawing units, and painted between the box's
// picture and the controls inside.
TEST(WidgetsFormView, TextsPrintedOnABoxStayUntilClsAndArePainted)
{
    Table t;
    PictureBox& box = t.Pic1;   // 200 x 120 pixels, measured in pixels
    box.FontSize = 12;
    box.ForeColor = vbHtml(0xFF0000);
    box.CurrentX = 70;
    box.CurrentY = 40;
    const double h = box.TextHeight("W");
    EXPECT_NEAR(h, lineHeight(box), 1e-9);
    box.Print("WWW");
    EXPECT_EQ(box.CurrentX, 0);
    EXPECT_NEAR(box.CurrentY, 40 + h, 1e-9) << "the next line starts below";
    box.ForeColor = vbHtml(0x0000FF);
    box.FontSize = 9;
    box.Print("next");
    ASSERT_EQ(box.drawnTexts().size(), 2u);
    EXPECT_EQ(box.drawnTexts()[0], (DrawnText{70, 40, "WWW", "宋体", 12, false, vbHtml(0xFF0000)}));
    EXPECT_EQ(box.drawnTexts()[1], (DrawnText{0, 40 + h, "next", "宋体", 9, false, vbHtml(0x0000FF)}));

    const QImage shot = widgets::grab(t);
    auto count = [](const QImage& img, QRect area, auto test) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += test(img.pixelColor(x, y));
        return n;
    };
    auto red = [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
    auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; };
    const QRect first(70, 40, int(box.TextWidth("WWW")), int(h));
    EXPECT_GT(count(shot, first, red), 20) << "the text shows in its colour at its place";
    const double h2 = box.TextHeight("next");
    EXPECT_GT(count(shot, QRect(0, int(40 + h), 20, int(h2)), blue), 5);
    EXPECT_EQ(count(shot, QRect(21, int(40 + h), 39, int(h2)), blue), 0) << "the tile above hides the text";
    EXPECT_TRUE(shot.save(test::outputDir() + "/widgets_printed_text.png"));

    box.Cls();
    EXPECT_TRUE(box.drawnTexts().empty());
    EXPECT_EQ(box.CurrentY, 0);
    const QImage cleared = widgets::grab(t);
    const QRect beforeTile(70, 40, 20, int(h));   // the blue tile stands from x 90
    EXPECT_GT(count(shot, beforeTile, red), 10);
    EXPECT_EQ(count(cleared, beforeTile, [](QColor c) { return c != QColor(0, 0x80, 0); }), 0);
}

TEST(WidgetsFormView, PrintingFollowsTheBoxUnitsAndItsScale)
{
    Table t;
    PictureBox panel(t.Pic1, "panel");   // measured in twips inside
    panel.Move(10, 10, 100, 50);
    panel.FontSize = 10;
    panel.CurrentX = 150;
    panel.CurrentY = 300;
    const double hPixels = textSize(panel, "x").height();
    EXPECT_NEAR(panel.TextHeight("x"), hPixels * 15, 1e-9);
    panel.Print("x");
    EXPECT_EQ(panel.drawnTexts().back().x, 10);
    EXPECT_EQ(panel.drawnTexts().back().y, 20);
    // Two units a pixel across, half a unit down, from (-10, 5).
    panel.Scale(-10, 5, 190, 30);
    EXPECT_NEAR(panel.TextHeight("x"), hPixels / 2, 1e-9);
    EXPECT_NEAR(panel.TextWidth("x"), textSize(panel, "x").width() * 2, 1e-9);
    panel.CurrentX = 30;
    panel.CurrentY = 10;
    panel.Print("y");
    EXPECT_EQ(panel.drawnTexts().back().x, 20);
    EXPECT_EQ(panel.drawnTexts().back().y, 10);
    EXPECT_EQ(panel.CurrentX, -10) << "a new line starts at the left edge";
    panel.Cls();
    EXPECT_EQ(panel.CurrentY, 5);
    panel.Scale();
    panel.Cls();
    EXPECT_EQ(panel.CurrentY, 0);
}
