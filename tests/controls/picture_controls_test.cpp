// The program's own picture controls on their user-control surfaces: the
// sprite-sheet animation, the scrolling ticker, the picture button and the
// captioned picture.
#include "fake/FakeWorld.h"
#include "ui/APNG.h"
#include "ui/Controls.h"
#include "pixel_form.h"
#include "ui/Form.h"
#include "ui/Input.h"
#include "ui/inode_pic.h"
#include "ui/moveWord.h"

#include "support/ExpectFaults.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>

namespace torvelle::testing {
namespace {

// A sheet of width x height pixels whose cell n (countX columns) is filled
// with the colour 0xFF0000nn (blue = the cell number), as a PNG.
QByteArray Sheet(int width, int height, int countX, int countY)
{
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const int cw = width / countX, ch = height / countY;
    for (int n = 0; n < countX * countY; ++n)
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x)
                img.setPixel((n % countX) * cw + x, (n / countX) * ch + y, 0xFF000000u | uint32_t(n));
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return png;
}

ui::Picture Solid(int w, int h, QRgb colour)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(colour);
    return ui::Picture{0, {}, img};
}

class SheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.pictures().put(801, Sheet(38, 530, 1, 10));
        w.pictures().put(802, Sheet(603, 345, 1, 3));
        a.bind(w.timers(), w.pictures(), w.clock());
        a.Move(0, 0, 700, 200);
    }
    uint32_t shownCell() const { return a.buffer().pixel(a.DrawLeft() + 1, a.DrawTop() + 1) & 0xFF; }

    fake::FakeWorld w;
    PixelForm f;
    ui::APNG a{f, QStringLiteral("APNG_prize")};
};

TEST_F(SheetTest, CellsOfASheetArePausedStartedAndSteppedInOrder)
{
    a.LoadAnimation(801, 5, 7, 1, 10);
    EXPECT_EQ(a.cellSize(), QSize(38, 53));
    a.Pause(3);
    EXPECT_EQ(a.lastSource(), QRect(0, 159, 38, 53));
    EXPECT_EQ(shownCell(), 3u);
    EXPECT_EQ(a.buffer().pixel(5, 7) & 0xFF, 3u);
    EXPECT_EQ(qAlpha(a.buffer().pixel(4, 7)), 0);
    EXPECT_TRUE(a.WholeAreaHits);
    EXPECT_TRUE(a.hitsAt(1, 1));

    a.Start(-1, 100);
    a.Start(12, 0);   // cell 2, the interval kept
    EXPECT_EQ(shownCell(), 2u);
    EXPECT_EQ(a.timer()->interval(), 100);
    a.Start();   // the cell kept, 40 ms
    EXPECT_EQ(a.timer()->interval(), 40);
    EXPECT_TRUE(a.timer()->enabled());
    w.advance(40 * 7);
    EXPECT_EQ(shownCell(), 9u);
    w.advance(40);
    EXPECT_EQ(shownCell(), 0u);
    a.Pause();
    w.advance(400);
    EXPECT_EQ(shownCell(), 0u);
}

TEST_F(SheetTest, ABadLoadKeepsTheSheetAndANewGridReducesTheIndex)
{
    a.LoadAnimation(801, 0, 0, 1, 10);
    a.Pause(7);
    a.LoadAnimation(802, 0, 0, 1, 0);    // no rows: nothing changes
    a.LoadAnimation(999, 0, 0, 1, 3);    // no such picture
    w.pictures().put(998, QByteArray("not a picture"));
    a.LoadAnimation(998, 0, 0, 1, 3);
    EXPECT_EQ(a.cellSize(), QSize(38, 53));
    EXPECT_EQ(shownCell(), 7u);
    a.LoadAnimation(802, 0, 0, 1, 3);
    EXPECT_EQ(a.cellSize(), QSize(603, 115));
    EXPECT_EQ(shownCell(), 7u);   // nothing repainted by the load
    a.Refresh();
    EXPECT_EQ(shownCell(), 1u);
}

