// The cloth of a match room, picture 777: the table's size, in a tournament
// blue so that a match room is told from an ordinary room at a glance.
#include "PictureTable.h"

#include <QPainter>
#include <QRadialGradient>

namespace picgen {

namespace {

QImage drawMatchRoom(const PictureSpec& s)
{
    QImage img(s.size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QRadialGradient g(QPointF(s.size.width() / 2.0, s.size.height() / 2.0), s.size.width() * 0.7);
    g.setColorAt(0, QColor(20, 90, 150));
    g.setColorAt(1, QColor(10, 55, 100));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor(200, 170, 60), 3));
    p.drawRect(QRectF(img.rect()).adjusted(6, 6, -6, -6));
    return img;
}

} // namespace

void addMatchRoomPicture(std::vector<PictureSpec>& t)
{
    t.push_back({777, QStringLiteral("777"), Kind::Background, {1024, 768}, {}, 0, drawMatchRoom});
}

} // namespace picgen
