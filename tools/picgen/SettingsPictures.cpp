// The pictures of the sound settings and rules windows: the close button's
// two faces (and the result windows' small minimise and close buttons), the settings window with its four framed row titles, and the
// rules window with its title over a framed panel.
#include "PictureDrawing.h"
#include "PictureTable.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace picgen {

namespace {

const QString kFamily = QStringLiteral("WenQuanYi Micro Hei");

QFont titleFont(int px)
{
    QFont f(kFamily);
    f.setPixelSize(px);
    f.setBold(true);
    return f;
}

// A window face: a warm gradient with a dark rim.
QImage windowFace(QSize size)
{
    return board(size, QColor(250, 232, 196), QColor(226, 196, 146), QColor(120, 70, 20));
}

void framedBox(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(140, 90, 30), 2));
    p.setBrush(QColor(255, 248, 232));
    p.drawRoundedRect(r, 5, 5);
}

// The window's face with its caption in a band at the top.
void titled(QPainter& p, const PictureSpec& s, int px, qreal top, qreal height)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(titleFont(px));
    p.setPen(QColor(110, 50, 10));
    p.drawText(QRectF(0, top, s.size.width(), height), Qt::AlignCenter, s.caption);
}

QImage drawSettingsWindow(const PictureSpec& s)
{
    QImage img = windowFace(s.size);
    QPainter p(&img);
    titled(p, s, 15, 6, 26);
    static const char* rows[] = {"背景音乐", "系统声音", "功能声音", "方言选择"};
    p.setFont(titleFont(14));
    for (int i = 0; i < 4; ++i) {
        const QRectF box(16, 40 + 56 * i, 91, 35);
        framedBox(p, box);
        p.setPen(QColor(90, 40, 0));
        p.drawText(box, Qt::AlignCenter, QString::fromUtf8(rows[i]));
    }
    return img;
}

QImage drawRulesWindow(const PictureSpec& s)
{
    QImage img = windowFace(s.size);
    QPainter p(&img);
    titled(p, s, 24, 14, 40);
    framedBox(p, QRectF(10, 58, s.size.width() - 20, s.size.height() - 70));
    return img;
}

// A round orange button face (arg 1: the pointer-over face) with a white
// mark drawn over it.
QImage roundFace(const PictureSpec& s, void (*mark)(QPainter& p, const QRectF& r))
{
    QImage img(s.size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(img.rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(110, 40, 10), 1.2));
    p.setBrush(s.arg ? QColor(240, 120, 40) : QColor(196, 90, 30));
    p.drawEllipse(r);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    mark(p, r);
    return img;
}

void crossMark(QPainter& p, const QRectF& r)
{
    const QRectF x = r.adjusted(r.width() * 0.3, r.height() * 0.3, -r.width() * 0.3, -r.height() * 0.3);
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.topRight(), x.bottomLeft());
}

void barMark(QPainter& p, const QRectF& r)
{
    const double y = r.top() + r.height() * 0.68;
    p.drawLine(QPointF(r.left() + r.width() * 0.3, y), QPointF(r.right() - r.width() * 0.3, y));
}

// The result windows' minimise button: a bar at the foot.
QImage drawMinimiseFace(const PictureSpec& s) { return roundFace(s, barMark); }

} // namespace

QImage drawCloseFace(const PictureSpec& s) { return roundFace(s, crossMark); }

void addSettingsButtons(std::vector<PictureSpec>& t)
{
    for (int i = 0; i < 2; ++i)
        t.push_back({550 + i, QString::number(550 + i), Kind::Button, {21, 21}, {}, i, drawCloseFace});
    // The result windows' minimise and close buttons (normal, pointer over).
    for (int i = 0; i < 2; ++i) {
        t.push_back({977 + i, QString::number(977 + i), Kind::Button, {18, 18}, {}, i, drawMinimiseFace});
        t.push_back({979 + i, QString::number(979 + i), Kind::Button, {18, 18}, {}, i, drawCloseFace});
    }
}

void addSettingsBackgrounds(std::vector<PictureSpec>& t)
{
    t.push_back({0, QStringLiteral("vosset"), Kind::Background, {221, 331}, QStringLiteral("音效设置"), 0,
                 drawSettingsWindow});
    t.push_back({0, QStringLiteral("rule"), Kind::Background, {345, 537}, QStringLiteral("规则"), 0,
                 drawRulesWindow});
}

} // namespace picgen
