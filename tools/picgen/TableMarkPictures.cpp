// The table window's own marks, drawn on a see-through ground: the ready
// mark, the 3-2-1 before a hand, the turn clock, the banker mark, the tip
// after a shown hand, the ribbon of a turned-up wall tile, the 亮倒 marks,
// the seat-change plate, the doubling plates, the frames of the web panels,
// the top bar and the bar under the room name. The marks whose controls
// are not stretched and shrink on the small screen come at both sizes
// (the small one named "-small").
#include "PictureDrawing.h"
#include "PictureTable.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace picgen {

namespace {

const QColor kGold(255, 215, 110);
const QColor kDeepGold(170, 110, 20);
const QColor kSeal(200, 30, 30);
const QColor kNight(20, 30, 45, 215);

constexpr double SmallScale = 0.78125;

QSize smallSize(QSize s)
{
    return {int(std::lround(s.width() * SmallScale)), int(std::lround(s.height() * SmallScale))};
}

void addMark(std::vector<PictureSpec>& t, const QString& name, QSize size, const QString& caption, int arg,
             QImage (*draw)(const PictureSpec&))
{
    t.push_back({0, name, Kind::Placeholder, size, caption, arg, draw});
}

// A dark plate with a thin gold rim just inside r.
void nightPlate(QPainter& p, const QRectF& r, qreal radius, const QColor& fill = kNight)
{
    plate(p, r.adjusted(1, 1, -1, -1), fill, QPen(kGold, 1.5), radius);
}

// A text with a dark outline, legible on any ground.
void outlined(QPainter& p, const QRectF& r, const QString& s, int px, const QColor& fill)
{
    QPainterPath path;
    const QFont f = font(px);
    const QFontMetricsF m(f);
    const QRectF box = m.boundingRect(s);
    const QPointF at(r.center().x() - m.horizontalAdvance(s) / 2, r.center().y() - box.center().y());
    path.addText(at, f, s);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 20, 0), std::max(1.5, px / 28.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

// The ready mark: a green round badge with a white tick, and 准备 on a dark
// band beneath it.
QImage drawReady(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = s.size.width(), h = s.size.height();
    const qreal band = std::round(h * 0.3);
    const qreal d = std::min(w - 6, h - band - 1);
    const QRectF disc((w - d) / 2, 1, d, d);
    QRadialGradient g(disc.center() - QPointF(d / 6, d / 6), d / 1.4);
    g.setColorAt(0, QColor(120, 230, 110));
    g.setColorAt(1, QColor(20, 120, 30));
    p.setPen(QPen(QColor(255, 255, 255), 2));
    p.setBrush(g);
    p.drawEllipse(disc);
    QPainterPath tick;
    tick.moveTo(disc.left() + d * 0.25, disc.top() + d * 0.52);
    tick.lineTo(disc.left() + d * 0.44, disc.top() + d * 0.70);
    tick.lineTo(disc.left() + d * 0.76, disc.top() + d * 0.32);
    p.setPen(QPen(Qt::white, d * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    const QRectF under(0, h - band, w, band);
    nightPlate(p, under, band / 2);
    label(p, under, s.caption, std::max(10, int(band * 0.75)), QColor(255, 255, 160));
    return img;
}

// One numeral of the 3-2-1: a gold digit in a glowing ring.
QImage drawCountdown(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(img.rect());
    const qreal d = std::min(r.width(), r.height()) - 4;
    const QRectF ring(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    QRadialGradient g(ring.center(), d / 2);
    g.setColorAt(0, QColor(255, 240, 160, 200));
    g.setColorAt(0.7, QColor(230, 120, 20, 150));
    g.setColorAt(1, QColor(120, 40, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(ring);
    p.setPen(QPen(kGold, std::max(2.0, d / 30)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ring.adjusted(d * 0.08, d * 0.08, -d * 0.08, -d * 0.08));
    outlined(p, r, s.caption, int(d * 0.7), QColor(255, 200, 40));
    return img;
}

// The turn clock: an alarm clock on the left, a dark window for the
// seconds on the right (the digits are a label laid over it).
QImage drawClock(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = s.size.height();
    nightPlate(p, QRectF(40, 2, s.size.width() - 40, h - 4), 6, QColor(10, 20, 10, 230));
    const QRectF face(4, 5, h - 8, h - 8);
    p.setPen(QPen(QColor(150, 20, 20), 2));
    p.setBrush(QColor(220, 50, 40));
    p.drawEllipse(QRectF(face.left() - 1, face.top() - 4, 11, 9));
    p.drawEllipse(QRectF(face.right() - 10, face.top() - 4, 11, 9));
    p.setBrush(QColor(255, 252, 235));
    p.drawEllipse(face);
    p.setPen(QPen(QColor(40, 40, 40), 2, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = face.center();
    p.drawLine(c, c + QPointF(0, -face.height() * 0.34));
    p.drawLine(c, c + QPointF(face.width() * 0.26, 0));
    return img;
}

// The banker mark: a red seal with 庄 and a dark band for the banker's name.
QImage drawBanker(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    const QRectF r(img.rect());
    nightPlate(p, QRectF(8, 40, r.width() - 16, 26), 8);
    p.setPen(QPen(kGold, 2));
    p.setBrush(kSeal);
    p.drawEllipse(QRectF(r.center().x() - 21, 1, 42, 42));
    label(p, QRectF(r.center().x() - 21, 1, 42, 42), s.caption, 26, QColor(255, 240, 200));
    return img;
}

// The tip after a shown hand: a framed board with a title and a line.
QImage drawShowHandTip(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    const QRectF r(img.rect());
    nightPlate(p, r, 16);
    p.setPen(QPen(kDeepGold, 1));
    p.drawRoundedRect(r.adjusted(8, 8, -8, -8), 10, 10);
    outlined(p, QRectF(0, 24, r.width(), 70), QStringLiteral("已亮倒"), 48, kGold);
    label(p, QRectF(0, 110, r.width(), 60), s.caption, 24, QColor(255, 250, 230));
    return img;
}

// The ribbon of a turned-up wall tile: a red streamer with 翻牌 downwards.
QImage drawFlipRibbon(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = s.size.width(), h = s.size.height();
    QPainterPath ribbon;
    ribbon.moveTo(0, 0);
    ribbon.lineTo(w, 0);
    ribbon.lineTo(w, h);
    ribbon.lineTo(w / 2, h - w / 2);
    ribbon.lineTo(0, h);
    ribbon.closeSubpath();
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, QColor(150, 10, 10));
    g.setColorAt(0.5, QColor(230, 40, 30));
    g.setColorAt(1, QColor(150, 10, 10));
    p.setPen(QPen(kGold, 1.5));
    p.setBrush(g);
    p.drawPath(ribbon);
    const qreal cell = (h - w / 2) / 2;
    for (int i = 0; i < 2; ++i)
        label(p, QRectF(0, i * cell, w, cell), s.caption.mid(i, 1), int(w * 0.6), kGold);
    return img;
}

// A 亮倒 mark: arg 0 a thin bar under the own hand, arg 1 a round seal
// over a side seat's hand.
QImage drawTing(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(img.rect());
    if (s.arg == 0) {
        plate(p, r.adjusted(0.5, 0.5, -0.5, -0.5), shade(r.height(), QColor(255, 120, 90), kSeal.darker(130)),
              QPen(kGold, 1), r.height() / 2);
        label(p, r, s.caption, int(r.height()) - 2, kGold);
        return img;
    }
    const qreal d = std::min(r.width(), r.height()) * 0.62;
    const QRectF seal((r.width() - d) / 2, 4, d, d);
    p.setPen(QPen(QColor(230, 30, 30, 220), 5));
    p.setBrush(QColor(255, 230, 200, 70));
    p.drawEllipse(seal);
    p.setPen(QPen(QColor(230, 30, 30, 220), 2));
    p.drawEllipse(seal.adjusted(8, 8, -8, -8));
    outlined(p, seal, s.caption, int(d * 0.3), QColor(240, 40, 40));
    return img;
}

// A light plate with a gold rim; the label drawn over it writes in red.
QImage drawShufflePlate(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    const QRectF r(img.rect());
    const qreal radius = r.height() / 2.5;
    nightPlate(p, r, radius, Qt::white);
    plate(p, r.adjusted(1, 1, -1, -1), shade(r.height(), QColor(255, 250, 225, 235), QColor(240, 215, 150, 235)),
          QPen(kDeepGold, 2), radius);
    return img;
}

// A doubling plate: the icon on the left (arg 0 two dice, arg 1 a gold
// coin), a dark window for the multiplier on the right.
QImage drawDoublingPlate(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    const QRectF r(img.rect());
    nightPlate(p, r, r.height() / 3);
    const qreal side = r.height() - 10;
    p.setPen(QPen(QColor(90, 90, 90), 1));
    if (s.arg == 0) {
        for (int i = 0; i < 2; ++i) {
            const QRectF die(5 + i * (side * 0.7), 5 + i * 2, side * 0.8, side * 0.8);
            p.setBrush(Qt::white);
            p.drawRoundedRect(die, 3, 3);
            p.setBrush(kSeal);
            p.drawEllipse(die.center(), side * 0.12, side * 0.12);
        }
    } else {
        p.setPen(QPen(kDeepGold, 1.5));
        p.setBrush(QColor(255, 205, 60));
        p.drawEllipse(QRectF(6, 5, side, side));
        label(p, QRectF(6, 5, side, side), QStringLiteral("¥"), int(side * 0.7), kDeepGold);
    }
    label(p, QRectF(side + 12, 0, r.width() - side - 14, r.height()), s.caption, int(r.height() * 0.45), kGold,
          Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

// A web panel's frame: a carved gold border round a dark field.
QImage drawPanelFrame(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    const QRectF r(img.rect());
    plate(p, r.adjusted(2, 2, -2, -2), shade(r.height(), QColor(30, 60, 40), QColor(10, 30, 20)), QPen(kDeepGold, 4), 6);
    plate(p, r.adjusted(5, 5, -5, -5), Qt::NoBrush, QPen(kGold, 1), 4);
    label(p, r, s.caption, int(std::min(r.height() * 0.3, r.width() * 0.18)), QColor(120, 160, 120));
    return img;
}

// The top bar: a dark band with a gold line, fading into the cloth.
QImage drawTopBar(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    const QRectF r(img.rect());
    QLinearGradient g(0, 0, 0, r.height());
    g.setColorAt(0, QColor(10, 40, 15, 200));
    g.setColorAt(0.4, QColor(10, 50, 20, 120));
    g.setColorAt(1, QColor(0, 60, 0, 0));
    p.fillRect(r, g);
    p.setPen(QPen(QColor(255, 215, 110, 160), 2));
    p.drawLine(QPointF(0, 1), QPointF(r.width(), 1));
    return img;
}

// The bar under the room name and the chat buttons.
QImage drawLocationBar(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    nightPlate(p, QRectF(img.rect()), s.size.height() / 2.0, QColor(10, 35, 20, 190));
    return img;
}

} // namespace

void addTableMarks(std::vector<PictureSpec>& t)
{
    addMark(t, QStringLiteral("ready"), {51, 55}, QStringLiteral("准备"), 0, drawReady);
    const QSize ani(111, 133);
    for (int n = 1; n <= 3; ++n) {
        const QString name = QStringLiteral("countdown%1").arg(n);
        addMark(t, name, ani, QString::number(n), 0, drawCountdown);
        addMark(t, name + QStringLiteral("-small"), smallSize(ani), QString::number(n), 0, drawCountdown);
    }
    addMark(t, QStringLiteral("clock"), {81, 38}, {}, 0, drawClock);
    addMark(t, QStringLiteral("banker"), {129, 71}, QStringLiteral("庄"), 0, drawBanker);
    addMark(t, QStringLiteral("show-hand-tip"), {333, 201}, QStringLiteral("请打出抬起的牌"), 0, drawShowHandTip);
    const QSize ribbon(33, 105);
    addMark(t, QStringLiteral("flip-ribbon"), ribbon, QStringLiteral("翻牌"), 0, drawFlipRibbon);
    addMark(t, QStringLiteral("flip-ribbon-small"), smallSize(ribbon), QStringLiteral("翻牌"), 0, drawFlipRibbon);
    addMark(t, QStringLiteral("ting-bar"), {167, 12}, QStringLiteral("亮倒"), 0, drawTing);
    addMark(t, QStringLiteral("ting-seal"), {168, 156}, QStringLiteral("亮倒"), 1, drawTing);
    addMark(t, QStringLiteral("shuffle"), {185, 35}, {}, 0, drawShufflePlate);
    addMark(t, QStringLiteral("dice-double"), {80, 29}, QStringLiteral("×"), 0, drawDoublingPlate);
    addMark(t, QStringLiteral("wealth"), {120, 32}, QStringLiteral("×"), 1, drawDoublingPlate);
    addMark(t, QStringLiteral("panel-frame"), {82, 80}, QStringLiteral("广告"), 0, drawPanelFrame);
    addMark(t, QStringLiteral("ad-frame"), {300, 75}, QStringLiteral("广告"), 0, drawPanelFrame);
    addMark(t, QStringLiteral("top-bar"), {1024, 96}, {}, 0, drawTopBar);
    addMark(t, QStringLiteral("location-bar"), {394, 39}, {}, 0, drawLocationBar);
}

} // namespace picgen