// Only a sheet's header is read at the load: one damaged past it is taken,
// then draws as nothing at its first step, the fault reported.
TEST_F(SheetTest, ASheetDamagedPastItsHeaderDrawsNothingAndIsReported)
{
    // The header whole, the pixel data inverted where it starts.
    QByteArray png = w.pictures().resourceData(802, QStringLiteral("GIF"));
    const qsizetype data = png.indexOf("IDAT") + 4;
    ASSERT_GT(data, 4);
    for (qsizetype i = data; i < data + 16 && i < png.size(); ++i)
        png[i] = char(~png[i]);
    w.pictures().put(997, png);
    a.LoadAnimation(997, 0, 0, 1, 3);
    EXPECT_EQ(a.cellSize(), QSize(603, 115));
    {
        test::ExpectFaults expect(1);
        a.Refresh();
    }
    EXPECT_EQ(a.buffer().pixel(300, 50) >> 24, 0u) << "nothing drawn";
}

// A banner paused before it was shown, or sized after its sheet was
// loaded, shows its cell as soon as it comes up, before any step.
TEST_F(SheetTest, AControlComingUpOrResizedShowsItsCellAtOnce)
{
    a.Visible = false;
    a.Move(0, 0, 10, 10);
    a.LoadAnimation(802, 0, 0, 1, 3);
    a.Start(2, 200);
    a.Pause();
    a.Move(0, 0, 700, 200);
    a.Visible = true;
    EXPECT_EQ(a.lastSource(), QRect(0, 230, 603, 115));
    EXPECT_EQ(a.buffer().pixel(600, 110) & 0xFF, 2u);
    a.Visible = false;
    a.Move(0, 0, 650, 150);
    a.Visible = true;
    EXPECT_EQ(a.buffer().pixel(600, 110) & 0xFF, 2u);
}

// The ways an animation goes out of sight and comes back into it.
struct Sight {
    const char* how;
    std::function<void(PixelForm&, ui::PictureBox&, ui::APNG&, bool seen)> set;
};
void PrintTo(const Sight& s, std::ostream* os) { *os << s.how; }

class OutOfSight : public ::testing::TestWithParam<Sight> {
protected:
    void SetUp() override
    {
        w.pictures().put(801, Sheet(38, 530, 1, 10));
        box.ScaleMode = ui::ScalePixels;
        box.Move(0, 0, 1500, 1500);
        a.bind(w.timers(), w.pictures(), w.clock());
        a.Move(0, 0, 50, 60);
        a.LoadAnimation(801, 0, 0, 1, 10);
    }
    void see(bool seen) { GetParam().set(f, box, a, seen); }
    uint32_t shownCell() const { return a.buffer().pixel(1, 1) & 0xFF; }

    fake::FakeWorld w;
    PixelForm f;
    ui::PictureBox box{f, QStringLiteral("Pic1")};
    ui::APNG a{box, QStringLiteral("APNG_Jadefinish")};
};

// Out of sight a running animation neither steps nor repaints nor leaves a
// timer armed, yet keeps counting its cells by the clock: back in sight it
// shows the cell reached at once and steps on in the phase it had.
TEST_P(OutOfSight, AnAnimationCountsByTheClockWithoutWakingAndShowsItsCellWhenBack)
{
    const int64_t t0 = w.clock().monotonicMs();
    a.Start(0, 100);
    w.advance(250);
    ASSERT_EQ(shownCell(), 2u);
    see(false);
    f.takeDirty();
    EXPECT_EQ(w.timers().dueAt(*a.timer()), -1);
    EXPECT_TRUE(a.timer()->running());
    w.advance(730);
    EXPECT_EQ(a.frameIndex(), 9);
    EXPECT_EQ(shownCell(), 2u);
    EXPECT_FALSE(f.dirty());

    see(true);
    EXPECT_EQ(shownCell(), 9u);
    EXPECT_EQ(w.timers().dueAt(*a.timer()), t0 + 1000);
    w.advance(20);
    EXPECT_EQ(shownCell(), 0u);

    // Paused out of sight, it stays on the cell it had reached.
    see(false);
    w.advance(330);
    a.Pause();
    w.advance(1000);
    see(true);
    EXPECT_EQ(shownCell(), 3u);
    EXPECT_EQ(w.timers().dueAt(*a.timer()), -1);
}

