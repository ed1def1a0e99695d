// Large opaque pictures kept in less memory: the same colours, drawn the
// same, and every picture that cannot be kept smaller left as it is.
#include "ui/OpaqueImage.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace torvelle;

namespace {

// width x height pixels of `colours` different opaque colours in turn.
QImage colours(int width, int height, int count, QImage::Format format = QImage::Format_ARGB32)
{
    QImage img(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int n = (y * width + x) % count;
            img.setPixel(x, y, qRgb(n % 256, n / 256 * 40, 90));
        }
    return img;
}

// The picture drawn on a window-like surface in two places, one clipped.
QImage drawn(const QImage& picture)
{
    QImage surface(picture.width() + 10, picture.height() + 10, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::magenta);
    QPainter p(&surface);
    p.drawImage(QPoint(0, 0), picture);
    p.setClipRect(QRect(7, 3, 9, 11));
    p.drawImage(QPoint(5, 2), picture);
    return surface;
}

} // namespace

TEST(CompactOpaque, AnOpaquePictureKeepsItsPixelsInFewerBytes)
{
    struct Case { const char* what; QImage picture; QImage::Format kept; };
    const Case cases[] = {
        {"a few colours", colours(40, 30, 38), QImage::Format_Indexed8},
        {"256 colours", colours(40, 30, 256), QImage::Format_Indexed8},
        {"257 colours", colours(40, 30, 257), QImage::Format_RGB888},
        {"no alpha channel", colours(40, 30, 3, QImage::Format_RGB32), QImage::Format_Indexed8},
        {"premultiplied", colours(40, 30, 300, QImage::Format_ARGB32_Premultiplied), QImage::Format_RGB888},
    };
    for (const Case& k : cases) {
        const QImage kept = ui::CompactOpaque(k.picture);
        EXPECT_EQ(kept.format(), k.kept) << k.what;
        EXPECT_FALSE(kept.hasAlphaChannel()) << k.what;
        EXPECT_EQ(kept.convertToFormat(QImage::Format_RGB32), k.picture.convertToFormat(QImage::Format_RGB32))
            << k.what;
        EXPECT_EQ(drawn(kept), drawn(k.picture)) << k.what;
    }
}

TEST(CompactOpaque, APictureThatCannotBeKeptSmallerIsLeftAsItIs)
{
    QImage seeThrough = colours(20, 10, 5);
    seeThrough.setPixel(19, 9, qRgba(1, 2, 3, 254));
    const QImage small16 = colours(20, 10, 5, QImage::Format_RGB16);
    const QImage alreadyIndexed = colours(20, 10, 5).convertToFormat(QImage::Format_Indexed8);
    for (const QImage& picture : {seeThrough, small16, alreadyIndexed, QImage()}) {
        const QImage kept = ui::CompactOpaque(picture);
        EXPECT_EQ(kept.cacheKey(), picture.cacheKey()) << picture.format();
    }
}
