// The frame table read from a GIF file and the frames decoded into the
// strip, with the outcomes of damaged and oversized files.
#include "controls/GifDecoder.h"
#include "controls/GifParser.h"
#include "gif_fixture.h"

namespace torvelle::testing {
namespace {

// Colours are 0x00RRGGBB, the form BuildGif writes into the tables.
constexpr uint32_t Red = 0xFF0000, Green = 0x00FF00, Blue = 0x0000FF, White = 0xFFFFFF;

TEST(GifParser, FixtureSFrameTable)
{
    GifImage img;
    ASSERT_EQ(ParseGIF(FixtureS(), img), 3);
    EXPECT_EQ(img.Info.Width, 2);
    EXPECT_EQ(img.Info.Height, 2);
    EXPECT_EQ(img.Info.Loops, 2);
    // The file's delays 10, 2 and 30 hundredths become 100, 20 and 300 ms. Each DataStart is 8
    // bytes before its Start, where the frame's graphic control extension begins. Each span ends
    // where the next frame's DataStart is (46 + 15 = 61).
    const int delays[] = {100, 20, 300}, starts[] = {46, 69, 92}, lengths[] = {15, 15, 16}, data[] = {38, 61, 84};
    for (size_t i = 0; i < 3; ++i) {
        const GifFrame& f = img.Frames[i];
        EXPECT_EQ(f.DelayMs, delays[i]);
        EXPECT_EQ(f.Disposal + f.TransFlag + f.PaletteNo, 0);
        EXPECT_EQ(f.DataStart, data[i]);
        EXPECT_EQ(img.Spans[i].Start, starts[i]);
        EXPECT_EQ(img.Spans[i].Length, lengths[i]);
    }
    ASSERT_EQ(img.PaletteTable.size(), 1u);
    // Unused entries stay zero (black at index 0), and slot 256 holds the colour count, 2.
    PaletteRow row0{};
    row0[1] = White;
    row0[256] = 2;
    EXPECT_EQ(img.PaletteTable[0], row0);
}

TEST(GifParser, FixtureSDecodedIntoTheStrip)
{
    GifRig rig;
    rig.gif.setDelayAnimation(0);
    ASSERT_EQ(rig.load(FixtureS()), 3);
    const GifImage& img = rig.gif.image();
    // The strip holds the three 2 x 2 frames side by side, so it is 6 wide with frame n at StripX
    // 2(n - 1). Row 0 reads 0 0 | 1 1 | 0 1 and row 1 reads 0 0 | 1 1 | 1 0.
    EXPECT_EQ(img.Strip.Width, 6);
    EXPECT_EQ(img.Strip.Height, 2);
    EXPECT_EQ(img.Strip.Pixels, (std::vector<uint8_t>{0, 0, 1, 1, 0, 1, 0, 0, 1, 1, 1, 0}));
    EXPECT_EQ(img.Frames[1].StripX, 2);
    EXPECT_EQ(img.Frames[2].StripX, 4);
    EXPECT_FALSE(img.Canvas.isNull());
    EXPECT_FALSE(img.Canvas.HasMask);
    // After a successful load the file bytes and the spans are released.
    EXPECT_TRUE(rig.gif.GifBytes.isEmpty());
    EXPECT_TRUE(img.Spans.empty());
}

TEST(GifParser, SignatureIgnoresLetterCaseOnly)
{
    GifRig rig;
    QByteArray s = FixtureS();
    // Letter case is ignored, but a different version string makes the load fail and leaves
    // nothing loaded.
    s.replace(0, 6, "gif89A");
    EXPECT_EQ(rig.load(s), 3);
    s.replace(0, 6, "GIF90a");
    EXPECT_EQ(rig.load(s), 0);
    EXPECT_EQ(rig.gif.CurFrame(), 0);
    EXPECT_EQ(rig.gif.FrameCount(), 0);
    EXPECT_TRUE(rig.gif.GifBytes.isEmpty());
    EXPECT_TRUE(rig.gif.image().Strip.isNull());
}

TEST(GifParser, CutFileKeepsTheWholeFramesBeforeTheCut)
{
    const struct {
        int size, frames;
    } cases[] = {{106, 3}, {100, 2}, {65, 1}, {46, 0}};
    for (auto c : cases) {
        SCOPED_TRACE(c.size);
        GifRig rig;
        rig.gif.setDelayAnimation(0);
        const ExactBytes cut(FixtureS().left(c.size));
        EXPECT_EQ(rig.load(cut.bytes()), c.frames);
        if (c.frames == 3) {
            EXPECT_EQ(StripPixels(rig.gif.image(), 3), (std::vector<uint8_t>{0, 1, 1, 0}));
        }
    }
    GifImage img;
    ParseGIF(ExactBytes(FixtureS().left(106)).bytes(), img);
    EXPECT_EQ(img.Spans[2].Length, 14);   // cut at the end of the data
}

TEST(GifParser, ExtensionsAndTables)
{
    QByteArray loops5 = FixtureS();
    loops5.replace(33, 5, QByteArray::fromHex("05010200070000"));
    QByteArray disposals = FixtureS();
    disposals[41] = 3 << 2;   // frame 1: restore to previous
    disposals[64] = 7 << 2;   // frame 2: field 7
    GifImage a, b, c;
    EXPECT_EQ(ParseGIF(loops5, a), 3);
    EXPECT_EQ(a.Info.Loops, 0);
    EXPECT_EQ(ParseGIF(disposals, b), 3);
    EXPECT_EQ(b.Frames[0].Disposal, 0);
    EXPECT_EQ(b.Frames[1].Disposal, 3);
    const TestFrame plain{.pixels = {0}};
    // Frames with neither a global nor a local table have no colours, so the parse yields no
    // frames.
    EXPECT_EQ(ParseGIF(BuildGif({}, {plain, plain}), c), 0);
    EXPECT_TRUE(c.Frames.empty());
}

TEST(GifParser, LocalTablesTakeRowsInFileOrder)
{
    TestFrame f1{.width = 2, .height = 2, .pixels = {0, 0, 0, 0}};
    TestFrame f2{.width = 2, .height = 2, .pixels = {0, 1, 2, 3}, .local = {Red, Green, Blue, White}};
    TestFrame f3{.pixels = {1}, .local = {Blue, Red}};
    GifRig rig;
    rig.gif.setDelayAnimation(0);
    ASSERT_EQ(rig.load(BuildGif({0, White}, {f1, f2, f3})), 3);
    const GifImage& img = rig.gif.image();
    // Row 0 is the global table, and each local table adds a row in file order. f3's two colours
    // make row 2.
    ASSERT_EQ(img.PaletteTable.size(), 3u);
    EXPECT_EQ(img.PaletteTable[1][0], Red);
    EXPECT_EQ(img.PaletteTable[1][1], Green);
    EXPECT_EQ(img.PaletteTable[1][2], Blue);
    EXPECT_EQ(img.PaletteTable[1][3], White);
    EXPECT_EQ(img.PaletteTable[1][256], 4u);
    EXPECT_EQ(img.Frames[1].PaletteNo, 1);
    EXPECT_EQ(img.Frames[2].PaletteNo, 2);
    EXPECT_EQ(StripPixels(img, 2), (std::vector<uint8_t>{0, 1, 2, 3}));
}

TEST(GifDecoder, InterlacedRowsAndShortFrames)
{
    TestFrame tall{.width = 1, .height = 4, .pixels = {0, 1, 2, 3}, .interlaced = true};
    TestFrame shortOne{.width = 1, .height = 2, .pixels = {5, 5}};
    GifRig rig;
    rig.gif.setDelayAnimation(0);
    ASSERT_EQ(rig.load(BuildGif({0, White}, {tall, shortOne})), 2);
    // The strip is 2 wide and as tall as the taller frame. The interlaced frame's four data rows
    // land on rows 0, 2, 1, 3, so its column reads 0 2 1 3. The short frame's rows 2 and 3 stay 0.
    EXPECT_EQ(rig.gif.image().Strip.Pixels, (std::vector<uint8_t>{0, 5, 2, 5, 1, 0, 3, 0}));

    GifRig one;
    ASSERT_EQ(one.load(BuildGif({0, White}, {tall})), 1);
    EXPECT_EQ(one.gif.image().Strip.Width, 1);
    EXPECT_EQ(one.gif.image().Strip.Height, 4);
    // With a single frame there is no canvas, no timer is armed, and frame 1 is painted once.
    EXPECT_TRUE(one.gif.image().Canvas.isNull());
    EXPECT_EQ(one.armedMs(), -1);
    EXPECT_EQ(one.repainted, (std::vector<int>{1}));
}

// Three-bit codes, least significant bit first, in one sub-block (code
// size 2: clear 4, end 5; the width stays 3 for three pixels).
QByteArray Codes(int codeSize, std::initializer_list<int> codes)
{
    QByteArray data;
    uint32_t acc = 0;
    int bits = 0;
    for (int c : codes) {
        acc |= uint32_t(c) << bits;
        for (bits += 3; bits >= 8; bits -= 8, acc >>= 8)
            data.append(char(acc));
    }
    if (bits)
        data.append(char(acc));
    // The result has the layout DecodeLzw reads: the code-size byte, one sub-block length, the
    // data and a zero terminator.
    return QByteArray(1, char(codeSize)) + char(data.size()) + data + '\0';
}

TEST(GifDecoder, DamagedDataKeepsWhatWasDecoded)
{
    const struct {
        const char* what;
        QByteArray data;
        std::vector<uint8_t> pixels;
    } cases[] = {
        {"whole", Codes(2, {4, 1, 2, 3}), {1, 2, 3}},
        {"the next free code", Codes(2, {4, 2, 6}), {2, 2, 2}},
        {"code not yet in the table", Codes(2, {4, 1, 7, 2}), {1, 0, 0}},
        {"data ends early", Codes(2, {4, 1, 2}).left(3), {1, 0, 0}},
        {"a string before any literal", Codes(2, {4, 6, 1}), {0, 0, 0}},
        {"code size 0", Codes(0, {1, 1}), {0, 0, 0}},
        {"code size 9", Codes(9, {1, 1}), {0, 0, 0}},
        {"more pixels than the frame", Codes(2, {4, 1, 6, 6}), {1, 1, 1}},
    };
    // For "the next free code", 6 is the first free code, so it repeats the previous string plus
    // its first index, giving 2 2 after the literal 2. For "more pixels", the second 6 would write
    // past 3 pixels and is cut off. Code sizes 0 and 9 are refused outright.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> out(3, 0);
        const ExactBytes data(c.data);
        // The output buffer is 3 pixels, and the decoder writes no more than that count.
        DecodeLzw(reinterpret_cast<const uint8_t*>(data.bytes().constData()), c.data.size(), out.data(), 3);
        EXPECT_EQ(out, c.pixels);
    }
}

TEST(GifCaps, OversizedBitmapsAndFrameCount)
{
    // Two frames 65535 wide and 1025 high: a strip of 134 million pixels.
    TestFrame wide{.width = 65535, .height = 1025, .pixels = {1}};
    GifRig tooWide;
    // Two frames side by side make a strip of 65535 x 2 x 1025 = 134,346,750 pixels, which is
    // refused, so nothing loads.
    EXPECT_EQ(tooWide.load(BuildGif({0, White}, {wide, wide})), 0);
    EXPECT_EQ(tooWide.gif.CurFrame(), 0);
    EXPECT_TRUE(tooWide.gif.image().Strip.isNull());

    // A canvas of 65536 x 65536: none, the frames are drawn straight.
    TestFrame near{.pixels = {1}}, far{.left = 65535, .top = 65535, .pixels = {1}};
    GifRig noCanvas;
    noCanvas.gif.setStretch(0);
    ASSERT_EQ(noCanvas.load(BuildGif({0, White}, {near, far})), 2);
    EXPECT_TRUE(noCanvas.gif.image().Canvas.isNull());
    // With no canvas, frame 1's index 1 (white) is drawn straight onto the green background at (0,
    // 0).
    EXPECT_EQ(noCanvas.draw(0xFF00FF00u).pixel(0, 0), 0xFFFFFFFFu);

    std::vector<TestFrame> many(40000, TestFrame{.pixels = {1}, .control = false});
    GifRig crowd;
    crowd.gif.setDelayAnimation(0);
    EXPECT_EQ(crowd.load(BuildGif({0, White}, many)), MaxGifFrames);
    // Each frame is 1 x 1, so the strip is as wide as the frame cap.
    EXPECT_EQ(crowd.gif.image().Strip.Width, MaxGifFrames);
}

} // namespace
} // namespace torvelle::testing