INSTANTIATE_TEST_SUITE_P(Ways, OutOfSight, ::testing::Values(
    Sight{"control", [](PixelForm&, ui::PictureBox&, ui::APNG& a, bool seen) { a.Visible = seen; }},
    Sight{"box", [](PixelForm&, ui::PictureBox& b, ui::APNG&, bool seen) { b.Visible = seen; }},
    Sight{"window", [](PixelForm& f, ui::PictureBox&, ui::APNG&, bool seen) { f.Visible = seen; }},
    Sight{"minimised", [](PixelForm& f, ui::PictureBox&, ui::APNG&, bool seen) {
        f.setWindowState(seen ? ui::StateNormal : ui::StateMinimized);
    }}),
    [](const auto& info) { return std::string(info.param.how); });

// ---- the ticker

class TickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.bind(w.timers(), w.loop());
        t.Move(0, 0, 300, 25);
        t.onEndShow = [this](double id) { ended.push_back(id); };
    }
    fake::FakeWorld w;
    PixelForm f;
    ui::moveWord t{f, QStringLiteral("moveWord1")};
    std::vector<double> ended;
};

TEST_F(TickerTest, FontSizesAreKeptBetweenEightAndTwentyFour)
{
    for (auto [in, out] : std::vector<std::pair<int, double>>{{30, 24}, {8, 8}, {-5, 8}, {12, 12}}) {
        t.setFontSize(in);
        EXPECT_EQ(t.FontSize, out) << in;
    }
}

TEST_F(TickerTest, AddTrimsQueuesAndStartsTheTimerOnlyForText)
{
    EXPECT_EQ(t.Add(QStringLiteral("   ")), 0);
    EXPECT_FALSE(t.timer()->enabled());
    EXPECT_EQ(t.Add(QStringLiteral("  word ")), 1);
    EXPECT_EQ(t.Add(QStringLiteral("more")), 2);
    ASSERT_EQ(t.queued().size(), 2);
    EXPECT_EQ(t.queued()[0].text, QStringLiteral("word"));
    EXPECT_EQ(t.queued()[0].foreColor, ui::moveWord::DefaultColor);
    EXPECT_TRUE(t.timer()->enabled());
    EXPECT_EQ(t.timer()->interval(), 100);
}

TEST_F(TickerTest, AMessageCrossesTheTickerThenEndShowAndTheNextOne)
{
    t.setFontBold(1);
    const QString text = QStringLiteral("abc");
    const double measured = ui::textSize(t, text + QStringLiteral("  ")).width();
    t.Add(text, ui::vbRgb(0, 0, 0), ui::vbRgb(0, 0, 255));
    t.Add(QStringLiteral("next"));
    const int needed = int(std::lround(measured + 300)) / 6 + 1;
    w.advance(100);   // the first frame, drawn at the right edge
    EXPECT_EQ(t.ticksNeeded(), needed);
    EXPECT_EQ(t.count(), 1);
    for (int i = 1; i <= needed; ++i) {
        w.advance(100);
        EXPECT_TRUE(ended.empty()) << i;
    }
    w.advance(100);   // the tick after the last frame
    EXPECT_EQ(ended, std::vector<double>{1});
    w.advance(100);
    EXPECT_EQ(t.current().text, QStringLiteral("next"));
    EXPECT_EQ(t.count(), 1);
}

TEST_F(TickerTest, TheShadowLiesRightAndBelowTheTextAndRedIsSeeThrough)
{
    t.setFontBold(1);
    t.Add(QStringLiteral("WWWW"), ui::vbRgb(0, 0, 0), ui::vbRgb(0, 0, 255));
    w.advance(100);
    for (int i = 0; i < 20; ++i)
        w.advance(100);
    // Now drawn at left = 300 - 6 * 20 = 180: black text from (179, 1),
    // its blue shadow from (180, 2), showing past the text's right and
    // bottom edges.
    const QImage shown = t.composed();
    QRect black, blue;
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 25; ++y) {
            const QRgb p = shown.pixel(x, y);
            if (p == 0xFF000000u)
                black |= QRect(x, y, 1, 1);
            if (p == 0xFF0000FFu)
                blue |= QRect(x, y, 1, 1);
        }
    ASSERT_FALSE(black.isEmpty());
    EXPECT_GE(black.left(), 179);
    EXPECT_GE(black.top(), 1);
    EXPECT_EQ(blue.right(), black.right() + 1);
    EXPECT_EQ(blue.bottom(), black.bottom() + 1);
    EXPECT_EQ(qAlpha(shown.pixel(5, 5)), 0);   // the red background
    EXPECT_FALSE(t.hitsAt(5, 5));
}

