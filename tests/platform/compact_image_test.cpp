// Pictures kept in less memory: the same colours, drawn the same, and
// every picture that cannot be kept smaller exactly left as it is.
#include "ui/CompactImage.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace torvelle;

namespace {

// width x height pixels of `count` different colours in turn, opaque or
// each of its own alpha.
QImage colours(int width, int height, int count, QImage::Format format = QImage::Format_ARGB32,
               bool seeThrough = false)
{
    QImage img(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int n = (y * width + x) % count;
            img.setPixel(x, y, qRgba(n % 256, n / 256 * 40, 90, seeThrough ? (n * 37) % 256 : 255));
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

TEST(CompactImage, APictureKeepsItsPixelsInFewerBytes)
{
    using F = QImage;
    struct Case { const char* what; QImage picture; QImage::Format kept; bool alpha; };
    const Case cases[] = {
        {"a few colours", colours(40, 30, 38), F::Format_Indexed8, false},
        {"256 colours", colours(40, 30, 256), F::Format_Indexed8, false},
        {"257 colours", colours(40, 30, 257), F::Format_RGB888, false},
        {"no alpha channel", colours(40, 30, 3, F::Format_RGB32), F::Format_Indexed8, false},
        {"premultiplied, opaque", colours(40, 30, 300, F::Format_ARGB32_Premultiplied), F::Format_RGB888, false},
        {"see-through, a few colours", colours(40, 30, 71, F::Format_ARGB32, true), F::Format_Indexed8, true},
    };
    for (const Case& k : cases) {
        const QImage kept = ui::CompactImage(k.picture);
        EXPECT_EQ(kept.format(), k.kept) << k.what;
        EXPECT_EQ(kept.hasAlphaChannel(), k.alpha) << k.what;
        EXPECT_EQ(kept.convertToFormat(F::Format_ARGB32), k.picture.convertToFormat(F::Format_ARGB32)) << k.what;
        EXPECT_EQ(drawn(kept), drawn(k.picture)) << k.what;
    }
}

TEST(CompactImage, APictureThatCannotBeKeptSmallerExactlyIsLeftAsItIs)
{
    using F = QImage;
    QImage manyColoursSeeThrough = colours(20, 20, 300);
    manyColoursSeeThrough.setPixel(19, 9, qRgba(1, 2, 3, 254));
    // A colour table holds colours that are not premultiplied.
    const QImage premultipliedSeeThrough = colours(20, 10, 5, F::Format_ARGB32_Premultiplied, true);
    const QImage small16 = colours(20, 10, 5, F::Format_RGB16);
    const QImage alreadyIndexed = colours(20, 10, 5).convertToFormat(F::Format_Indexed8);
    for (const QImage& picture : {manyColoursSeeThrough, premultipliedSeeThrough, small16, alreadyIndexed, QImage()}) {
        const QImage kept = ui::CompactImage(picture);
        EXPECT_EQ(kept.cacheKey(), picture.cacheKey()) << picture.format();
    }
}
