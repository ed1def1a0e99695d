// The stake strip's and the cigarette order panel's pictures: the help,
// plus, minus, stake and buy buttons of the strip, the order panel's
// buttons and its two recharge buttons (normal, pointer over, clicked),
// the buy and stake buttons' greyed and pressed faces too,
// and the faces of the strip, the order panel and the help panel.
#include "PictureDrawing.h"
#include "PictureTable.h"

#include <QLinearGradient>
#include <QPainter>

#include <functional>

namespace picgen {

namespace {

const QColor Gold(255, 215, 110);
const QColor Cream(255, 245, 220);

void button(std::vector<PictureSpec>& t, int id, QSize size, const char* caption, int look)
{
    t.push_back({id, QString::number(id), Kind::Button, size, QString::fromUtf8(caption), look});
}

// Normal and pointer-over faces, from the first id.
void pair(std::vector<PictureSpec>& t, int first, QSize size, const char* caption)
{
    button(t, first, size, caption, 0);
    button(t, first + 1, size, caption, 1);
}

// A dark brown face with a gold rim, as large as the picture, and what
// `draw` paints over it.
QImage onBrownFace(QSize size, const std::function<void(QPainter&)>& draw)
{
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(img.rect());
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(120, 78, 45));
    g.setColorAt(1, QColor(70, 42, 22));
    p.setBrush(g);
    p.setPen(QPen(Gold, 2));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 8, 8);
    draw(p);
    return img;
}

// A cigarette lying across, its ember at the right end.
void cigarette(QPainter& p, const QRectF& r)
{
    const double filter = r.width() * 0.3;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 150, 70));
    p.drawRoundedRect(QRectF(r.left(), r.top(), filter, r.height()), 3, 3);
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(QRectF(r.left() + filter, r.top(), r.width() - filter - r.height() * 0.6, r.height()));
    p.setBrush(QColor(230, 70, 30));
    p.drawEllipse(QRectF(r.right() - r.height() * 0.9, r.top(), r.height() * 0.9, r.height()));
}

// The strip below the table: 奖池 with the pool's box, 投注 with the
// stake's controls, 香烟 with the count's box and its unit.
QImage drawStakeStrip(const PictureSpec& s)
{
    return onBrownFace(s.size, [](QPainter& p) {
        p.setBrush(QColor(20, 14, 8));
        p.setPen(QPen(QColor(150, 110, 60), 1));
        for (const QRectF& box : {QRectF(22, 4, 130, 26), QRectF(225, 4, 140, 26), QRectF(398, 4, 78, 26)})
            p.drawRoundedRect(box, 4, 4);
        label(p, QRectF(2, 0, 20, 34), QStringLiteral("奖\n池"), 9, Gold);
        label(p, QRectF(190, 0, 34, 34), QStringLiteral("投注"), 12, Gold);
        label(p, QRectF(366, 0, 32, 34), QStringLiteral("香烟"), 12, Gold);
        label(p, QRectF(477, 0, 16, 34), QStringLiteral("支"), 12, Gold);
    });
}

// The order panel: its title, a cigarette, the quantity's frame and the
// hint at its foot.
QImage drawOrderPanel(const PictureSpec& s)
{
    return onBrownFace(s.size, [&s](QPainter& p) {
        label(p, QRectF(0, 8, s.size.width(), 24), QStringLiteral("购买香烟"), 16, Gold);
        cigarette(p, QRectF(18, 46, 70, 12));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Gold, 2));
        p.drawRoundedRect(QRectF(131, 38, 96, 34), 5, 5);
        label(p, QRectF(0, 258, s.size.width(), 24), QStringLiteral("提示：点烟后获胜方可抽奖"), 14, Cream);
    });
}

// The help panel: the game of the stake in five points.
QImage drawChipInfo(const PictureSpec& s)
{
    return onBrownFace(s.size, [&s](QPainter& p) {
        cigarette(p, QRectF(40, 34, 110, 16));
        label(p, QRectF(0, 20, s.size.width(), 40), QStringLiteral("香烟投注说明"), 26, Gold);
        const char* const points[] = {
            "1. 默认每局投注1支香烟，修改投注后从下一局开始生效。",
            "2. 小房间每局最多投注99支香烟，大房间每局最多投注499支。",
            "3. 投注后赢得本局，可获得与投注数相同的抽奖次数。",
            "4. 每次抽奖可赢得金币或翡翠，最高大奖为一百万翡翠！",
            "5. 每支香烟在南方价值200金币，在北方价值300金币。",
        };
        for (int i = 0; i < 5; ++i)
            label(p, QRectF(36, 92 + 72 * i, s.size.width() - 72, 64), QString::fromUtf8(points[i]), 17, Cream,
                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
    });
}

} // namespace

void addStakePictures(std::vector<PictureSpec>& t)
{
    pair(t, 579, {28, 31}, "?");
    pair(t, 691, {19, 19}, "+");
    pair(t, 693, {19, 19}, "-");
    for (int i = 0; i < 3; ++i) {
        button(t, 780 + i, {95, 63}, "网银充值", i);
        button(t, 783 + i, {95, 63}, "在线充值", i);
    }
    // The buy and stake buttons each have normal, pointer-over, greyed and
    // pressed faces on consecutive ids.
    for (int i = 0; i < 4; ++i)
        button(t, 1644 + i, {24, 26}, "购", i);
    pair(t, 1648, {31, 31}, "+");
    pair(t, 1650, {31, 31}, "-");
    for (int i = 0; i < 4; ++i)
        button(t, 1652 + i, {47, 25}, "下注", i);
    pair(t, 1656, {80, 36}, "购买");
}

void addStakeBackgrounds(std::vector<PictureSpec>& t)
{
    t.push_back({0, QStringLiteral("stake-strip"), Kind::Background, {526, 34}, {}, 0, drawStakeStrip});
    t.push_back({0, QStringLiteral("order-panel"), Kind::Background, {351, 295}, {}, 0, drawOrderPanel});
    t.push_back({0, QStringLiteral("chip-info"), Kind::Background, {520, 484}, {}, 0, drawChipInfo});
}

} // namespace picgen