TEST_F(TickerTest, APriorityMessageIsShownRightAfterTheOneOnScreen)
{
    t.Add(QStringLiteral("a"));
    w.advance(100);   // "a" on screen
    t.Add(QStringLiteral("b"));
    t.Add(QStringLiteral("c"));
    EXPECT_EQ(t.Add(QStringLiteral("urgent"), ui::moveWord::DefaultColor, ui::moveWord::DefaultColor, 1), 4);
    while (ended.size() < 4)
        w.advance(100);
    EXPECT_EQ(ended, (std::vector<double>{1, 4, 2, 3}));
}

TEST_F(TickerTest, AFullRingTakesNothingAndKeepsTheOrder)
{
    t.Add(QStringLiteral("a"));
    w.advance(100);   // "a" on screen
    for (int i = 0; i < 198; ++i)
        ASSERT_GT(t.Add(QStringLiteral("m%1").arg(i)), 0) << i;
    EXPECT_EQ(t.Add(QStringLiteral("one too many")), 0);
    EXPECT_EQ(t.Add(QStringLiteral("one too many"), 0, 0, 1), 0);
    EXPECT_EQ(t.queued().size(), 199);
    EXPECT_EQ(t.queued().last().text, QStringLiteral("m197"));
    EXPECT_EQ(t.queued()[1].text, QStringLiteral("m0"));
}

TEST_F(TickerTest, AnAddRightAfterEndShowWaitsForTheNextTick)
{
    t.Add(QStringLiteral("a"));
    w.advance(100);
    while (ended.empty())
        w.advance(100);
    const int64_t before = w.clock().monotonicMs();
    EXPECT_EQ(t.Add(QStringLiteral("b")), 2);
    EXPECT_GE(w.clock().monotonicMs() - before, 1);
    EXPECT_EQ(t.count(), 0);   // the tick after EndShow found the queue empty
}

// ---- the picture button

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        b.Move(10, 10, 20, 10);
        b.onClick = [this] { ++clicks; };
        b.onMouseDown = [this](int, int, double, double) { ++downs; };
    }
    PixelForm f;
    ui::inode_pic b{f, QStringLiteral("ImgShowSort")};
    int clicks = 0, downs = 0;
};

TEST_F(ButtonTest, APlacedButtonShowsNoCaptionAndInitResetsIt)
{
    EXPECT_EQ(b.iCaption(), QStringLiteral("1"));
    EXPECT_EQ(b.iColor(), 0xFFFFFF);
    EXPECT_EQ(b.iFontSize(), 10);
    b.Refresh();
    EXPECT_TRUE(b.iFont().isEmpty());
    EXPECT_EQ(qAlpha(b.buffer().pixel(10, 5)), 0);   // no caption drawn

    b.setINotPic(Solid(20, 10, qRgb(9, 9, 9)));
    b.setMouseInPic(Solid(20, 10, qRgb(1, 1, 1)));
    const int redraws = b.redraws();
    b.init();
    EXPECT_EQ(b.iFont(), QStringLiteral("宋体"));
    EXPECT_EQ(b.iFontSize(), 10);
    EXPECT_EQ(b.iColor(), 0);
    EXPECT_TRUE(b.iCaption().isEmpty());
    EXPECT_TRUE(b.MouseInPic().isNull());
    EXPECT_FALSE(b.iNotPic().isNull());
    EXPECT_EQ(b.redraws(), redraws);
}

TEST_F(ButtonTest, HoverAndSelectionFollowThePicturesThatAreSet)
{
    b.setISelectPic({});
    b.Refresh();
    const int redraws = b.redraws();
    b.MouseIn();
    EXPECT_EQ(b.iState(), 0);
    EXPECT_EQ(b.redraws(), redraws);
    b.setMouseOriPic(Solid(20, 10, qRgb(0, 0, 200)));   // something to hit
    b.setMouseInPic(Solid(20, 10, qRgb(0, 200, 0)));
    ui::mouseMove(f, 15, 15, 0, 0);
    EXPECT_EQ(b.iState(), 1);
    EXPECT_EQ(b.buffer().pixel(3, 3), qRgb(0, 200, 0));
    b.setMouseOriPic({});
    b.MouseOut();
    EXPECT_EQ(b.iState(), 1);   // no normal picture to go back to
    b.setMouseOriPic(Solid(20, 10, qRgb(0, 0, 200)));
    b.MouseOut();
    EXPECT_EQ(b.iState(), 0);

    ui::click(f, 15, 15, ui::LeftButton, 0);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 1);   // raised by the press, not again by the release
    EXPECT_EQ(b.iState(), 0);
    b.setISelectPic(Solid(20, 10, qRgb(200, 0, 0)));
    ui::mouseDown(f, 15, 15, ui::LeftButton, 0);
    EXPECT_EQ(b.iState(), 2);
    EXPECT_EQ(clicks, 2);
    b.MouseIn();
    b.MouseOut();
    EXPECT_EQ(b.iState(), 2);
}

