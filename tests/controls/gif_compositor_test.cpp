// Frames composed on the canvas with their disposal, coloured over what lies
// under the control, and scaled by the Stretch rule.
#include "controls/GifCompositor.h"
#include "gif_fixture.h"

namespace torvelle::testing {
namespace {

constexpr QRgb Under = 0xFF00FF00u, Black = 0xFF000000u, White = 0xFFFFFFFFu;
constexpr QRgb RedPx = 0xFFFF0000u, BluePx = 0xFF0000FFu;
// This is the two-colour palette: index 0 is red and index 1 is blue.
const std::vector<uint32_t> RedBlue = {0xFF0000, 0x0000FF};

// Frames 1..n in turn, each drawn over a fresh picture of Under; the last.
QImage ShowUpTo(GifRig& rig, int n)
{
    // Frame 1 is drawn before any step, so an n below 2 returns frame 1.
    QImage shown = rig.draw(Under);
    for (int i = 1; i < n; ++i) {
        rig.gif.setAction(3);
        shown = rig.draw(Under);
    }
    return shown;
}

// Returns the pixels of row y, from left to right.
std::vector<QRgb> Row(const QImage& img, int y = 0)
{
    std::vector<QRgb> px;
    for (int x = 0; x < img.width(); ++x)
        px.push_back(img.pixel(x, y));
    return px;
}

TEST(GifCompositor, FixtureSThirdFrame)
{
    GifRig rig;
    rig.gif.setDelayAnimation(0);
    ASSERT_EQ(rig.load(FixtureS()), 3);
    const QImage shown = ShowUpTo(rig, 3);
    // Fixture S's third frame is a 2 by 2 checkerboard of black and white.
    EXPECT_EQ(Row(shown, 0), (std::vector<QRgb>{Black, White}));
    EXPECT_EQ(Row(shown, 1), (std::vector<QRgb>{White, Black}));
}

TEST(GifCompositor, TransparencyAndDisposal)
{
    const TestFrame solo{.width = 2, .pixels = {0, 1}, .trans = 0};
    const TestFrame first{.width = 2, .pixels = {0, 0}, .disposal = 1};
    const TestFrame second{.width = 2, .pixels = {0, 1}, .trans = 0};
    TestFrame restoring = first;
    restoring.disposal = 2;
    // mask says whether the canvas is expected to carry a see-through mask. It is set where a
    // pixel can be left uncovered, by a disposal 2 or by a see-through first frame, and not for a
    // single frame drawn straight.
    const struct {
        const char* what;
        std::vector<TestFrame> frames;
        bool mask;
        std::vector<QRgb> shown;
        int upTo = 0;   // the frame shown last, counting on past the end; 0 the last
    } cases[] = {
        {"one transparent frame, drawn straight", {solo}, false, {Under, BluePx}},
        {"disposal 1 keeps frame 1 under frame 2", {first, second}, false, {RedPx, BluePx}},
        {"disposal 2 clears frame 1", {restoring, second}, true, {Under, BluePx}},
        {"the next pass starts blank under frame 1", {second, first}, true, {Under, BluePx}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GifRig rig({2, 1});
        rig.gif.setDelayAnimation(0);
        const int n = rig.load(BuildGif(RedBlue, c.frames));
        ASSERT_EQ(n, int(c.frames.size()));
        EXPECT_EQ(rig.gif.image().Canvas.HasMask, c.mask);
        // With upTo 3 on two frames, the third step wraps to frame 1, which is drawn over a blank
        // canvas, so Under shows through its index 0 instead of frame 2's red.
        EXPECT_EQ(Row(ShowUpTo(rig, c.upTo ? c.upTo : n)), c.shown);
    }
}

// A frame whose data ends after its first row, index 0 see-through: the
// rows it did not reach show what lies under them, and its disposal clears
// its whole area.
TEST(GifCompositor, RowsTheDataDidNotReachShowTheCanvasUnderASeeThroughIndexZero)
{
    const TestFrame red{.width = 2, .height = 2, .pixels = {0, 0, 0, 0}, .disposal = 1};
    const TestFrame cut{.width = 2, .height = 2, .pixels = {1, 0}, .disposal = 2, .trans = 0};
    const TestFrame clear{.pixels = {0}, .trans = 0};
    GifRig rig({2, 2});
    rig.gif.setDelayAnimation(0);
    ASSERT_EQ(rig.load(BuildGif(RedBlue, {red, cut, clear})), 3);
    const QImage second = ShowUpTo(rig, 2);
    EXPECT_EQ(Row(second, 0), (std::vector<QRgb>{BluePx, RedPx}));
    // Row 0 takes the one row of data, blue and then frame 1's red through the see-through index
    // 0, while row 1 keeps frame 1's red.
    EXPECT_EQ(Row(second, 1), (std::vector<QRgb>{RedPx, RedPx}));
    rig.gif.setAction(3);
    const QImage third = rig.draw(Under);
    // The cut frame's disposal 2 clears both rows, including the one its data never reached, so
    // frame 3 shows Under everywhere and canvas row 1 is fully transparent.
    EXPECT_EQ(Row(third, 0), (std::vector<QRgb>{Under, Under}));
    EXPECT_EQ(Row(third, 1), (std::vector<QRgb>{Under, Under}));
    EXPECT_EQ(Row(rig.gif.image().Canvas.Image, 1), (std::vector<QRgb>{0, 0}));
}

TEST(GifCompositor, RestoreToPreviousPutsCanvasAndMaskBack)
{
    TestFrame base{.width = 10, .height = 3, .trans = 0};
    // Every third pixel of the base is index 0, which is see-through.
    for (int i = 0; i < 30; ++i)
        base.pixels.push_back(uint8_t(i % 3 == 0 ? 0 : 1));
    // Frame 2 covers a 5 by 2 block from x 3 in blue and asks for the canvas under it back
    // afterwards.
    TestFrame undone{.left = 3, .width = 5, .height = 2, .pixels = std::vector<uint8_t>(10, 1), .disposal = 3};
    GifRig rig({10, 3});
    rig.gif.setDelayAnimation(0);
    ASSERT_EQ(rig.load(BuildGif(RedBlue, {base, undone, base})), 3);
    ASSERT_TRUE(rig.gif.image().Canvas.HasMask);
    rig.draw();
    const QImage before = rig.gif.image().Canvas.Image;
    rig.gif.setAction(3);
    const QImage shown = rig.draw(Under);
    EXPECT_EQ(shown.pixel(3, 0), BluePx);
    // The picture shown for frame 2 has its blue, while the canvas left behind is already the one
    // from frame 1.
    EXPECT_EQ(rig.gif.image().Canvas.Image, before);
}

TEST(GifCompositor, OpaqueFrameShowsTheIndexTheFrameBeforeMadeTransparent)
{
    const TestFrame see{.width = 2, .pixels = {0, 1}, .trans = 0};
    const TestFrame opaque{.width = 2, .pixels = {0, 0}};
    GifRig rig({2, 1});
    rig.gif.setDelayAnimation(0);
    ASSERT_EQ(rig.load(BuildGif(RedBlue, {see, opaque})), 2);
    // The second frame has no transparent index, so its index 0 shows red even though frame 1 made
    // index 0 see-through.
    EXPECT_EQ(Row(ShowUpTo(rig, 2)), (std::vector<QRgb>{RedPx, RedPx}));
}

// Frames far apart on a wide canvas: each is drawn, mirrored and cleared
// where it lies, and the blank canvas between them shows what is under.
TEST(GifCompositor, FramesFarApartAreDrawnMirroredAndClearedWhereTheyLie)
{
    // The 3000 by 2 canvas holds a blue 2 by 2 frame kept at the left, a red 10 by 2 frame at x
    // 2990 that disposal 2 clears, and a blue-red pair kept at x 1500.
    const TestFrame left{.width = 2, .height = 2, .pixels = {1, 1, 1, 1}, .disposal = 1};
    const TestFrame right{.left = 2990, .width = 10, .height = 2, .pixels = std::vector<uint8_t>(20, 0), .disposal = 2};
    const TestFrame middle{.left = 1500, .width = 2, .pixels = {1, 0}, .disposal = 1};
    GifRig rig({3000, 2});
    rig.gif.setDelayAnimation(0);
    ASSERT_EQ(rig.load(BuildGif(RedBlue, {left, right, middle})), 3);
    ASSERT_TRUE(rig.gif.image().Canvas.HasMask);
    QImage shown = ShowUpTo(rig, 2);
    EXPECT_EQ(shown.pixel(1, 1), BluePx);
    // After frame 2 the middle is still blank canvas.
    EXPECT_EQ(shown.pixel(1500, 0), Under);
    EXPECT_EQ(shown.pixel(2995, 1), RedPx);
    rig.gif.setAction(3);
    shown = rig.draw(Under);
    EXPECT_EQ(shown.pixel(1500, 0), BluePx);
    EXPECT_EQ(shown.pixel(1501, 0), RedPx);
    EXPECT_EQ(shown.pixel(2995, 1), Under);   // frame 2 cleared its place

    const QImage canvas = rig.gif.image().Canvas.Image;
    rig.gif.setMirrored(1);
    // Mirroring flips the composed canvas horizontally.
    EXPECT_EQ(rig.gif.image().Canvas.Image, canvas.mirrored(true, false));
    // Back to frame 1: the canvas is blank again but for the mirrored frame.
    rig.gif.setAction(3);
    shown = rig.draw(Under);
    QImage expected(3000, 2, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    // The left frame, 2 wide at x 0, mirrors to 3000 - 0 - 2 = 2998.
    for (const QPoint p : {QPoint(2998, 0), QPoint(2999, 0), QPoint(2998, 1), QPoint(2999, 1)})
        expected.setPixel(p, BluePx);
    EXPECT_EQ(rig.gif.image().Canvas.Image, expected);
    EXPECT_EQ(shown.pixel(2999, 1), BluePx);
    // x 1498 is where the middle frame mirrors to, and it is blank on this new pass.
    EXPECT_EQ(shown.pixel(1498, 0), Under);
}

TEST(GifCompositor, StretchRule)
{
    // Each case gives a Stretch value and a control size, then the scales and size that
    // CalcStretch should leave for a 100 by 50 canvas.
    const struct {
        int stretch, w, h;
        float scaleX, scaleY;
        int outW, outH;
    } cases[] = {
        {1, 300, 300, 3, 3, 300, 150}, {3, 300, 300, 1, 1, 100, 50}, {0, 60, 60, 1, 1, 60, 50},
        {4, 300, 300, 1, 1, 100, 50},  {2, 300, 300, 3, 6, 300, 300}, {3, 50, 300, 0.5f, 0.5f, 50, 25},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.stretch);
        CanvasInfo info{.Width = 100, .Height = 50};
        int w = c.w, h = c.h;
        // Stretch 1 keeps the canvas's aspect: 300 by 300 gives 300 by 150 at scale 3. Stretch 2
        // fills the control at 3 across and 6 down. Stretch 3 and 4 keep 100 by 50 at scale 1, but
        // 3 in a 50-wide control shrinks to 50 by 25 at 0.5. Stretch 0 keeps scale 1 and crops to
        // 60 by 50.
        CalcStretch(c.stretch, w, h, info);
        EXPECT_EQ(info.ScaleX, c.scaleX);
        EXPECT_EQ(info.ScaleY, c.scaleY);
        EXPECT_EQ(QSize(w, h), QSize(c.outW, c.outH));
    }
}

TEST(GifCompositor, ScaledPlacesRoundHalvesToEven)
{
    const TestFrame f{.left = 1, .width = 3, .pixels = {1, 1, 1}};
    GifRig rig({6, 1});
    rig.gif.setStretch(2);
    ASSERT_EQ(rig.load(BuildGif({0, 0xFFFFFF}, {f})), 1);
    // The frame's scaled left edge falls on a half and rounds to the even 2, so pixels 0 and 1
    // show Under and 2 to 5 show white.
    EXPECT_EQ(Row(rig.draw(Under)), (std::vector<QRgb>{Under, Under, White, White, White, White}));

    GifRig narrow({1, 1});   // Stretch 0: the control shows the canvas's top left
    narrow.gif.setStretch(0);
    ASSERT_EQ(narrow.load(BuildGif({0, 0xFFFFFF}, {f})), 1);
    EXPECT_EQ(narrow.gif.fitControl(), QSize(1, 1));
    // The frame starts at x 1, so the one pixel shown lies outside it and shows Under.
    EXPECT_EQ(Row(narrow.draw(Under)), (std::vector<QRgb>{Under}));
}

// A control repaints in place: the new picture takes the place of the last
// one on its see-through surface. Two animations of one file, one repainted
// in place and one drawn afresh each time, show the same pixels at every
// frame, through changes of scale, size and mirroring, and when stopped.
TEST(GifCompositor, RepaintingInPlaceShowsWhatAFreshDrawingShows)
{
    // Index 0 is red, 1 green and 2 blue. The frames cover each disposal: back and corner keep,
    // hole clears and is see-through at index 0, and kept restores what lay under it.
    const std::vector<uint32_t> three = {0xFF0000, 0x00FF00, 0x0000FF};
    const TestFrame back{.width = 6, .height = 4, .pixels = std::vector<uint8_t>(24, 1), .disposal = 1};
    const TestFrame hole{.left = 1, .top = 1, .width = 3, .height = 2, .pixels = {0, 2, 0, 2, 0, 2}, .disposal = 2,
                         .trans = 0};
    const TestFrame kept{.left = 3, .width = 3, .height = 3, .pixels = {2, 2, 2, 1, 1, 1, 2, 2, 2}, .disposal = 3};
    const TestFrame corner{.left = 4, .top = 3, .width = 2, .pixels = {1, 2}, .disposal = 1};
    const struct {
        const char* what;
        QByteArray file;
    } gifs[] = {
        {"masked canvas", BuildGif(three, {hole, kept, corner, back})},
        {"opaque canvas", BuildGif(three, {corner, back, corner})},
        {"one frame, drawn straight", BuildGif(three, {hole})},
    };
    // Each step sets a control size and Stretch, then a mirroring value, and the frames then run
    // once round.
    const struct {
        int stretch;
        QSize control;
        int mirrored;
    } steps[] = {{0, {6, 4}, 0}, {1, {3, 2}, 0}, {4, {9, 9}, 1}, {2, {12, 8}, 2}, {0, {6, 4}, 3}, {4, {6, 4}, 0}};
    for (const auto& g : gifs) {
        SCOPED_TRACE(g.what);
        GifRig inPlace, fresh;
        for (GifRig* r : {&inPlace, &fresh}) {
            r->gif.setDelayAnimation(0);
            ASSERT_GE(r->load(g.file), 1);
        }
        QImage surface;
        QRegion painted;
        // Starts a blank surface whenever the size changes. It repaints the in-place animation
        // onto the surface, given the region painted last time, and keeps the region paintAnew
        // returns for the next call. The result must match a fresh drawing on a transparent
        // picture of that size.
        const auto compare = [&](const QSize& size) {
            if (surface.size() != size) {
                surface = QImage(size, QImage::Format_ARGB32_Premultiplied);
                surface.fill(0);
            }
            painted = inPlace.gif.paintAnew(surface, painted);
            EXPECT_EQ(surface, fresh.draw(0, size));
        };
        for (const auto& s : steps) {
            SCOPED_TRACE(s.stretch);
            QSize size;
            for (GifRig* r : {&inPlace, &fresh}) {
                r->gif.ControlSize = s.control;
                r->gif.setStretch(s.stretch);
                // fitControl gives the surface size for the new control size and Stretch, and both
                // rigs must agree on it.
                size = r->gif.fitControl();
                r->gif.setMirrored(s.mirrored);
            }
            // FrameCount + 1 comparisons cover every frame and the wrap back to frame 1.
            for (int i = 0; i <= inPlace.gif.FrameCount(); ++i) {
                compare(size);
                inPlace.gif.setAction(3);
                fresh.gif.setAction(3);
            }
        }
        inPlace.gif.setAction(0);
        fresh.gif.setAction(0);
        // After a stop, the surface painted in place must match a fresh drawing of the stopped
        // animation.
        compare(surface.size());
    }
}

} // namespace
} // namespace torvelle::testing
