/*
 * Shrinks 32-bit pictures in memory without changing a pixel. CompactImage first rejects other
 * formats, and premultiplied pictures with see-through pixels, because a colour table cannot hold
 * those exactly. It then tries an 8-bit copy whose table is built as pixels are met, with a hash
 * from colour to slot. With more than 256 colours, an opaque picture drops to 24 bits; any other
 * picture comes back unchanged.
 */
#include "ui/CompactImage.h"

#include <QHash>
#include <QList>

namespace torvelle::ui {

namespace {

// Reads a row as 32-bit pixels, which is valid only because CompactImage admits no other format.
const QRgb* line(const QImage& image, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

bool everyPixelOpaque(const QImage& image)
{
    // A picture without an alpha channel counts as opaque without scanning its pixels.
    if (!image.hasAlphaChannel())
        return true;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line(image, y)[x]) != 255)
                return false;
    return true;
}

// A colour table holds colours that are not premultiplied: a picture
// premultiplied and see-through somewhere cannot be given one exactly.
bool tableHoldsItsColours(const QImage& image)
{
    return image.format() != QImage::Format_ARGB32_Premultiplied || everyPixelOpaque(image);
}

// The picture with its colours in a table; null when it has more than 256.
QImage indexed(const QImage& image)
{
    QImage out(image.size(), QImage::Format_Indexed8);
    if (out.isNull())
        return {};
    // For a picture without alpha, the top byte is forced to 0xFF, so table entries read as opaque
    // and pixels differing only in that byte share one slot.
    const QRgb opaque = image.hasAlphaChannel() ? 0 : 0xFF000000u;
    QHash<QRgb, uchar> index;
    QList<QRgb> table;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* from = line(image, y);
        uchar* onto = out.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = from[x] | opaque;
            auto it = index.constFind(colour);
            if (it == index.constEnd()) {
                // A 257th distinct colour does not fit in a byte: the null result sends the caller
                // on to the 24-bit path.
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

QImage CompactImage(const QImage& image)
{
    const auto f = image.format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        return image;
    if (!tableHoldsItsColours(image))
        return image;
    if (QImage few = indexed(image); !few.isNull())
        return few;
    // Past 256 colours, 24 bits keep every opaque pixel exactly; a see-through picture keeps its
    // four bytes.
    return everyPixelOpaque(image) ? image.convertToFormat(QImage::Format_RGB888) : image;
}

} // namespace torvelle::ui
