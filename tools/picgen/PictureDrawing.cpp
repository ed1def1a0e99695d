/*
 * Renders each picture entry (PictureSpec) into a QImage. drawPicture calls the entry's own draw
 * function when it has one; otherwise it chooses a private drawer by kind, and anything it does
 * not handle becomes a labelled placeholder. The shared helpers blank, board, plate, label, font,
 * shade and fillShaded are exported for other drawing code. Tile entries pack a view (entry / 36)
 * and a position in that view (entry % 36). tileSize and drawTile both read kViewSizes, and
 * positions 7 and 8 are backs.
 */
#include "PictureDrawing.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <array>
#include <cmath>

namespace picgen {

QImage blank(QSize size)
{
    // The image is filled with transparent pixels, so anything left unpainted stays see-through.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage board(QSize size, const QColor& top, const QColor& bottom, const QColor& rim, qreal rimRadius)
{
    QImage img = blank(size);
    QPainter p(&img);
    fillShaded(p, size, top, bottom);
    // The rim pen is 3 px wide and is stroked centred on its path. Insetting the rectangle by 1.5
    // keeps the whole stroke inside the image.
    plate(p, QRectF(img.rect()).adjusted(1.5, 1.5, -1.5, -1.5), Qt::NoBrush, QPen(rim, 3), rimRadius);
    return img;
}

void plate(QPainter& p, const QRectF& r, const QBrush& fill, const QPen& rim, qreal radius)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(rim);
    p.setBrush(fill);
    // A radius of zero or less gives square corners. The pen and brush stay set on the painter
    // after the call.
    if (radius > 0)
        p.drawRoundedRect(r, radius, radius);
    else
        p.drawRect(r);
}

void label(QPainter& p, const QRectF& r, const QString& text, int px, const QColor& colour, int flags)
{
    p.setFont(font(px));
    p.setPen(colour);
    p.drawText(r, flags, text);
}

QFont font(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    // Pixel sizes below 6 are raised to 6; for example, font(4) gives a 6 px font.
    f.setPixelSize(std::max(pixelSize, 6));
    f.setBold(bold);
    return f;
}

QLinearGradient shade(qreal height, const QColor& top, const QColor& bottom)
{
    // The gradient runs from y = 0 down to height in the painter's coordinates, so it only matches
    // a shape that starts at the top.
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

void fillShaded(QPainter& p, QSize size, const QColor& top, const QColor& bottom)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(QPoint(0, 0), size), shade(size.height(), top, bottom));
}

namespace {

// The three tile sizes of one view: a face tile, a standing back (position 7) and a lying back
// (position 8).
struct ViewSizes {
    QSize face, standingBack, lyingBack;
};

// One row per view, 0..4. tileSize clamps the view into this range, so entries at 180 or above
// take view 4's sizes.
const std::array<ViewSizes, 5> kViewSizes = {{
    {{50, 58}, {50, 77}, {38, 55}},
    {{59, 46}, {33, 66}, {50, 44}},
    {{34, 37}, {34, 49}, {33, 36}},
    {{59, 46}, {34, 66}, {50, 44}},
    {{50, 77}, {50, 77}, {38, 55}},
}};

void text(QPainter& p, const QRectF& r, const QString& s, const QColor& colour, int pixelSize)
{
    p.setFont(font(pixelSize));
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, s);
}

// ---- tiles -------------------------------------------------------------

void drawTileBody(QPainter& p, QRectF r, bool faceDown)
{
    // Corners are rounded at 14% of the shorter side.
    const qreal radius = std::min(r.width(), r.height()) * 0.14;
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(20, 110, 60));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    // The top face leaves the bottom 12% of the body showing, which reads as the tile's side.
    const QRectF top = r.adjusted(1.5, 1.5, -1.5, -r.height() * 0.12);
    p.setBrush(faceDown ? QColor(40, 150, 90) : QColor(250, 246, 232));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(top, radius, radius);
}

