// The generated moving pictures: the seat emoticons are looping GIF89a
// animations the program's own reader plays, the sprite sheets are PNGs
// with alpha of their grids' sizes, and the folder serves both by id.
#include "AnimatedPictures.h"
#include "GoodsPictures.h"
#include "controls/GifImage.h"
#include "controls/GifParser.h"
#include "platform/FilePictureStore.h"
#include "support/TestOutput.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>

#include <set>

namespace torvelle::view {
namespace {

TEST(AnimatedPictures, EmoticonsAreLoopingTransparentGifAnimations)
{
    std::set<int> disposals;
    bool localTable = false;
    for (int id = picgen::FirstEmoticon; id <= picgen::LastEmoticon; ++id) {
        const QByteArray file = picgen::emoticonGif(id);
        ASSERT_TRUE(file.startsWith("GIF89a")) << id;
        controls::GifImage img;
        const int frames = controls::ParseGIF(file, img);
        EXPECT_GE(frames, 4) << id;
        EXPECT_EQ(img.Info.Width, 85);
        EXPECT_EQ(img.Info.Height, 85);
        EXPECT_EQ(img.Info.Loops, 0) << id;
        EXPECT_TRUE(file.contains(QByteArray("NETSCAPE2.0\x03\x01\x00\x00", 15))) << id;
        for (const controls::GifFrame& f : img.Frames) {
            EXPECT_GT(f.DelayMs, 0);
            EXPECT_EQ(f.TransFlag, 1);
            disposals.insert(f.Disposal);
            localTable |= f.PaletteNo > 0;
        }
        // Qt's reader agrees: the corners are see-through.
        const QImage first = QImage::fromData(file, "GIF");
        ASSERT_FALSE(first.isNull()) << id;
        EXPECT_EQ(qAlpha(first.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(first.pixel(42, 42)), 255);
    }
    // Disposal 3 on a first frame reads as 0: there is nothing to restore.
    for (int d : {1, 2, 3})
        EXPECT_TRUE(disposals.count(d)) << d;
    EXPECT_TRUE(localTable);
}

TEST(AnimatedPictures, SheetsArePngsWithAlphaOfTheirGrids)
{
    struct Case { int id; QSize size; };
    for (const Case& c : {Case{801, {38, 530}}, Case{802, {603, 345}}, Case{803, {1400, 1400}},
                          Case{804, {22, 290}}, Case{805, {418, 83}}}) {
        const QImage sheet = picgen::spriteSheet(c.id);
        EXPECT_EQ(sheet.size(), c.size) << c.id;
        EXPECT_TRUE(sheet.hasAlphaChannel()) << c.id;
        EXPECT_EQ(qAlpha(sheet.pixel(0, 0)), 0) << c.id;
    }
    // The golden digits fill the middle of their cells.
    const QImage digits = picgen::spriteSheet(801);
    for (int k = 0; k < 10; ++k) {
        int opaque = 0;
        for (int y = 53 * k; y < 53 * (k + 1); ++y)
            for (int x = 0; x < 38; ++x)
                opaque += qAlpha(digits.pixel(x, y)) > 128;
        EXPECT_GT(opaque, 50) << k;
    }
}

// The goods pictures a shop serves: still 48 x 48 GIFs that both readers
// take, each its own, see-through around the goods.
TEST(AnimatedPictures, GoodsPicturesAreDistinctStillGifs)
{
    std::set<QByteArray> seen;
    QImage sheet(picgen::GoodsPictureCount * 52 * 2, 52 * 2, QImage::Format_RGB32);
    sheet.fill(QColor(30, 110, 80));
    QPainter paint(&sheet);
    for (int n = 1; n <= picgen::GoodsPictureCount; ++n) {
        const QByteArray file = picgen::goodsGif(n);
        ASSERT_TRUE(file.startsWith("GIF89a")) << n;
        EXPECT_TRUE(seen.insert(file).second) << n;
        controls::GifImage img;
        EXPECT_EQ(controls::ParseGIF(file, img), 1) << n;
        EXPECT_EQ(img.Info.Width, 48);
        EXPECT_EQ(img.Info.Height, 48);
        const QImage qt = QImage::fromData(file, "GIF");
        ASSERT_EQ(qt.size(), QSize(48, 48)) << n;
        EXPECT_EQ(qAlpha(qt.pixel(0, 0)), 0) << n;
        int opaque = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                opaque += qAlpha(qt.pixel(x, y)) == 255;
        EXPECT_GT(opaque, 48 * 48 / 4) << n;
        paint.drawImage(QRect((n - 1) * 104 + 4, 4, 96, 96), qt);
    }
    paint.end();
    EXPECT_TRUE(sheet.save(test::outputDir() + QStringLiteral("/goods-pictures.png")));
    EXPECT_TRUE(picgen::goodsGif(0).isEmpty());
    EXPECT_TRUE(picgen::goodsGif(picgen::GoodsPictureCount + 1).isEmpty());
}

TEST(AnimatedPictures, TheFolderServesAGifOrAPngByItsId)
{
    QTemporaryDir dir;
    ASSERT_TRUE(picgen::writeAnimatedPictures(dir.path()));
    const FilePictureStore store(dir.path());
    EXPECT_EQ(store.resourceData(672, QStringLiteral("GIF")), picgen::emoticonGif(672));
    EXPECT_TRUE(store.resourceData(801, QStringLiteral("GIF")).startsWith("\x89PNG"));
    EXPECT_TRUE(store.resourceData(806, QStringLiteral("GIF")).isEmpty());
}

} // namespace
} // namespace torvelle::view
