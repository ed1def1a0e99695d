// The match panels' pictures: the strip and ranking buttons, the list's
// title, rows, pagers and close buttons, the sign-up button and its stamps,
// the refresh button, the strip toggle, the match room's cloth, and the
// backgrounds of the list, ranking and finished-run panels.
#include "PictureDrawing.h"
#include "PictureTable.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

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

// A face of a captioned picture control, which sees through pure white:
// the button without its caption, the caption (when it is the picture's)
// in a warm white.
QImage drawMaskedFace(const PictureSpec& s)
{
    PictureSpec plain = s;
    plain.kind = Kind::Button;
    plain.caption.clear();
    plain.draw = nullptr;
    QImage img = drawPicture(plain);
    if (s.caption.isEmpty())
        return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(img.rect());
    const int px = int(std::min(r.height() * 0.55, r.width() * 0.9 / std::max<int>(1, s.caption.size())));
    label(p, r, s.caption, px, QColor(255, 244, 214));
    return img;
}

// The normal and lit faces of a captioned picture control.
void maskedFaces(std::vector<PictureSpec>& t, int first, QSize size, const char* caption)
{
    for (int look = 0; look < 2; ++look)
        t.push_back({first + look, QString::number(first + look), Kind::Button, size, QString::fromUtf8(caption), look,
                     drawMaskedFace});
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

// The match panels' board: navy, darker below, in a gold rim.
QImage navyBoard(QSize size)
{
    return board(size, QColor(16, 40, 86), QColor(6, 18, 44), QColor(210, 170, 60), 8);
}

// The ranking panel: a navy board with a gold rim; on the left the framed
// ranking (its header band at 68, ten rows of 28 below), on the right the
// titles of the player's place, score and distance to the leader.
QImage drawRankingPanel(const PictureSpec& s)
{
    QImage img = navyBoard(s.size);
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

// The list panel: the ranking panel's navy board; its title band holds the
// list's title button, the server's time and the close button; on the left
// the frame of the five rows with the pager below, on the right the frame
// of the selected run's details over the count-down and sign-up button.
QImage drawListPanel(const PictureSpec& s)
{
    QImage img = navyBoard(s.size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(3, 3, s.size.width() - 6, 40), QColor(255, 255, 255, 20));
    p.setPen(QPen(QColor(210, 170, 60, 170), 1));
    p.drawLine(QPointF(10, 44), QPointF(s.size.width() - 10, 44));
    p.setPen(QPen(QColor(210, 170, 60, 170), 1));
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(QRectF(8, 49, 338, 346), 6, 6);
    p.drawRoundedRect(QRectF(350, 49, 262, 272), 6, 6);
    p.setBrush(QColor(255, 255, 255, 16));
    p.drawRoundedRect(QRectF(350, 324, 262, 33), 6, 6);
    return img;
}

// A gold cup on its foot, filling the rectangle.
void cup(QPainter& p, const QRectF& r)
{
    const QColor gold(235, 190, 70), dark(150, 105, 25);
    p.setPen(QPen(dark, 1.5));
    p.setBrush(Qt::NoBrush);
    const double w = r.width(), h = r.height();
    p.drawArc(QRectF(r.left(), r.top() + h * 0.1, w * 0.3, h * 0.3), 90 * 16, 180 * 16);
    p.drawArc(QRectF(r.right() - w * 0.3, r.top() + h * 0.1, w * 0.3, h * 0.3), -90 * 16, 180 * 16);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, gold.lighter(130));
    g.setColorAt(1, gold.darker(130));
    p.setBrush(g);
    QPainterPath bowl;
    bowl.moveTo(r.left() + w * 0.15, r.top());
    bowl.lineTo(r.right() - w * 0.15, r.top());
    bowl.cubicTo(r.right() - w * 0.15, r.top() + h * 0.5, r.left() + w * 0.6, r.top() + h * 0.6,
                 r.left() + w * 0.5, r.top() + h * 0.6);
    bowl.cubicTo(r.left() + w * 0.4, r.top() + h * 0.6, r.left() + w * 0.15, r.top() + h * 0.5,
                 r.left() + w * 0.15, r.top());
    p.drawPath(bowl);
    p.drawRect(QRectF(r.left() + w * 0.44, r.top() + h * 0.6, w * 0.12, h * 0.22));
    p.drawRoundedRect(QRectF(r.left() + w * 0.25, r.top() + h * 0.82, w * 0.5, h * 0.16), 2, 2);
}

// The finished run laid over its row: a dark card with a gold rim, the
// row's band at the top for the run's name, time and state, and a cup
// beside the player's place, score, the champion and the prize.
// The finished run's card, one row high: the row's dark band in a gold
// frame, with a small cup at its right end.
QImage drawFinishedRow(const PictureSpec& s)
{
    QImage img(s.size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    fillShaded(p, s.size, QColor(28, 30, 52), QColor(10, 12, 28));
    p.fillRect(QRectF(3, 3, s.size.width() - 6, s.size.height() - 6), QColor(120, 80, 30, 110));
    p.setPen(QPen(QColor(210, 170, 60), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(img.rect()).adjusted(1, 1, -1, -1), 6, 6);
    cup(p, QRectF(s.size.width() - 34, 8, 24, 36));
    return img;
}

// The match box of a match room: a dark band in a gold rim with the
// headings of its three numbers (time left, sign-ups, the box's number) and
// darker slots where the numbers stand; drawn at the box's size, so the
// small table's box has its own.
QImage drawMatchInfo(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    const qreal k = s.size.width() / 526.0;
    const QColor gold(210, 170, 60);
    plate(p, QRectF(img.rect()).adjusted(1, 1, -1, -1), shade(s.size.height(), QColor(16, 40, 86), QColor(6, 18, 44)),
          QPen(gold, 1.5), 6 * k);
    const struct {
        qreal left, width;
        const char* heading;
        qreal headingLeft;
    } fields[] = {{96, 105, "倒计时", 8}, {285, 49, "报名人数", 205}, {420, 49, "编号", 340}};
    const int px = std::max(9, int(std::lround(12 * k)));
    for (const auto& slot : fields) {
        plate(p, QRectF(slot.left * k, 8 * k, slot.width * k, 18 * k), QColor(0, 0, 0, 120), Qt::NoPen, 3 * k);
        label(p, QRectF(slot.headingLeft * k, 0, (slot.left - slot.headingLeft - 4) * k, s.size.height()),
              QString::fromUtf8(slot.heading), px, gold, Qt::AlignRight | Qt::AlignVCenter);
    }
    return img;
}

} // namespace

void addMatchBackgrounds(std::vector<PictureSpec>& t)
{
    t.push_back({0, QStringLiteral("match-info"), Kind::Background, {526, 34}, {}, 0, drawMatchInfo});
    t.push_back({0, QStringLiteral("match-info-small"), Kind::Background, {411, 27}, {}, 0, drawMatchInfo});
    t.push_back({0, QStringLiteral("sort-detail"), Kind::Background, {620, 400}, QString::fromUtf8("比赛排名"), 0,
                 drawRankingPanel});
    t.push_back({0, QStringLiteral("match-detail"), Kind::Background, {620, 400}, {}, 0, drawListPanel});
    t.push_back({0, QStringLiteral("match-show"), Kind::Background, {324, 52}, {}, 0, drawFinishedRow});
}

void addMatchPictures(std::vector<PictureSpec>& t)
{
    PictureSpec cloth{777, QStringLiteral("777"), Kind::Background, {1024, 768}, {}, 0};
    cloth.draw = drawMatchCloth;
    t.push_back(cloth);
    // The strip's and the list title's controls write their own captions.
    maskedFaces(t, 1510, {94, 36}, "");
    maskedFaces(t, 1512, {93, 29}, "排名");
    faces(t, 1514, {25, 25}, "×", 2);
    maskedFaces(t, 1520, {85, 32}, "");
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
