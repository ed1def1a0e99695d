/*
 * Shrinks a 32-bit picture whose pixels are all opaque. It first tries an 8-bit copy with a colour
 * table, giving each new colour the next free slot, and falls back to a 24-bit RGB copy when a
 * 257th colour appears. A picture that is null, not 32 bits deep, or has any pixel with alpha
 * below 255 comes back unchanged.
 */
#include "ui/OpaqueImage.h"

#include <QHash>
#include <QList>

namespace torvelle::ui {

namespace {

constexpr QRgb Opaque = 0xFF000000u;

const QRgb* line(const QImage& image, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

// Only the two ARGB32 formats are checked pixel by pixel; any other format with an alpha channel
// counts as not opaque, so the picture is kept as it is.
bool everyPixelOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    const auto f = image.format();
    if (f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line(image, y)[x]) != 255)
                return false;
    return true;
}

// The picture with its colours in a table; null when it has more than 256.
QImage indexed(const QImage& image)
{
    QImage out(image.size(), QImage::Format_Indexed8);
    if (out.isNull())
        return {};
    QHash<QRgb, uchar> index;
    QList<QRgb> table;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* from = line(image, y);
        uchar* onto = out.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced to 255 so every table entry is opaque; the caller has already found
            // every pixel opaque.
            const QRgb colour = from[x] | Opaque;
            auto it = index.constFind(colour);
            if (it == index.constEnd()) {
                // A 257th distinct colour gives up on the whole picture: a gradient of 300 shades
                // returns null here, and the caller converts it to RGB888 instead.
                if (table.size() == 256)
                    return {};
                it = index.insert(colour, uchar(table.size()));
                table.append(colour);
            }
            onto[x] = *it;
        }
    }
    out.setColorTable(table);
    return out;
}

} // namespace

QImage CompactOpaque(const QImage& image)
{
    if (image.isNull() || image.depth() != 32 || !everyPixelOpaque(image))
        return image;
    QImage few = indexed(image);
    return few.isNull() ? image.convertToFormat(QImage::Format_RGB888) : few;
}

} // namespace torvelle::ui