void drawFace(QPainter& p, const QRectF& face, int suit, int rank)
{
    static const char* honours[] = {"东", "南", "西", "北", "中", "发", ""};
    static const char* numerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    const qreal h = face.height();
    // Suit 0 holds the honours for ranks 1..7. Rank 7 is an empty blue frame, rank 5 is red, rank
    // 6 is green and the rest are black.
    if (suit == 0) {
        if (rank == 7) { // 白板: an empty frame
            p.setPen(QPen(QColor(30, 70, 170), std::max(1.0, h * 0.05)));
            p.setBrush(Qt::NoBrush);
            p.drawRect(face.adjusted(face.width() * 0.2, h * 0.18, -face.width() * 0.2, -h * 0.18));
            return;
        }
        const QColor colour = rank == 5 ? QColor(200, 20, 20) : rank == 6 ? QColor(0, 130, 40) : Qt::black;
        text(p, face, QString::fromUtf8(honours[rank - 1]), colour, int(std::min(h * 0.62, face.width() * 0.8)));
        return;
    }
    static const char* suits[] = {"", "条", "万", "筒"};
    static const QColor colours[] = {Qt::black, QColor(0, 130, 40), QColor(200, 20, 20), QColor(20, 60, 190)};
    // Suits 1..3 put the numeral in the upper half and the suit character in the lower half. For
    // suit 2 the numeral is black and the character red. Worked example: position 20 is suit 2,
    // rank 3.
    const int px = int(std::min(h * 0.42, face.width() * 0.72));
    const QRectF upper(face.left(), face.top(), face.width(), h / 2);
    const QRectF lower(face.left(), face.top() + h / 2, face.width(), h / 2);
    text(p, upper, QString::fromUtf8(numerals[rank - 1]), suit == 2 ? Qt::black : colours[suit], px);
    text(p, lower, QString::fromUtf8(suits[suit]), colours[suit], px);
}

// An upright tile of the given size; the lying views turn it afterwards.
QImage uprightTile(QSize size, int entryInView)
{
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Positions 7 and 8 are backs: they get a green top and no face. Because of this, suit 0 only
    // reaches drawFace with ranks 1..7.
    const bool back = entryInView == 7 || entryInView == 8;
    drawTileBody(p, QRectF(QPointF(0, 0), QSizeF(size)), back);
    if (!back) {
        // The face sits 2 px inside the top 88% of the tile, above the tile's side band.
        const QRectF face(2, 2, size.width() - 4, size.height() * 0.88 - 4);
        drawFace(p, face, entryInView / 9, entryInView % 9 + 1);
    }
    return img;
}

QImage drawTile(int entry)
{
    const int view = entry / 36;
    const int inView = entry % 36;
    const QSize size = tileSize(entry);
    // Views 1 and 3 are drawn upright at the transposed size and then turned, except for the
    // standing back (position 7). Worked example: view 1's face size is 59x46, so the tile is
    // drawn 46x59 and the 90-degree turn gives back 59x46.
    const bool turned = (view == 1 || view == 3) && inView != 7;
    QImage upright = uprightTile(turned ? size.transposed() : size, inView);
    if (view == 1 && turned)
        return upright.transformed(QTransform().rotate(90));
    if (view == 3 && turned)
        return upright.transformed(QTransform().rotate(-90));
    // View 2 is turned upside down; views 0 and 4 are returned upright.
    if (view == 2)
        return upright.transformed(QTransform().rotate(180));
    return upright;
}

// ---- buttons, bubbles, stamps ------------------------------------------

