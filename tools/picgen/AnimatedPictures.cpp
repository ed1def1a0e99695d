/*
 * Builds the emoticon GIFs byte by byte: a header and global palette, a looping extension, then
 * six frames. Each frame has its control block, its own delay and LZW data from faceFrame, and odd
 * frames bring a warmer local palette. The sprite sheets are painted with QPainter onto
 * transparent images. writeAnimatedPictures writes the GIFs for 668..685 first, then the sheets
 * 801..805 as PNG, and stops at the first failure.
 */
#include "AnimatedPictures.h"
#include "GifWriter.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <vector>

namespace picgen {
namespace {

constexpr int Side = 85;
constexpr int Frames = 6;
using gif::CodeSize;
using gif::Palette;
using gif::lzwBlocks;
using gif::putPalette;
using gif::putWord;

// Entry 0 is the see-through background.
Palette facePalette(int k, bool warm)
{
    // k % 6 picks the face colour, so emoticons six ids apart share one. The warm variant replaces
    // the blue byte with 0x20, so 0x90D0F0 becomes 0x90D020.
    static const uint32_t faces[] = {0xF8D030, 0xF0A040, 0x90D0F0, 0xF080A0, 0xA0E070, 0xC0A0F0};
    uint32_t face = faces[k % 6];
    if (warm)
        face = (face & 0xFFFF00) | 0x20;
    // faceFrame uses these indices: 0 background, 1 face, 2 rim and eyes, 4 mouth, 5 to 7 the
    // spark.
    return {0x00FF00, face, 0x202020, 0xFFFFFF, 0xE03020, 0x3060E0, 0xFFE080, 0x804000,
            0x000000, 0x404040, 0x808080, 0xC0C0C0, 0xFF8080, 0x80FF80, 0x8080FF, 0xFFFF80};
}

// The palette indices of one frame: a round face whose mouth and eyes move
// and a spark that circles it.
std::vector<uint8_t> faceFrame(int k, int f)
{
    std::vector<uint8_t> px(size_t(Side) * Side, 0);
    const double c = (Side - 1) / 2.0, r = 34;
    // The mouth height runs from 4 to 10 pixels. For k 0 and frame 3, sin(π/2) gives 10.
    const double mouth = 4 + 6 * std::abs(std::sin((f + k) * 3.14159 / Frames));
    const double spark = 2 * 3.14159 * f / Frames + k;
    // The spark circles at radius 38, just outside the face's radius of 34. It moves 60 degrees
    // per frame from a start angle of k radians.
    const double sx = c + 38 * std::cos(spark), sy = c + 38 * std::sin(spark);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const double dx = x - c, dy = y - c;
            const double d = std::hypot(dx, dy);
            // Later tests overwrite earlier ones: the spark wins over the mouth, the mouth over
            // the eyes, the eyes over the face.
            uint8_t v = 0;
            if (d <= r)
                v = d > r - 2 ? 2 : 1;
            // The eyes vanish on frames 2 and 5, where f % 3 is 2.
            const bool eye = (std::hypot(dx + 12, dy + 10) < 5 || std::hypot(dx - 12, dy + 10) < 5) && (f % 3 != 2);
            if (eye)
                v = 2;
            if (std::abs(dx) < 14 && dy > 8 && dy < 8 + mouth)
                v = 4;
            if (std::hypot(x - sx, y - sy) < 4)
                v = uint8_t(5 + (k + f) % 3);
            px[size_t(y) * Side + size_t(x)] = v;
        }
    return px;
}

} // namespace

QByteArray emoticonGif(int id)
{
    // Ids 668..685 give k 0..17, and the disposal method cycles 1, 2, 3 with k.
    const int k = id - FirstEmoticon;
    const int disposal = 1 + k % 3;
    QByteArray b("GIF89a");
    putWord(b, Side);
    putWord(b, Side);
    // Sets the global table flag, with colour resolution and table size both CodeSize - 1, which
    // means 2^CodeSize entries.
    b.append(char(0x80 | (CodeSize - 1) << 4 | (CodeSize - 1)));
    b.append('\0');
    b.append('\0');
    putPalette(b, facePalette(k, false));
    // The application extension that makes viewers repeat the frames for ever.
    b.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int f = 0; f < Frames; ++f) {
        b.append("\x21\xF9\x04", 3);
        // The disposal method sits in bits 2..4, and bit 0 marks index 0 as see-through.
        b.append(char(disposal << 2 | 1));
        putWord(b, 6 + 2 * ((f + k) % 3));   // hundredths of a second
        b.append('\0');   // the see-through index
        b.append('\0');
        b.append(',');
        putWord(b, 0);
        putWord(b, 0);
        putWord(b, Side);
        putWord(b, Side);
        // Every other frame brings a colour table of its own.
        const bool local = f % 2 == 1;
        // Frames 1, 3 and 5 carry the local table flag and size. The others use the global table.
        b.append(local ? char(0x80 | (CodeSize - 1)) : '\0');
        if (local)
            putPalette(b, facePalette(k, true));
        b.append(lzwBlocks(faceFrame(k, f)));
    }
    // The trailer byte that ends the file.
    b.append(';');
    return b;
}

namespace {

QImage transparentImage(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QFont boldFont(int px)
{
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(px);
    f.setBold(true);
    return f;
}

QLinearGradient gold(double top, double bottom)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(255, 240, 150));
    g.setColorAt(0.5, QColor(230, 170, 30));
    g.setColorAt(1, QColor(150, 90, 10));
    return g;
}

