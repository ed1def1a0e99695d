// The match panels' pictures: the strip and ranking buttons, the list's
// title, rows, pagers and close buttons, the sign-up button and its stamps,
// the refresh button, the strip toggle, and the match room's cloth.
#include "PictureDrawing.h"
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

// The ranking panel: a navy board with a gold rim; on the left the framed
// ranking (its header band at 68, ten rows of 28 below), on the right the
// titles of the player's place, score and distance to the leader.
QImage drawRankingPanel(const PictureSpec& s)
{
    QImage img = board(s.size, QColor(16, 40, 86), QColor(6, 18, 44), QColor(210, 170, 60), 8);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    label(p, QRectF(20, 10, 300, 36), s.caption, 20, QColor(255, 215, 90), Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(QPen(QColor(210, 170, 60, 170), 1));
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(QRectF(15, 62, 320, 318), 6, 6);
    p.fillRect(QRectF(16, 68, 318, 28), QColor(255, 255, 255, 24));
    p.drawRoundedRect(QRectF(350, 62, 255, 170), 6, 6);
    p.setFont(font(14));
    p.setPen(QColor(230, 230, 240));
    const char* titles[] = {"我的名次：", "我的积分：", "距第一名："};
    const int tops[] = {80, 130, 185};
    for (int i = 0; i < 3; ++i)
        p.drawText(QRectF(362, tops[i], 120, 22), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(titles[i]));
    return img;
}

} // namespace

void addMatchBackgrounds(std::vector<PictureSpec>& t)
{
    t.push_back({0, QStringLiteral("sort-detail"), Kind::Background, {620, 400}, QString::fromUtf8("比赛排名"), 0,
                 drawRankingPanel});
}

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
