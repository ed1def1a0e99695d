// The shop's pictures: the goods button and window (tiles' placeholder,
// page buttons, exchange and close buttons, its face and selection frame),
// the VIP window's grades and buttons, and the jade exchange window with its
// page bar and the twenty prizes, and the jade-task panel.
#include "PictureDrawing.h"
#include "PictureTable.h"

#include <QFont>
#include <QPainter>

namespace picgen {

namespace {

// A window face in jade green with a gold rim and its title at the top.
QImage jadeWindow(const PictureSpec& s, int titlePx)
{
    QImage img = board(s.size, QColor(30, 110, 80), QColor(10, 60, 45), QColor(220, 180, 80));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    label(p, QRectF(0, 6, s.size.width(), titlePx + 14), s.caption, titlePx, QColor(255, 230, 150));
    return img;
}

QImage drawGoodsWindow(const PictureSpec& s)
{
    QImage img = jadeWindow(s, 16);
    QPainter p(&img);
    p.setPen(QPen(QColor(220, 180, 80), 1));
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(QRectF(22, 40, 256, 225), 6, 6);    // the tiles
    p.drawRoundedRect(QRectF(288, 38, 138, 230), 6, 6);   // the details
    return img;
}

// The exchange window: eight prize cards, each round its picture and the
// prize's lines, which stand centred 42 px right of the slot's left edge
// (the picture's left edge minus 8); a card is 112 px wide, so that the
// longest line, 1张手机充值卡10元, stays on it.
QImage drawExchangeWindow(const PictureSpec& s)
{
    QImage img = jadeWindow(s, 22);
    QPainter p(&img);
    p.setPen(QPen(QColor(220, 180, 80), 1));
    p.setBrush(QColor(0, 0, 0, 50));
    constexpr double cardWidth = 112, centre = 35 + 50;
    for (int i = 0; i < 8; ++i)
        p.drawRoundedRect(QRectF(centre - cardWidth / 2 + 116 * (i % 4), 70 + 155 * (i / 4), cardWidth, 148), 6, 6);
    return img;
}

// The jade-task panel: the jade face with a darker band under the task's
// two description lines.
QImage drawJadeTaskPanel(const PictureSpec& s)
{
    QImage img = jadeWindow(s, 12);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(220, 180, 80), 1));
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(QRectF(6, 21, s.size.width() - 12, 40), 5, 5);
    return img;
}

QImage drawSelectionFrame(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 200, 40), 3));
    p.drawRoundedRect(QRectF(img.rect()).adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
    return img;
}

// A VIP grade's window: its crown colour deepens with the grade.
QImage drawVipGrade(const PictureSpec& s)
{
    QImage img = jadeWindow(s, 18);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor crown = QColor::fromHsv(40 - 6 * s.arg, 160 + 15 * s.arg, 255);
    p.setBrush(crown);
    p.setPen(QPen(crown.darker(160), 2));
    const QPolygonF shape({{106, 150}, {116, 90}, {136, 120}, {156, 80}, {176, 120}, {196, 90}, {206, 150}});
    p.drawPolygon(shape);
    p.setFont(font(40));
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 160, s.size.width(), 60), Qt::AlignCenter, QStringLiteral("VIP %1").arg(s.arg));
    return img;
}

// The exchange window's page bar; arg 1 lights the left end, 2 the right.
QImage drawPageBar(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(img.rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(150, 110, 30), 1.5));
    p.setBrush(QColor(40, 90, 60));
    p.drawRoundedRect(r, 10, 10);
    const QColor lit(255, 190, 40), dim(200, 200, 170);
    const qreal mid = r.center().y();
    p.setPen(Qt::NoPen);
    p.setBrush(s.arg == 1 ? lit : dim);
    p.drawPolygon(QPolygonF({{12, mid}, {32, mid - 12}, {32, mid + 12}}));
    p.setBrush(s.arg == 2 ? lit : dim);
    p.drawPolygon(QPolygonF({{r.right() - 11, mid}, {r.right() - 31, mid - 12}, {r.right() - 31, mid + 12}}));
    return img;
}

