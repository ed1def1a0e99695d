// The prize winners list: its button 大奖列表 (normal, pointer over) and the
// panel's background, a dark board under a title with the column heads above
// nine rows of 20 pixels from y 99.
#include "PictureDrawing.h"
#include "PictureTable.h"

#include <QPainter>

namespace picgen {

namespace {

QImage drawPrizeSortPanel(const PictureSpec& s)
{
    QImage img = board(s.size, QColor(70, 20, 20), QColor(30, 8, 10), QColor(220, 180, 80));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    label(p, QRectF(0, 8, s.size.width(), 36), s.caption, 22, QColor(255, 215, 90));
    // The column heads, centred on the columns the rows are drawn on.
    static const char* heads[] = {"时间", "奖项", "获奖玩家", "奖金", "奖品", "番数"};
    static const int centres[] = {60, 180, 310, 415, 555, 675};
    p.setFont(font(13));
    p.setPen(QColor(255, 240, 200));
    for (int i = 0; i < 6; ++i)
        p.drawText(QRectF(centres[i] - 60, 72, 120, 22), Qt::AlignCenter, QString::fromUtf8(heads[i]));
    p.setPen(QPen(QColor(220, 180, 80, 160), 1));
    p.drawLine(QPointF(12, 95.5), QPointF(s.size.width() - 12, 95.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 14));
    for (int r = 1; r <= 9; r += 2)
        p.drawRect(QRectF(12, 97 + 20 * (r - 1), s.size.width() - 24, 20));
    return img;
}

} // namespace

void addPrizeListPictures(std::vector<PictureSpec>& t)
{
    for (int look = 0; look < 2; ++look)
        t.push_back({581 + look, QString::number(581 + look), Kind::Button, {97, 33}, QString::fromUtf8("大奖列表"), look});
}

void addPrizeListBackground(std::vector<PictureSpec>& t)
{
    t.push_back({0, QStringLiteral("prize-sort"), Kind::Background, {718, 293}, QString::fromUtf8("大奖列表"), 0,
                 drawPrizeSortPanel});
}

} // namespace picgen
