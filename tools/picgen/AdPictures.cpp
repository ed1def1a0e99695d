/*
 * Draws a turning coin at half widths 18, 11, 3 and 11, and encodes the four frames as a looping
 * GIF at 15 hundredths of a second each, with colours mapped onto kCoinPalette.
 */
#include "AdPictures.h"

#include "GifWriter.h"

#include <QImage>
#include <QPainter>

namespace picgen {

namespace {

// Entry 0 is the see-through one, so opaque black maps to entry 4, the first black after it.
const gif::Palette kCoinPalette = {0x000000, AdCoinGold, 0x8A5A00, 0xFFE680, 0x000000, 0x000000, 0x000000, 0x000000,
                                   0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000};

// The coin seen at a turn: its half width shrinks as it turns edge-on.
QImage coinFrame(int halfWidth)
{
    QImage img(AdCoinSide, AdCoinSide, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const QPointF centre(AdCoinSide / 2.0, AdCoinSide / 2.0);
    const double half = AdCoinSide / 2.0 - 2;
    p.setPen(QPen(QColor::fromRgb(0x8A5A00), 2));
    p.setBrush(QColor::fromRgb(AdCoinGold));
    p.drawEllipse(centre, double(halfWidth), half);
    // The edge-on frame, half width 3, gets no highlight.
    if (halfWidth > 8) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgb(0xFFE680));
        p.drawEllipse(centre - QPointF(halfWidth / 3.0, half / 3.0), halfWidth / 4.0, half / 4.0);
    }
    return img;
}

} // namespace

QByteArray adCoinGif()
{
    const std::vector<QImage> frames = {coinFrame(18), coinFrame(11), coinFrame(3), coinFrame(11)};
    return gif::looping(frames, kCoinPalette, 15);
}

} // namespace picgen