QImage drawButton(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(img.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // arg selects the face: 0 normal, 1 lit, 2 greyed, 3 pressed. The checks run in that order, so
    // greyed wins over the rest.
    const bool pressed = s.arg == 3;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    const QColor base = s.arg == 2 ? QColor(150, 150, 150)
                        : s.arg == 1 ? QColor(255, 170, 40)
                        : pressed    ? QColor(170, 85, 10)
                                     : QColor(210, 110, 20);
    // A pressed face is lit from below and its caption sunk by a pixel.
    g.setColorAt(pressed ? 1 : 0, base.lighter(140));
    g.setColorAt(pressed ? 0 : 1, base.darker(120));
    p.setBrush(g);
    p.setPen(QPen(base.darker(170), 1));
    const qreal radius = std::min(r.width(), r.height()) * 0.25;
    p.drawRoundedRect(r, radius, radius);
    // The caption takes 55% of the height or 90% of the width divided by its character count,
    // whichever is smaller. Example: 113x25 with four characters gives min(13.75, 25.4), so 13 px.
    // max(1, ...) keeps an empty caption from dividing by zero.
    const int px = int(std::min(s.size.height() * 0.55, s.size.width() * 0.9 / std::max<int>(1, s.caption.size())));
    text(p, pressed ? r.translated(1, 1) : r, s.caption, s.arg == 2 ? QColor(225, 225, 225) : Qt::white, px);
    return img;
}

QImage drawBubble(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = s.size.width(), h = s.size.height();
    const QRectF body(1, 1, w - 2, h * 0.75);
    QPainterPath path;
    path.addRoundedRect(body, h * 0.2, h * 0.2);
    // With arg 0 the tail hangs toward the lower left; with any other value it hangs toward the
    // lower right.
    const qreal tailX = s.arg == 0 ? w * 0.25 : w * 0.75;
    QPolygonF tail;
    tail << QPointF(tailX - w * 0.08, body.bottom() - 2) << QPointF(tailX + w * 0.08, body.bottom() - 2)
         << QPointF(s.arg == 0 ? w * 0.12 : w * 0.88, h - 1);
    path.addPolygon(tail);
    p.setBrush(QColor(255, 250, 220));
    p.setPen(QPen(QColor(190, 120, 20), 2));
    // simplified() merges the body and the tail into one outline, so the seam between them is not
    // stroked.
    p.drawPath(path.simplified());
    const int px = int(std::min(body.height() * 0.6, w * 0.8 / std::max<int>(1, s.caption.size())));
    text(p, body, s.caption, QColor(200, 20, 20), px);
    return img;
}

QImage drawStamp(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 20, 20), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(img.rect()).adjusted(3, 3, -3, -3));
    // The caption height is 38% of the stamp's height. For the 49x41 stamps that is 15 px.
    text(p, img.rect(), s.caption, QColor(200, 20, 20), int(s.size.height() * 0.38));
    return img;
}

QImage drawBadge(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The hue stays at 40; each step of arg raises the saturation by 20.
    p.setBrush(QColor::fromHsv(40, 160 + 20 * s.arg, 255));
    p.setPen(QPen(QColor(150, 90, 0), 1));
    p.drawEllipse(QRectF(img.rect()).adjusted(1, 1, -1, -1));
    text(p, img.rect(), s.caption, QColor(150, 20, 20), int(s.size.height() * 0.45));
    return img;
}

// ---- avatars and dice ----------------------------------------------------

QImage drawAvatar(const PictureSpec& s)
{
    QImage img = blank(s.size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = s.size.width(), h = s.size.height();
    // Every colour is derived from arg. Example: arg 3 gives a background hue of 111, shoulders at
    // 291 (the opposite hue), and hair at hue 213 with value 180.
    p.fillRect(img.rect(), QColor::fromHsv((s.arg * 37) % 360, 70, 235));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv((s.arg * 37 + 180) % 360, 160, 170)); // shoulders
    // The shoulder ellipse reaches to 1.32 times the height, so the image's bottom edge cuts it
    // off.
    p.drawEllipse(QRectF(w * 0.12, h * 0.72, w * 0.76, h * 0.6));
    p.setBrush(QColor(250, 215, 180)); // head
    const QRectF head(w * 0.25, h * 0.18, w * 0.5, h * 0.55);
    p.drawEllipse(head);
    p.setBrush(QColor::fromHsv((s.arg * 71) % 360, 200, 90 + (s.arg % 4) * 30)); // hair
    p.drawChord(head.adjusted(-2, -4, 2, 0), 0, 180 * 16);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(w * 0.41, h * 0.45), w * 0.035, w * 0.035);
    p.drawEllipse(QPointF(w * 0.59, h * 0.45), w * 0.035, w * 0.035);
    p.setPen(QPen(QColor(160, 40, 40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(w * 0.4, h * 0.5, w * 0.2, h * 0.12), 200 * 16, 140 * 16);
    return img;
}

void drawPips(QPainter& p, const QRectF& r, int pips)
{
    // Dot positions for 1..6 pips as fractions of the face; pips must be in that range because it
    // indexes the table.
    static const std::array<std::vector<QPointF>, 6> layout = {{
        {{0.5, 0.5}},
        {{0.25, 0.25}, {0.75, 0.75}},
        {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}},
        {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}},
        {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.75}, {0.75, 0.75}},
        {{0.25, 0.22}, {0.75, 0.22}, {0.25, 0.5}, {0.75, 0.5}, {0.25, 0.78}, {0.75, 0.78}},
    }};
    // A single pip is drawn larger (14% of the side against 9%). One and four pips are red, the
    // rest black.
    const qreal dot = std::min(r.width(), r.height()) * (pips == 1 ? 0.14 : 0.09);
    p.setPen(Qt::NoPen);
    p.setBrush(pips == 1 || pips == 4 ? QColor(200, 20, 20) : QColor(20, 20, 20));
    for (const QPointF& c : layout[pips - 1])
        p.drawEllipse(QPointF(r.left() + c.x() * r.width(), r.top() + c.y() * r.height()), dot, dot);
}

