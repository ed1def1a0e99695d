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

// The hero window: the title, the column of hand numbers headed 局数 with
// 总分 at its foot, and per seat an avatar panel and the panels behind its
// list and its total.
QImage heroBackground()
{
    QImage img(576, 450, QImage::Format_RGB32);
    QPainter p(&img);
    titledBoard(p, img.rect(), QStringLiteral("历 史"));
    const QColor heading(255, 255, 128);
    caption(p, QRect(10, 72, 104, 26), QStringLiteral("局数"), heading, 16);
    sunkenPanel(p, QRect(10, 101, 104, 284));
    caption(p, QRect(10, 406, 104, 29), QStringLiteral("总分"), heading, 16);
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

// A golden rounded button with its label; four-character labels get a
// smaller font to fit.
QImage textButton(const QString& label, QSize size = {70, 30})
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0xF0, 0xC0, 0x60));
    g.setColorAt(1, QColor(0xB0, 0x70, 0x20));
    QPainterPath path;
    path.addRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 8, 8);
    p.fillPath(path, g);
    p.setPen(QPen(kWoodDark, 1.5));
    p.drawPath(path);
    caption(p, img.rect(), label, kWoodDark.darker(130), label.size() > 2 ? 14 : 16);
    return img;
}

// The quit confirmation's panel: the wood frame round a light inner panel,
// on which its texts and buttons stand.
QImage exitPanel()
{
    QImage img(320, 182, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    woodBoard(p, img.rect());
    const QRectF inner(11.5, 11.5, 297, 159);
    p.setPen(QPen(kWoodDark.darker(150), 1));
    p.setBrush(QColor(0xF4, 0xE4, 0xC4));
    p.drawRoundedRect(inner, 6, 6);
    return img;
}

// A text of the quit confirmation at its control's size: bold, centred,
// wrapped, on a transparent ground, so it reads on the panel and, without
// it, on the window's plain colour.
QImage exitText(QSize size, const QString& text, const QColor& colour, int pixelSize)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    caption(p, img.rect(), text, colour, pixelSize);
    return img;
}

std::vector<WindowPicture> exitPictures()
{
    const QColor ask = kWoodDark.darker(130), warn(0xB0, 0x1C, 0x10);
    return {
        {QStringLiteral("exit-panel"), exitPanel()},
        {QStringLiteral("exit-ask"), exitText({195, 36}, QStringLiteral("您真的要退出吗？"), ask, 20)},
        {QStringLiteral("exit-in-hand"), exitText({286, 44}, QStringLiteral("游戏正在进行,逃跑会扣分!"), warn, 18)},
        {QStringLiteral("exit-starting"),
         exitText({281, 70}, QStringLiteral("游戏马上开始,请不要退出,退出会被托管扣分!"), warn, 18)},
        {QStringLiteral("exit-ok"), textButton(QStringLiteral("确定"), {70, 37})},
        {QStringLiteral("exit-cancel"), textButton(QStringLiteral("取消"), {70, 37})},
        {QStringLiteral("otherexit-ok"), textButton(QStringLiteral("返回大厅"))},
        {QStringLiteral("otherexit-cancel"), textButton(QStringLiteral("查看牌局"))},
    };
}

// The player card: a framed light panel with the nine captions down its
// left side and a rule under each row; the values stand right of them at
// x 92, rows from y 16 every 36 px.
QImage playerCardBackground()
{
    static const char* const captions[] = {"玩家昵称", "性别", "所在地", "积分", "会员等级",
                                           "登录次数", "掉线次数", "胜场次数", "败场次数"};
    QImage img(238, 341, QImage::Format_RGB32);
    img.fill(QColor(0xFF, 0xF8, 0xE1));
    QPainter p(&img);
    p.setPen(QPen(QColor(0x8B, 0x5A, 0x2B), 3));
    p.drawRect(1, 1, 235, 338);
    QFont font(kFontFamily);
    font.setPixelSize(14);
    p.setFont(font);
    for (int i = 0; i < 9; ++i) {
        const int top = 16 + 36 * i;
        p.setPen(QColor(0x60, 0x40, 0x20));
        p.drawText(QRect(10, top, 78, 20), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(captions[i]) + ':');
        p.setPen(QColor(0xE0, 0xD0, 0xB0));
        p.drawLine(10, top + 26, 226, top + 26);
    }
    return img;
}

enum FrameLook { FrameNormal, FrameHover, FramePressed };

// A 16 x 16 caption-bar button: a rounded square in the button's colour for
// the look, with a cross (close) or a bar (minimise); transparent corners.
QImage frameButton(bool close, FrameLook look)
{
    static const QColor closeFill[] = {{0xE8, 0x7A, 0x1E}, {0xF6, 0xA8, 0x5C}, {0x9A, 0x1E, 0x10}};
    static const QColor minFill[] = {{0x2E, 0x6F, 0xC8}, {0x62, 0x9B, 0xE8}, {0x1A, 0x44, 0x80}};
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(close ? closeFill[look] : minFill[look]);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    p.setPen(QPen(look == FramePressed && close ? QColor(0xFF, 0xE4, 0xD0) : QColor(Qt::white), 2));
    if (close) {
        p.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
        p.drawLine(QPointF(11.5, 4.5), QPointF(4.5, 11.5));
    } else {
        p.drawLine(QPointF(4, 11), QPointF(12, 11));
    }
    return img;
}

} // namespace

std::vector<WindowPicture> windowPictures()
{
    std::vector<WindowPicture> all{
        {QStringLiteral("score"), scoreBackground()},
        {QStringLiteral("hero"), heroBackground()},
        {QStringLiteral("andao"), chooserBackground()},
        {QStringLiteral("andao-frame"), selectionFrame()},
        {QStringLiteral("andao-ok"), textButton(QStringLiteral("确定"))},
        {QStringLiteral("andao-cancel"), textButton(QStringLiteral("取消"))},
        {QStringLiteral("information"), playerCardBackground()},
        {QStringLiteral("frame-close-normal"), frameButton(true, FrameNormal)},
        {QStringLiteral("frame-close-hover"), frameButton(true, FrameHover)},
        {QStringLiteral("frame-close-pressed"), frameButton(true, FramePressed)},
        {QStringLiteral("frame-min-normal"), frameButton(false, FrameNormal)},
        {QStringLiteral("frame-min-hover"), frameButton(false, FrameHover)},
        {QStringLiteral("frame-min-pressed"), frameButton(false, FramePressed)},
    };
    for (WindowPicture& w : exitPictures())
        all.push_back(std::move(w));
    return all;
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
