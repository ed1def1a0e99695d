// The current frame written afresh as a one-image GIF file.
#include "controls/GifDecoder.h"
#include "controls/GifEncoder.h"
#include "controls/GifParser.h"
#include "gif_fixture.h"

#include <random>

namespace torvelle::testing {
namespace {

// One frame of w x h indices over a palette of black and white.
GifImage OneFrame(int w, int h, std::vector<uint8_t> pixels)
{
    GifImage img;
    // RowsTo = h counts every row as reached by the data; the test on unreached rows below narrows
    // the range.
    img.Frames.push_back(GifFrame{.Width = w, .Height = h, .RowsTo = h});
    PaletteRow row{};
    row[1] = 0xFFFFFF;
    // The count slot of the row holds how many colours are in use, 2 here; every other entry stays
    // 0, which is black.
    row[PaletteCountEntry] = 2;
    img.PaletteTable.push_back(row);
    // The strip is exactly the frame, w x h, so row y of the pixels is row y of the picture.
    img.Strip = FrameStrip{w, h, StripBytes(pixels.begin(), pixels.end())};
    return img;
}

// Expects the file to parse as exactly one frame, sizes a fresh strip to that frame, decodes the
// first span into it and returns the indices row by row.
std::vector<uint8_t> DecodedBack(const QByteArray& file)
{
    GifImage img;
    EXPECT_EQ(ParseGIF(file, img), 1);
    GifFrame& f = img.Frames.front();
    CreateStrip(img.Strip, f.Width, f.Height);
    DecodeFrame(file, img.Spans.front(), f, img.Strip);
    return {img.Strip.Pixels.begin(), img.Strip.Pixels.end()};
}

// Clear codes in the image data of a file written by the encoder (code size
// 8), following the code width as a decoder does.
int ClearCodes(const QByteArray& file, int dataAt)
{
    QByteArray data;
    // Concatenates the sub-blocks: each length byte is followed by that many data bytes, and a
    // zero length ends the data. dataAt must point at the first length byte, just after the
    // code-size byte.
    for (int at = dataAt; uint8_t(file[at]) != 0; at += uint8_t(file[at]) + 1)
        data += file.mid(at + 1, uint8_t(file[at]));
    // Code size 8 gives clear 256, end 257, first free code 258 and a starting width of 9 bits.
    int clears = 0, width = 9, next = 258, bits = 0;
    bool first = true;
    for (uint32_t acc = 0, at = 0;;) {
        // Refills the accumulator a byte at a time, least significant bit first, until a whole
        // code is available.
        for (; bits < width; bits += 8)
            acc |= uint32_t(uint8_t(data[at++])) << bits;
        const int code = int(acc & ((1u << width) - 1));
        acc >>= width;
        bits -= width;
        if (code == 257)
            return clears;
        if (code == 256) {
            ++clears, width = 9, next = 258, first = true;
            continue;
        }
        // The first code after a clear has no previous string, so it adds no entry. Each later
        // code adds one until the table holds 4096. When next reaches 1 << width the width grows,
        // up to 12. For example, 254 codes after the first bring next from 258 to 512, and the
        // width becomes 10.
        if (!first && next < 4096 && ++next == 1 << width && width < 12)
            ++width;
        first = false;
    }
}

TEST(GifEncoder, OnePixelFileByteForByte)
{
    QByteArray expected("GIF89a\x01\x00\x01\x00\x87\x00\x00\x00\x00\x00\xFF\xFF\xFF", 19);
    expected += QByteArray(762, '\0');
    expected += QByteArray("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x08\x04\x00\x0B\x04\x04\x00\x3B", 18);
    GifImage img = OneFrame(1, 1, {5});
    EXPECT_EQ(EncodeGIF(img, 1), expected);

    // Transparency adds a graphic control extension and nothing else: 799 bytes before, 807 after.
    // Its 8 bytes go in at offset 781, right after the colour table (19 + 762), and push the image
    // descriptor to 789.
    img.Frames[0].TransFlag = 1;
    img.Frames[0].TransIndex = 1;
    const QByteArray transparent = EncodeGIF(img, 1);
    ASSERT_EQ(transparent.size(), 807);
    EXPECT_EQ(transparent.mid(781, 8), QByteArray("\x21\xF9\x04\x01\x00\x00\x01\x00", 8));
    EXPECT_EQ(transparent[789], '\x2C');
}

TEST(GifEncoder, FullTableStartsAgainAndTheFileDecodesBack)
{
    // A fixed seed keeps the random pixels, and so the expected clear count, the same on every
    // run.
    std::mt19937 rng(4000);
    // 4000 random bytes make enough new strings to fill the 4096-entry table, so the encoder must
    // start again. 300 and 1 stay within one table.
    for (int size : {4000, 300, 1}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> pixels;
        for (int i = 0; i < size; ++i)
            pixels.push_back(uint8_t(rng()));
        const QByteArray file = EncodeGIF(OneFrame(size, 1, pixels), 1);
        EXPECT_EQ(DecodedBack(file), pixels);
        if (size == 4000) {
            // 792 is 781 + the 10-byte image descriptor + the code-size byte, i.e. the first
            // sub-block's length byte.
            EXPECT_EQ(ClearCodes(file, 792), 2);   // the first and one inside
            // Each sub-block written while more than 300 bytes remain must carry 0xFE bytes.
            for (int at = 792; file.size() - at > 300; at += uint8_t(file[at]) + 1)
                EXPECT_EQ(uint8_t(file[at]), 0xFE);
        }
    }
}

// Runs of one index, across rows, short and long enough that their strings
// alone fill the table, among single indices.
TEST(GifEncoder, LongRunsDecodeBack)
{
    std::mt19937 rng(77);
    const int w = 4000, h = 2100;
    std::vector<uint8_t> pixels(size_t(w) * h);
    for (size_t i = 0; i < pixels.size();) {
        const uint8_t c = uint8_t(rng() % 4);
        // The first 400000 pixels are runs of 1 to 30000, then one run reaches index 8,000,000,
        // and the last 400,000 are single pixels of random indices.
        const size_t run = i < 400000 ? 1 + rng() % 30000 : i < 8000000 ? 8000000 - i : 1;
        for (size_t end = std::min(pixels.size(), i + run); i < end; ++i)
            pixels[i] = c;
    }
    const QByteArray file = EncodeGIF(OneFrame(w, h, pixels), 1);
    EXPECT_EQ(DecodedBack(file), pixels);
    // The long run alone creates strings that fill the table, so at least one clear beyond the
    // leading one is expected.
    EXPECT_GE(ClearCodes(file, 792), 2);
}

TEST(GifEncoder, RowsTheDataDidNotReachAreWrittenAsIndexZero)
{
    GifImage img = OneFrame(3, 4, {7, 7, 7, 1, 2, 3, 0, 0, 1, 7, 7, 7});
    img.Frames[0].RowsFrom = 1;
    img.Frames[0].RowsTo = 3;
    // With RowsFrom 1 and RowsTo 3, only rows 1 and 2 (3 1 2 3 and 0 0 1) keep their indices; rows
    // 0 and 3 come back as zeros.
    EXPECT_EQ(DecodedBack(EncodeGIF(img, 1)), (std::vector<uint8_t>{0, 0, 0, 1, 2, 3, 0, 0, 1, 0, 0, 0}));
}

TEST(GifEncoder, PictureOfTheMirroredCurrentFrame)
{
    const TestFrame back{.width = 3, .height = 2, .pixels = {0, 0, 0, 0, 0, 0}};
    const TestFrame small{.left = 1, .width = 2, .pixels = {1, 0}};
    GifRig rig({3, 2});
    rig.gif.setDelayAnimation(0);
    // The second frame is 2 x 1 at left 1 with indices {1, 0}.
    ASSERT_EQ(rig.load(BuildGif({0, 0xFFFFFF}, {back, small})), 2);
    rig.gif.setMirrored(1);
    rig.gif.setAction(3);
    const QImage picture = rig.gif.picture();
    // The picture is the current (second) frame only, 2 x 1. Mirrored, its row {1, 0} reads black
    // then white.
    ASSERT_EQ(picture.size(), QSize(2, 1));
    EXPECT_EQ(picture.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(picture.pixel(1, 0), 0xFFFFFFFFu);
    rig.gif.setAction(0);
    EXPECT_TRUE(rig.gif.picture().isNull());
    EXPECT_TRUE(rig.gif.encodeFrame().isEmpty());
}

} // namespace
} // namespace torvelle::testing