// A prize of the exchange catalogue: its name on a coloured card.
QImage drawPrize(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor::fromHsv((s.arg * 37) % 360, 90, 235));
    p.setPen(QPen(QColor(90, 70, 30), 2));
    p.drawRoundedRect(QRectF(img.rect()).adjusted(2, 2, -2, -2), 12, 12);
    p.setFont(font(15));
    p.setPen(QColor(60, 30, 10));
    p.drawText(QRectF(img.rect()).adjusted(6, 6, -6, -6), Qt::AlignCenter | Qt::TextWordWrap, s.caption);
    return img;
}

// A bag tile whose picture has not arrived: a parcel with a question mark.
QImage drawParcel(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(196, 150, 90));
    p.setPen(QPen(QColor(110, 70, 30), 1.5));
    p.drawRoundedRect(QRectF(6, 10, 36, 32), 4, 4);
    p.setFont(font(22));
    p.setPen(Qt::white);
    p.drawText(QRectF(6, 10, 36, 32), Qt::AlignCenter, QStringLiteral("?"));
    return img;
}

void button(std::vector<PictureSpec>& t, int id, QSize size, const char* caption, int look)
{
    t.push_back({id, QString::number(id), Kind::Button, size, QString::fromUtf8(caption), look});
}

void pair(std::vector<PictureSpec>& t, int first, QSize size, const char* caption)
{
    button(t, first, size, caption, 0);
    button(t, first + 1, size, caption, 1);
}

const char* const kPrizes[20] = {
    "手机话费-10元", "手机充值卡10元", "电压力锅",       "微波炉",         "平板电脑-16G",
    "42寸液晶电视",  "智能手机",       "游戏点卡10元",   "手机话费-20元",  "手机话费-30元",
    "手机话费-50元", "游戏点卡15元",   "风味鸭30元",     "风味鸭138元礼盒", "风味鸭238元礼盒",
    "不锈钢保温杯",  "1.5L电水壶",     "电话机",         "闪存盘",         "高速优盘",
};

} // namespace

void addShopPictures(std::vector<PictureSpec>& t)
{
    pair(t, 450, {54, 31}, "道具");
    pair(t, 521, {101, 30}, "开通VIP");
    pair(t, 523, {223, 32}, "立即开通VIP");
    for (int grade = 1; grade <= 6; ++grade)
        t.push_back({524 + grade, QString::number(524 + grade), Kind::Background, {313, 293},
                     QStringLiteral("VIP会员"), grade, drawVipGrade});
    t.push_back({786, QStringLiteral("786"), Kind::Placeholder, {48, 48}, {}, 0, drawParcel});
    pair(t, 830, {100, 30}, "兑换");
    for (int look = 0; look < 3; ++look)
        t.push_back({970 + look, QString::number(970 + look), Kind::Placeholder, {150, 45}, {},
                     look == 0 ? 0 : 3 - look, drawPageBar});
    for (int i = 0; i < 2; ++i)
        t.push_back({973 + i, QString::number(973 + i), Kind::Button, {21, 21}, {}, i, drawCloseFace});
    pair(t, 975, {50, 22}, "兑换");
    for (int i = 0; i < 2; ++i)
        t.push_back({1550 + i, QString::number(1550 + i), Kind::Button, {16, 16}, {}, i, drawCloseFace});
    pair(t, 1560, {93, 29}, "翡翠兑换");
    pair(t, 1640, {50, 20}, "上一页");
    pair(t, 1642, {50, 20}, "下一页");
    for (int i = 0; i < 20; ++i)
        t.push_back({1880 + i, QString::number(1880 + i), Kind::Placeholder, {100, 100}, QString::fromUtf8(kPrizes[i]),
                     i, drawPrize});
}

void addShopBackgrounds(std::vector<PictureSpec>& t)
{
    t.push_back({0, QStringLiteral("goods"), Kind::Background, {435, 310}, QStringLiteral("我的道具"), 0,
                 drawGoodsWindow});
    t.push_back({0, QStringLiteral("goods-frame"), Kind::Background, {58, 71}, {}, 0, drawSelectionFrame});
    t.push_back({0, QStringLiteral("exchange"), Kind::Background, {520, 484}, QStringLiteral("翡翠兑换"), 0,
                 drawExchangeWindow});
    t.push_back({0, QStringLiteral("jadetask"), Kind::Background, {200, 70}, {}, 0, drawJadeTaskPanel});
}

} // namespace picgen
