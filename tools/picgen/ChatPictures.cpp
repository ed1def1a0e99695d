// The pictures of the table chat: the emoticon and phrase buttons of the
// table, the picker's caption and page buttons, the phrase window's tabs,
// the speech balloons (magenta outside their outline, which the bubble
// windows cut away) and the backgrounds of the history window and the
// picker.
#include "PictureDrawing.h"
#include "PictureTable.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace picgen {

namespace {

const QColor kInk(90, 40, 0);
const QColor kKey(255, 0, 255);   // the balloons' cut-away colour

// A rounded button face; arg 0 normal, 1 pointer over, 2 disabled.
QImage buttonFace(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = s.arg == 2 ? QColor(200, 190, 175) : s.arg == 1 ? QColor(255, 190, 90) : QColor(236, 160, 60);
    p.setPen(QPen(QColor(120, 70, 20), 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(img.rect()).adjusted(0.6, 0.6, -0.6, -0.6), 5, 5);
    p.setFont(font(qMin(13, s.size.height() - 6)));
    p.setPen(s.arg == 2 ? QColor(150, 140, 130) : kInk);
    p.drawText(img.rect(), Qt::AlignCenter, s.caption);
    return img;
}

// The table's emoticon button: a smiling face; arg 1 the pointer-over face.
QImage drawFaceButton(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal d = qMin(s.size.width(), s.size.height()) - 3;
    const QRectF face((s.size.width() - d) / 2, (s.size.height() - d) / 2, d, d);
    p.setPen(QPen(QColor(150, 90, 10), 1.4));
    p.setBrush(s.arg ? QColor(255, 226, 90) : QColor(240, 196, 50));
    p.drawEllipse(face);
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(face.left() + d * 0.34, face.top() + d * 0.38), d * 0.07, d * 0.09);
    p.drawEllipse(QPointF(face.left() + d * 0.66, face.top() + d * 0.38), d * 0.07, d * 0.09);
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(face.left() + d * 0.25, face.top() + d * 0.3, d * 0.5, d * 0.45), 200 * 16, 140 * 16);
    return img;
}

// The table's phrase button: a small speech balloon with three dots.
QImage drawPhraseButton(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = s.size.width() - 3, h = w * 0.75;
    const qreal top = (s.size.height() - h) / 2;
    QPainterPath path;
    path.addRoundedRect(QRectF(1.5, top, w, h * 0.8), 5, 5);
    path.moveTo(6, top + h * 0.75);
    path.lineTo(5, top + h + 2);
    path.lineTo(13, top + h * 0.75);
    p.setPen(QPen(QColor(40, 80, 140), 1.3));
    p.setBrush(s.arg ? QColor(170, 215, 255) : QColor(120, 180, 240));
    p.drawPath(path.simplified());
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(1.5 + w * (0.3 + 0.2 * i), top + h * 0.4), 1.8, 1.8);
    return img;
}

// A window face: a light gradient, a dark rim and a caption band.
QImage windowFace(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    fillShaded(p, s.size, QColor(252, 240, 214), QColor(232, 206, 160));
    plate(p, QRectF(img.rect()).adjusted(1, 1, -1, -1), Qt::NoBrush, QPen(QColor(120, 70, 20), 2));
    if (!s.caption.isEmpty()) {
        p.setFont(font(12));
        p.setPen(kInk);
        p.drawText(QRectF(8, 3, s.size.width() - 16, 18), Qt::AlignLeft | Qt::AlignVCenter, s.caption);
    }
    return img;
}

// The picker's caption band; arg 1 the opened (inactive) face.
QImage drawPickerCaption(const PictureSpec& s)
{
    QImage img(s.size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, s.size.height());
    g.setColorAt(0, s.arg ? QColor(214, 160, 90) : QColor(236, 150, 40));
    g.setColorAt(1, s.arg ? QColor(190, 130, 70) : QColor(200, 110, 20));
    p.fillRect(img.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font(13));
    p.setPen(Qt::white);
    p.drawText(QRectF(10, 0, s.size.width() - 20, s.size.height()), Qt::AlignLeft | Qt::AlignVCenter, s.caption);
    return img;
}