// Cell k of a column of ten: the digit k in gold with a dark outline.
QImage digitColumn(int w, int h)
{
    // Ten cells are stacked downwards, with digit k in rows h*k to h*(k+1). For sheet 801 that
    // gives 38 x 530.
    QImage img = transparentImage(w, h * 10);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 10; ++k) {
        QPainterPath path;
        const QFont font = boldFont(int(h * 0.9));
        const double tw = QFontMetricsF(font).horizontalAdvance(QString::number(k));
        // Each digit is centred by its advance, with its baseline at 0.82 of the cell.
        path.addText((w - tw) / 2, h * k + h * 0.82, font, QString::number(k));
        p.setPen(QPen(QColor(90, 40, 0), 2));
        p.setBrush(gold(h * k, h * (k + 1)));
        p.drawPath(path);
    }
    return img;
}

// Three cells of the 奖金 banner, its glow moving across.
QImage prizeBanner()
{
    const int w = 603, h = 115;
    QImage img = transparentImage(w, h * 3);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int cell = 0; cell < 3; ++cell) {
        const QRectF r(4, h * cell + 8, w - 8, h - 16);
        p.setPen(QPen(QColor(120, 60, 0), 3));
        p.setBrush(QColor(160, 20, 20, 220));
        p.drawRoundedRect(r, 30, 30);
        // The glow's centre moves from 20 % to 50 % to 80 % of the banner's width over the three
        // cells.
        QRadialGradient glow(r.left() + r.width() * (0.2 + 0.3 * cell), r.center().y(), 140);
        glow.setColorAt(0, QColor(255, 230, 120, 160));
        glow.setColorAt(1, QColor(255, 230, 120, 0));
        p.setBrush(glow);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(r, 30, 30);
        QPainterPath text;
        text.addText(r.left() + 24, r.center().y() + 26, boldFont(72), QStringLiteral("奖金"));
        p.setPen(QPen(QColor(90, 40, 0), 2));
        p.setBrush(gold(r.top(), r.bottom()));
        p.drawPath(text);
    }
    return img;
}

// Sixteen cells of a shimmering jade in a golden ring under 恭喜.
QImage jadeShimmer()
{
    const int cell = 350;
    // Four by four cells of 350 pixels make 1400 x 1400. Cell n sits at column n % 4, row n / 4.
    QImage img = transparentImage(cell * 4, cell * 4);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int n = 0; n < 16; ++n) {
        const QPointF o((n % 4) * cell, (n / 4) * cell);
        const QPointF centre = o + QPointF(cell / 2.0, cell / 2.0 + 25);
        p.setPen(QPen(gold(centre.y() - 120, centre.y() + 120), 14));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 120, 120);
        // The highlight sways sideways by up to 40 pixels, following cos(0.4 n).
        QRadialGradient jade(centre + QPointF(40 * std::cos(n * 0.4), -40), 140);
        jade.setColorAt(0, QColor(200, 255, 210));
        jade.setColorAt(0.4, QColor(40, 170, 90));
        jade.setColorAt(1, QColor(10, 90, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(jade);
        p.drawEllipse(centre, 95, 70);
        QPainterPath text;
        const QFont font = boldFont(64);
        const double tw = QFontMetricsF(font).horizontalAdvance(QStringLiteral("恭喜"));
        text.addText(o.x() + (cell - tw) / 2, o.y() + 70, font, QStringLiteral("恭喜"));
        p.setPen(QPen(QColor(90, 40, 0), 2));
        p.setBrush(gold(o.y(), o.y() + 80));
        p.drawPath(text);
    }
    return img;
}

// 获得 … 个翡翠, with a gap for the digits.
QImage jadeBanner()
{
    QImage img = transparentImage(418, 83);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 60, 0), 3));
    p.setBrush(QColor(20, 90, 50, 220));
    p.drawRoundedRect(QRectF(3, 3, 412, 77), 20, 20);
    QPainterPath text;
    text.addText(20, 56, boldFont(36), QStringLiteral("获得"));
    // The second text starts at x 230, which leaves the gap after 获得 for the digits.
    text.addText(230, 56, boldFont(36), QStringLiteral("个翡翠"));
    p.setBrush(gold(10, 70));
    p.setPen(QPen(QColor(90, 40, 0), 1));
    p.drawPath(text);
    return img;
}

} // namespace

QImage spriteSheet(int id)
{
    switch (id) {
    case 801: return digitColumn(38, 53);
    case 802: return prizeBanner();
    case 803: return jadeShimmer();
    case 804: return digitColumn(22, 29);
    case 805: return jadeBanner();
    // Any other id gives a null image.
    default: return {};
    }
}

bool writeAnimatedPictures(const QString& folder)
{
    const QDir dir(folder);
    for (int id = FirstEmoticon; id <= LastEmoticon; ++id) {
        // Any PNG under the same id is deleted, so only the GIF remains.
        QFile::remove(dir.filePath(QStringLiteral("%1.png").arg(id)));
        QFile f(dir.filePath(QStringLiteral("%1.gif").arg(id)));
        // Stops at the first file that cannot be opened or written, and the files written before
        // it stay in place.
        if (!f.open(QIODevice::WriteOnly) || f.write(emoticonGif(id)) < 0)
            return false;
    }
    for (int id = FirstSheet; id <= LastSheet; ++id)
        if (!spriteSheet(id).save(dir.filePath(QStringLiteral("%1.png").arg(id)), "PNG"))
            return false;
    return true;
}

} // namespace picgen
