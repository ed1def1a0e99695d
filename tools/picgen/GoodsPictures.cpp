/*
 * Draws the shop's goods pictures and writes each one as a 48 x 48 still GIF. goodsGif turns a
 * picture number into one of six drawing functions and a colouring variant, draws it on a
 * see-through canvas, then encodes it with gif::still against kGoodsPalette. Each drawing function
 * takes its colours from colouring() and sets pen and brush itself, so the order of its drawing
 * calls decides what covers what. writeGoodsPictures calls goodsGif for every number and stores
 * the results as files.
 */
#include "GoodsPictures.h"

#include "GifWriter.h"
#include "PictureDrawing.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <iterator>

namespace picgen {
namespace {

// Width and height of every goods picture in pixels.
constexpr int Side = 48;

// Entry 0 stays see-through.
const gif::Palette kGoodsPalette = {0x000000, 0x202020, 0xFFFFFF, 0x808080, 0xC0C0C0, 0xD02020, 0x801010, 0xF0A020,
                                    0xF8E040, 0x30A050, 0x106030, 0x3060D0, 0x90C0F0, 0x8B5A2B, 0xF090B0, 0xA040C0};

// Three shades of one colouring. outlined() pairs main with dark, and light is used for highlights
// and details.
struct Colours {
    QColor main, dark, light;
};

// A variant of 0 picks the first colouring; any other value picks the second.
Colours colouring(int variant, const Colours& first, const Colours& second)
{
    return variant == 0 ? first : second;
}

// What follows is drawn in the main colour inside a dark outline.
void outlined(QPainter& p, const Colours& c)
{
    // The pen and brush stay set on the painter, so every shape drawn after this call uses them
    // until they are changed.
    p.setPen(QPen(c.dark, 2));
    p.setBrush(c.main);
}

// A pack of cigarettes, three of them showing at the top.
void cigarettes(QPainter& p, int variant)
{
    // The sticks are drawn before the pack, so the pack hides their lower ends and only their tops
    // show.
    const Colours c = colouring(variant, {QColor(0xD02020), QColor(0x801010), QColor(0xF8E040)},
                                {QColor(0x3060D0), QColor(0x202020), QColor(0xC0C0C0)});
    // Sticks stand at x 14, 21 and 28; the middle one (i == 1) sits 2 px lower than the other two.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(0xFFFFFF));
        p.setPen(QPen(QColor(0x808080), 1));
        p.drawRect(QRectF(14 + 7 * i, 6 + 2 * (i % 2), 6, 14));
        p.setBrush(QColor(0xF0A020));
        p.drawRect(QRectF(14 + 7 * i, 14 + 2 * (i % 2), 6, 6));
    }
    outlined(p, c);
    p.drawRoundedRect(QRectF(10, 16, 28, 28), 3, 3);
    p.setBrush(c.light);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(24, 30), 7, 7);
}

// A phone recharge card with its chip and value.
void card(QPainter& p, int variant)
{
    const Colours c = colouring(variant, {QColor(0x3060D0), QColor(0x202020), QColor(0x90C0F0)},
                                {QColor(0x30A050), QColor(0x106030), QColor(0xF8E040)});
    outlined(p, c);
    p.drawRoundedRect(QRectF(4, 11, 40, 27), 4, 4);
    p.setBrush(QColor(0xF8E040));
    p.setPen(QPen(QColor(0x8B5A2B), 1));
    p.drawRect(QRectF(9, 17, 10, 8));
    p.setFont(font(12));
    p.setPen(c.light);
    // The caption is chosen from the variant alone: variant 0 shows "10" and any other variant
    // shows "50".
    p.drawText(QRectF(20, 20, 22, 16), Qt::AlignCenter, variant == 0 ? QStringLiteral("10") : QStringLiteral("50"));
}

// A flower on its stem.
void flower(QPainter& p, int variant)
{
    const Colours c = colouring(variant, {QColor(0xF090B0), QColor(0xD02020), QColor(0xF8E040)},
                                {QColor(0xA040C0), QColor(0x3060D0), QColor(0xFFFFFF)});
    // The stem and leaf come first, so the petals and the centre cover the stem's top.
    p.setPen(QPen(QColor(0x106030), 3));
    p.drawLine(QPointF(24, 26), QPointF(24, 45));
    p.setBrush(QColor(0x30A050));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(25, 33, 11, 6));
    p.setBrush(c.main);
    p.setPen(QPen(c.dark, 1));
    // Five petals 72 degrees apart, each centred 9 px from (24, 17). For k = 0 the angle is 0,
    // which puts the first petal straight above at (24, 8).
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * 3.14159265 / 5;
        p.drawEllipse(QPointF(24 + 9 * std::sin(a), 17 - 9 * std::cos(a)), 7, 7);
    }
    p.setBrush(c.light);
    p.drawEllipse(QPointF(24, 17), 5, 5);
}