// A speech balloon: a white rounded body with a tail towards its seat
// (arg 0 down, 1 left, 2 right), drawn without blending so that every
// pixel outside it is exactly the key colour.
QImage drawBalloon(const PictureSpec& s)
{
    QImage img(s.size, QImage::Format_RGB32);
    img.fill(kKey);
    QPainter p(&img);
    const int w = s.size.width(), h = s.size.height();
    QPainterPath path;
    const QRectF body = s.arg == 0 ? QRectF(2, 2, w - 4, h - 18)
                        : s.arg == 1 ? QRectF(18, 2, w - 20, h - 4)
                                     : QRectF(2, 2, w - 20, h - 4);
    path.addRoundedRect(body, 18, 18);
    QPolygonF tail;
    if (s.arg == 0)
        tail << QPointF(24, h - 20) << QPointF(14, h - 1) << QPointF(44, h - 20);
    else if (s.arg == 1)
        tail << QPointF(22, h * 0.55) << QPointF(1, h * 0.8) << QPointF(22, h * 0.72);
    else
        tail << QPointF(w - 22, h * 0.55) << QPointF(w - 1, h * 0.8) << QPointF(w - 22, h * 0.72);
    path.addPolygon(tail);
    p.setPen(QPen(QColor(70, 70, 90), 2));
    p.setBrush(QColor(255, 255, 246));
    p.drawPath(path.simplified());
    return img;
}

void add(std::vector<PictureSpec>& t, int id, QSize size, const char* caption, int arg,
         QImage (*draw)(const PictureSpec&))
{
    t.push_back({id, QString::number(id), Kind::Placeholder, size, QString::fromUtf8(caption), arg, draw});
}

void addDesign(std::vector<PictureSpec>& t, const char* name, QSize size, const char* caption, int arg,
               QImage (*draw)(const PictureSpec&))
{
    t.push_back({0, QString::fromLatin1(name), Kind::Background, size, QString::fromUtf8(caption), arg, draw});
}

// The quick-phrase window's own backgrounds, one for each of its sizes
// (4755 x 2550 and 4800 x 2730 twips); its tabs stand where a title would.
void addPhraseWindowPictures(std::vector<PictureSpec>& t)
{
    addDesign(t, "huifu", {317, 170}, "", 0, windowFace);
    addDesign(t, "huifu-small", {320, 182}, "", 0, windowFace);
}

} // namespace

void addChatPictures(std::vector<PictureSpec>& t)
{
    add(t, 660, {25, 37}, "", 0, drawFaceButton);
    add(t, 662, {25, 37}, "", 1, drawFaceButton);
    add(t, 664, {25, 37}, "", 0, drawPhraseButton);
    add(t, 666, {25, 37}, "", 1, drawPhraseButton);
    add(t, 767, {349, 24}, "动态表情", 0, drawPickerCaption);
    add(t, 768, {349, 24}, "动态表情", 1, drawPickerCaption);
    add(t, 769, {40, 20}, "上页", 0, buttonFace);
    add(t, 771, {40, 20}, "上页", 1, buttonFace);
    add(t, 772, {40, 20}, "上页", 2, buttonFace);
    add(t, 773, {40, 20}, "下页", 0, buttonFace);
    add(t, 775, {40, 20}, "下页", 1, buttonFace);
    add(t, 776, {40, 20}, "下页", 2, buttonFace);
    add(t, 1876, {60, 20}, "常用语", 0, buttonFace);
    add(t, 1877, {60, 20}, "常用语", 1, buttonFace);
    add(t, 1878, {60, 20}, "问候语", 0, buttonFace);
    add(t, 1879, {60, 20}, "问候语", 1, buttonFace);
}

void addChatDesignPictures(std::vector<PictureSpec>& t)
{
    addDesign(t, "balloon0", {174, 92}, "", 0, drawBalloon);
    addDesign(t, "balloon1", {208, 104}, "", 1, drawBalloon);
    addDesign(t, "balloon2", {208, 104}, "", 2, drawBalloon);
    addDesign(t, "talk", {317, 170}, "聊天", 0, windowFace);
    addDesign(t, "talk-small", {248, 134}, "聊天", 0, windowFace);
    addDesign(t, "biaoqing", {349, 215}, "", 0, windowFace);
    addPhraseWindowPictures(t);
}

} // namespace picgen