QImage drawDie(QSize size, int pips, qreal angle)
{
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A tilted die uses 70% of the shorter side, so its corners stay inside the image at any
    // angle: 0.7 times the square root of 2 is about 0.99.
    const qreal side = std::min(size.width(), size.height()) * (angle == 0 ? 0.96 : 0.7);
    // Moving the origin to the centre makes the rotation turn the die about its middle.
    p.translate(size.width() / 2.0, size.height() / 2.0);
    p.rotate(angle);
    const QRectF r(-side / 2, -side / 2, side, side);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(252, 252, 248));
    p.drawRoundedRect(r, side * 0.18, side * 0.18);
    drawPips(p, r, pips);
    return img;
}

// ---- table cloth, skin, placeholders ---------------------------------

QImage drawBackground(QSize size)
{
    // This image is not cleared first, because the gradient fill covers every pixel.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QRadialGradient g(QPointF(size.width() / 2.0, size.height() / 2.0), size.width() * 0.7);
    g.setColorAt(0, QColor(0, 150, 0));
    g.setColorAt(1, QColor(0, 110, 0));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor(0, 90, 0), 2));
    p.drawRect(QRectF(img.rect()).adjusted(6, 6, -6, -6));
    return img;
}

QImage drawSkin(QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(120, 60, 20));
    g.setColorAt(0.1, QColor(90, 40, 10));
    g.setColorAt(1, QColor(60, 25, 5));
    p.fillRect(img.rect(), g);
    p.setPen(QColor(200, 150, 60));
    // The rectangle is shrunk by one pixel so its right and bottom lines fall inside the image.
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    return img;
}

QImage drawPlaceholder(const PictureSpec& s)
{
    QImage img(s.size, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(225, 225, 235));
    QPainter p(&img);
    p.setPen(QPen(QColor(120, 120, 160), 1, Qt::DashLine));
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    const QString label = QString::number(s.id) + QLatin1Char('\n') + s.caption;
    // The text size is the smaller of 38% of the height and 26% of the width, capped at 28.
    // Example: 60x20 gives min(7.6, 15.6), so 7 px.
    const int px = int(std::min(s.size.height() * 0.38, s.size.width() * 0.26));
    text(p, img.rect(), label, QColor(60, 60, 110), std::min(px, 28));
    return img;
}

} // namespace

QSize tileSize(int entry)
{
    // Any position other than 7 or 8 takes the view's face size.
    const ViewSizes& v = kViewSizes[std::clamp(entry / 36, 0, 4)];
    const int inView = entry % 36;
    return inView == 7 ? v.standingBack : inView == 8 ? v.lyingBack : v.face;
}

QImage drawPicture(const PictureSpec& s)
{
    // An entry's own draw function takes precedence over its kind.
    if (s.draw)
        return s.draw(s);
    switch (s.kind) {
    case Kind::Tile: return drawTile(s.arg);
    case Kind::Button: return drawButton(s);
    case Kind::Avatar: return drawAvatar(s);
    case Kind::Die: return drawDie(s.size, s.arg, 0);
    // A tumbling die's pips and angle both come from arg. Example: arg 2 shows 3 pips turned 87
    // degrees.
    case Kind::TumblingDie: return drawDie(s.size, s.arg % 6 + 1, 15 + 36 * s.arg);
    case Kind::SmallDie: return drawDie(s.size, s.arg, 0);
    case Kind::Bubble: return drawBubble(s);
    case Kind::Stamp: return drawStamp(s);
    case Kind::Badge: return drawBadge(s);
    case Kind::Background: return drawBackground(s.size);
    case Kind::Skin: return drawSkin(s.size);
    case Kind::Placeholder: break;
    }
    // Placeholder entries, and any kind the switch does not list, end up here.
    return drawPlaceholder(s);
}

} // namespace picgen