// A gift box tied with a ribbon.
void giftBox(QPainter& p, int variant)
{
    const Colours c = colouring(variant, {QColor(0xD02020), QColor(0x801010), QColor(0xF8E040)},
                                {QColor(0x30A050), QColor(0x106030), QColor(0xD02020)});
    // The lid is drawn after the box so that it covers the box's top edge. The ribbon band then
    // runs over both of them.
    outlined(p, c);
    p.drawRect(QRectF(8, 20, 32, 24));
    p.drawRect(QRectF(5, 13, 38, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(c.light);
    p.drawRect(QRectF(21, 13, 6, 31));
    p.setPen(QPen(c.light, 3));
    p.setBrush(Qt::NoBrush);
    // The bow's loops are stroked with no fill, so the canvas shows through their middles.
    p.drawEllipse(QRectF(12, 4, 12, 9));
    p.drawEllipse(QRectF(24, 4, 12, 9));
}

// A cut jade stone.
void jade(QPainter& p, int variant)
{
    const Colours c = colouring(variant, {QColor(0x30A050), QColor(0x106030), QColor(0xC0C0C0)},
                                {QColor(0x90C0F0), QColor(0x3060D0), QColor(0xFFFFFF)});
    const QPolygonF stone({{12, 8}, {36, 8}, {45, 20}, {24, 44}, {3, 20}});
    outlined(p, c);
    p.drawPolygon(stone);
    // The facet lines are drawn over the filled stone in a 1 px dark pen.
    p.setPen(QPen(c.dark, 1));
    p.drawLine(QPointF(3, 20), QPointF(45, 20));
    p.drawLine(QPointF(18, 8), QPointF(14, 20));
    p.drawLine(QPointF(30, 8), QPointF(34, 20));
    p.drawLine(QPointF(14, 20), QPointF(24, 44));
    p.drawLine(QPointF(34, 20), QPointF(24, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(c.light);
    p.drawEllipse(QPointF(17, 14), 3, 2);
}

// A cup of tea with its steam.
void teaCup(QPainter& p, int variant)
{
    const Colours c = colouring(variant, {QColor(0xFFFFFF), QColor(0x3060D0), QColor(0x8B5A2B)},
                                {QColor(0xF8E040), QColor(0x8B5A2B), QColor(0x30A050)});
    // The steam and the handle are drawn before the cup. The handle ellipse spans x 34..44, so the
    // cup's right side at x 40 hides its inner half.
    p.setPen(QPen(QColor(0x808080), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath steam;
    steam.moveTo(18, 14);
    steam.cubicTo(14, 10, 22, 7, 18, 3);
    steam.moveTo(28, 14);
    steam.cubicTo(24, 10, 32, 7, 28, 3);
    p.drawPath(steam);
    p.setPen(QPen(c.dark, 3));
    p.drawEllipse(QRectF(34, 22, 10, 12));
    outlined(p, c);
    QPainterPath cup;
    cup.moveTo(8, 18);
    cup.lineTo(40, 18);
    cup.cubicTo(40, 34, 34, 42, 24, 42);
    cup.cubicTo(14, 42, 8, 34, 8, 18);
    p.drawPath(cup);
    p.setBrush(c.light);
    // A light ellipse across the cup's top stands for the surface of the tea.
    p.drawEllipse(QRectF(9, 15, 30, 7));
    p.setPen(QPen(c.dark, 2));
    p.drawLine(QPointF(6, 45), QPointF(42, 45));
}

} // namespace

QByteArray goodsGif(int n)
{
    // n must lie in 1..GoodsPictureCount; any other n gives an empty array instead of a picture.
    if (n < 1 || n > GoodsPictureCount)
        return {};
    using Draw = void (*)(QPainter&, int);
    static const Draw kinds[] = {cigarettes, card, flower, giftBox, jade, teaCup};
    constexpr int Kinds = int(std::size(kinds));
    QImage img = blank({Side, Side});
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Worked example: n = 8 gives kinds[7 % 6] = card and variant 7 / 6 = 1, so it draws the
    // second colouring with "50". Numbers 1..6 use variant 0 and numbers 7..12 use variant 1.
    kinds[(n - 1) % Kinds](p, (n - 1) / Kinds);
    // Painting has to finish before still() reads the image. Because of antialiasing, edge pixels
    // that are less than half opaque become see-through entry 0 when the picture is quantised.
    p.end();
    return gif::still(img, kGoodsPalette);
}

bool writeGoodsPictures(const QString& folder)
{
    const QDir dir(folder);
    // The goods subfolder is created inside folder (with any missing parents) before anything is
    // written.
    if (!dir.mkpath(QStringLiteral("goods")))
        return false;
    for (int n = 1; n <= GoodsPictureCount; ++n) {
        QFile f(dir.filePath(QStringLiteral("goods/%1.gif").arg(n)));
        // The loop stops at the first file that cannot be opened or written. Files written before
        // that point stay on disk.
        if (!f.open(QIODevice::WriteOnly) || f.write(goodsGif(n)) < 0)
            return false;
    }
    return true;
}

} // namespace picgen
