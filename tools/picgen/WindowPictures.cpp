#include "WindowPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace picgen {
namespace {

const QString kFontFamily = QStringLiteral("WenQuanYi Micro Hei");
const QColor kWoodDark(0x5A, 0x36, 0x1A);
const QColor kWoodLight(0x9A, 0x64, 0x34);
const QColor kPanel(149, 113, 73);

QFont windowFont(int pixelSize)
{
    QFont f(kFontFamily);
    f.setPixelSize(pixelSize);
    f.setBold(true);
    return f;
}

// A brown wood board filling the image, with a darker rim.
void woodBoard(QPainter& p, const QRect& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kWoodLight);
    g.setColorAt(1, kWoodDark);
    p.fillRect(r, g);
    p.setPen(QPen(kWoodDark.darker(140), 4));
    p.drawRect(r.adjusted(2, 2, -3, -3));
    p.setPen(QPen(QColor(0xD8, 0xA8, 0x60), 1));
    p.drawRect(r.adjusted(6, 6, -7, -7));
}

void sunkenPanel(QPainter& p, const QRect& r)
{
    p.fillRect(r, kPanel);
    p.setPen(QPen(kWoodDark.darker(150), 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void caption(QPainter& p, const QRect& r, const QString& s, const QColor& colour, int pixelSize)
{
    p.setFont(windowFont(pixelSize));
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, s);
}

// A window's wood board with its title centred along the top.
void titledBoard(QPainter& p, const QRect& r, const QString& title)
{
    p.setRenderHint(QPainter::Antialiasing);
    woodBoard(p, r);
    caption(p, QRect(0, 4, r.width(), 30), title, QColor(255, 255, 128), 22);
}

// The result window: the title, and per seat an avatar panel, a tall list
// panel and a low one, at the places of the window's controls.
QImage scoreBackground()
{
    QImage img(503, 542, QImage::Format_RGB32);
    QPainter p(&img);
    titledBoard(p, img.rect(), QStringLiteral("战 绩"));
    const int lefts[] = {10, 174, 334};
    const int widths[] = {160, 158, 159};
    for (int i = 0; i < 3; ++i) {
        sunkenPanel(p, QRect(lefts[i], 34, widths[i], 90));
        sunkenPanel(p, QRect(lefts[i] + 2, 132, widths[i] - 4, 336));
        sunkenPanel(p, QRect(lefts[i] + 2, 474, widths[i] - 4, 58));
    }
    return img;
}

// The hero window: the title, the panel behind the hand numbers, and per
// seat an avatar panel and the panels behind its list and its total.
QImage heroBackground()
{
    QImage img(576, 450, QImage::Format_RGB32);
    QPainter p(&img);
    titledBoard(p, img.rect(), QStringLiteral("英 雄 榜"));
    sunkenPanel(p, QRect(10, 101, 104, 284));
    const int lefts[] = {123, 273, 423}, faces[] = {174, 320, 472};
    for (int i = 0; i < 3; ++i) {
        sunkenPanel(p, QRect(faces[i] - 4, 31, 49, 49));
        sunkenPanel(p, QRect(lefts[i], 101, 140, 284));
        sunkenPanel(p, QRect(lefts[i] + 3, 406, 134, 29));
    }
    return img;
}

// The chooser: its instruction above the row of candidate tiles.
QImage chooserBackground()
{
    QImage img(306, 219, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    woodBoard(p, img.rect());
    caption(p, QRect(16, 12, 274, 56),
            QStringLiteral("请选择要暗倒的刻子，然后按“确定”；\n不暗倒请按“取消”"), QColor(255, 255, 128), 14);
    sunkenPanel(p, QRect(24, 74, 258, 84));
    return img;
}

// The frame drawn round a chosen candidate.
QImage selectionFrame()
{
    QImage img(56, 72, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 220, 0), 4));
    p.drawRoundedRect(QRectF(2, 2, 52, 68), 6, 6);
    return img;
}

QImage textButton(const QString& label)
{
    QImage img(70, 30, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 30);
    g.setColorAt(0, QColor(0xF0, 0xC0, 0x60));
    g.setColorAt(1, QColor(0xB0, 0x70, 0x20));
    QPainterPath path;
    path.addRoundedRect(QRectF(1, 1, 68, 28), 8, 8);
    p.fillPath(path, g);
    p.setPen(QPen(kWoodDark, 1.5));
    p.drawPath(path);
    caption(p, QRect(0, 0, 70, 30), label, kWoodDark.darker(130), 16);
    return img;
}

} // namespace

std::vector<WindowPicture> windowPictures()
{
    return {
        {QStringLiteral("score"), scoreBackground()},
        {QStringLiteral("hero"), heroBackground()},
        {QStringLiteral("andao"), chooserBackground()},
        {QStringLiteral("andao-frame"), selectionFrame()},
        {QStringLiteral("andao-ok"), textButton(QStringLiteral("确定"))},
        {QStringLiteral("andao-cancel"), textButton(QStringLiteral("取消"))},
    };
}

int writeWindowPictures(const QDir& dir)
{
    int written = 0;
    for (const WindowPicture& w : windowPictures()) {
        if (!w.image.save(dir.filePath(w.name + QStringLiteral(".png")), "PNG"))
            return -1;
        ++written;
    }
    return written;
}

} // namespace picgen