TEST_F(ButtonTest, StateThreeDrawsOnlyTheCaptionAndWhiteIsNeitherShownNorHit)
{
    b.init();
    QImage pic(20, 10, QImage::Format_ARGB32);
    pic.fill(Qt::white);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            pic.setPixel(x, y, qRgb(0, 0, 200));
    b.setMouseOriPic(ui::Picture{0, {}, pic});
    b.Refresh();
    EXPECT_TRUE(b.hitsAt(2, 2));
    EXPECT_FALSE(b.hitsAt(15, 2));
    EXPECT_EQ(qAlpha(b.composed().pixel(15, 2)), 0);
    EXPECT_EQ(ui::click(f, 25, 12, ui::LeftButton, 0).control, nullptr);
    EXPECT_EQ(clicks, 0);

    b.setICaption(QStringLiteral("X"));
    b.setIState(3);
    bool captionPixel = false, picturePixel = false;
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 10; ++y) {
            const QRgb p = b.buffer().pixel(x, y);
            captionPixel |= qAlpha(p) != 0 && qRed(p) == 0 && qBlue(p) == 0;
            picturePixel |= p == qRgb(0, 0, 200);
        }
    EXPECT_TRUE(captionPixel);
    EXPECT_FALSE(picturePixel);
}

TEST(SurfaceTest, ASurfaceAboveTheLimitIsNotMadeAndDrawsNothing)
{
    PixelForm f;
    ui::inode_pic b{f, QStringLiteral("big")};
    b.Move(0, 0, 100, 100);
    EXPECT_EQ(b.surface().size(), QSize(100, 100));
    b.Move(0, 0, 9000, 8000);   // 72 million pixels
    EXPECT_TRUE(b.surface().isNull());
    b.setMouseOriPic(Solid(20, 10, qRgb(0, 0, 200)));
    b.Cls(255);
    b.Refresh();
    EXPECT_TRUE(b.composed().isNull());
    EXPECT_FALSE(b.hitsAt(5, 5));
}

// ---- the captioned picture

TEST(CaptionedPictureTest, SizesCaptionAndShape)
{
    PixelForm f;
    ui::iPic p{f, QStringLiteral("iPic1")};
    for (auto [in, out] : std::vector<std::pair<int, int>>{{20, 12}, {5, 8}, {10, 10}}) {
        p.setFontSize(in);
        EXPECT_EQ(p.fontSize(), out);
    }
    p.setText(QStringLiteral("x"));
    EXPECT_TRUE(p.buffer().isNull() || qAlpha(p.buffer().pixel(0, 0)) == 0);
    const ui::Picture red = Solid(40, 30, qRgb(255, 0, 0));
    p.setBackPic(red);
    EXPECT_EQ(p.pixelSize(), QSize(40, 30));
    const auto whitePixels = [&p] {
        int n = 0;
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 30; ++y)
                n += p.composed().pixel(x, y) == 0xFFFFFFFFu;
        return n;
    };
    EXPECT_EQ(whitePixels(), 0);   // the caption waits for the next redraw
    EXPECT_FALSE(p.hitsAt(5, 5));  // red is see-through
    p.Refresh();
    EXPECT_GT(whitePixels(), 0);
    // White bold caption at the bottom right, part of the shape over red.
    int minX = 40, minY = 30;
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 30; ++y)
            if (p.composed().pixel(x, y) == 0xFFFFFFFFu) {
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                EXPECT_TRUE(p.hitsAt(x, y));
            }
    EXPECT_GT(minX, 20);
    EXPECT_GT(minY, 10);
    EXPECT_FALSE(p.hitsAt(2, 2));
}

} // namespace
} // namespace torvelle::testing
