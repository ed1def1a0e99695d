/*
 * Draws the chest and the prize on transparent premultiplied ARGB images of the caller's size,
 * with every shape scaled from width and height. Each image is returned as a Picture whose first
 * two fields are zero and empty.
 */
#include "PropPictures.h"

#include <QPainter>

namespace propdll {

namespace {

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

torvelle::ui::Picture ChestPicture(int width, int height)
{
    QImage image = blank(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The body fills the lower part, from 0.35 to 0.95 of the height: for a 56 px chest that is y
    // 19.6 to 53.2, and the lid drawn next overlaps its top.
    const QRectF box(2, height * 0.35, width - 4, height * 0.6);
    p.setPen(QPen(QColor(90, 45, 10), 2));
    p.setBrush(QColor(160, 82, 30));
    p.drawRoundedRect(box, 4, 4);
    p.setBrush(QColor(185, 100, 40));
    p.drawRoundedRect(QRectF(2, height * 0.1, width - 4, height * 0.3), 8, 8);
    p.setBrush(QColor(235, 190, 60));
    p.drawRect(QRectF(width / 2.0 - 6, height * 0.3, 12, height * 0.2));
    p.drawRect(QRectF(2, height * 0.38, width - 4, 4));
    return {0, {}, image};
}

torvelle::ui::Picture PrizePicture(int width, int height)
{
    QImage image = blank(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 100, 0), 2));
    p.setBrush(QColor(250, 200, 40));
    p.drawEllipse(QRectF(2, 2, width - 4, height - 4));
    p.setBrush(Qt::NoBrush);
    // The inner ring is inset by a fifth on each side, which gives 8 to 32 px on a 40 px coin.
    p.drawEllipse(QRectF(width * 0.2, height * 0.2, width * 0.6, height * 0.6));
    return {0, {}, image};
}

} // namespace propdll
