// The match panels' pictures: the strip and ranking buttons, the list's
// title, rows, pagers and close buttons, the sign-up button and its stamps,
// the refresh button, the strip toggle, and the match room's cloth.
#include "PictureTable.h"

#include <QPainter>
#include <QRadialGradient>

namespace picgen {

namespace {

void button(std::vector<PictureSpec>& t, int id, QSize size, const char* caption, int look)
{
    t.push_back({id, QString::number(id), Kind::Button, size, QString::fromUtf8(caption), look});
}

// A button's normal, lit and (when asked) greyed faces on consecutive ids.
void faces(std::vector<PictureSpec>& t, int first, QSize size, const char* caption, int count)
{
    for (int look = 0; look < count; ++look)
        button(t, first + look, size, caption, look);
}

void stamp(std::vector<PictureSpec>& t, int id, const char* caption)
{
    t.push_back({id, QString::number(id), Kind::Stamp, {49, 41}, QString::fromUtf8(caption), 0});
}

// The match room's cloth: the table in deep blue with a gold rim.
QImage drawMatchCloth(const PictureSpec& s)
{
    QImage img(s.size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QRadialGradient g(QPointF(s.size.width() / 2.0, s.size.height() / 2.0), s.size.width() * 0.7);
    g.setColorAt(0, QColor(20, 70, 150));
    g.setColorAt(1, QColor(10, 35, 90));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor(210, 170, 60), 3));
    p.drawRect(QRectF(img.rect()).adjusted(6, 6, -6, -6));
    return img;
}

} // namespace

void addMatchPictures(std::vector<PictureSpec>& t)
{
    PictureSpec cloth{777, QStringLiteral("777"), Kind::Background, {1024, 768}, {}, 0};
    cloth.draw = drawMatchCloth;
    t.push_back(cloth);
    faces(t, 1510, {94, 36}, "比赛", 2);
    faces(t, 1512, {93, 29}, "排名", 2);
    faces(t, 1514, {25, 25}, "×", 2);
    faces(t, 1520, {85, 32}, "比赛列表", 2);
    faces(t, 1522, {324, 52}, "", 2);
    stamp(t, 1526, "已报名");
    faces(t, 1527, {113, 25}, "报名比赛", 2);
    faces(t, 1529, {13, 13}, "▲", 3);
    faces(t, 1532, {13, 13}, "▼", 3);
    faces(t, 1535, {46, 24}, "上页", 3);
    faces(t, 1538, {46, 24}, "下页", 3);
    stamp(t, 1542, "进行中");
    stamp(t, 1543, "已结束");
    button(t, 1544, {113, 25}, "报名比赛", 2);
    faces(t, 1552, {47, 23}, "刷新", 3);
    faces(t, 1562, {33, 25}, "»", 2);
    faces(t, 1564, {33, 25}, "«", 2);
}

} // namespace picgen
