/*
 * Draws two picture controls onto their own surfaces and sets their clickable shape from what they
 * draw. inode_pic picks one of four stored pictures by its Enabled flag and a state of 0 (normal),
 * 1 (hover) or 2 (selected). MouseIn, MouseOut and SelectItem move it between those states, and
 * Refresh repaints with the chosen picture and the caption. iPic has one background picture and
 * draws its caption in the bottom-right corner. Both set the mask picture from what they draw, so
 * the see-through pixels follow the drawn image.
 */
#include "ui/inode_pic.h"

#include "ui/CaptionFit.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace torvelle::ui {

namespace {
constexpr qint32 kWhite = 0xFFFFFF;
constexpr qint32 kRed = 255;

// Scales the whole picture onto the whole surface, whatever the two sizes are; nothing happens
// when either image is null.
void paintStretched(UserControl& u, const QImage& pic)
{
    QImage& s = u.surface();
    if (s.isNull() || pic.isNull())
        return;
    QPainter p(&s);
    p.drawImage(s.rect(), pic);
}
} // namespace

inode_pic::inode_pic(Container& parent, QString name, int index) : UserControl(parent, std::move(name), index)
{
    // White is the see-through colour, so white pixels of the mask picture take no mouse input.
    MaskColor = kWhite;
    FontName = QString();
    // Placed from the window's description without stored settings.
    caption_ = QStringLiteral("1");
    color_ = kWhite;
    fontSize_ = 10;
    // Each resize repaints, because the surface is cleared and the picture is stretched to the new
    // size.
    onResize = [this] { Refresh(); };
}

void inode_pic::setIState(uint8_t t)
{
    state_ = t;
    Refresh();
}

void inode_pic::setEnabled(bool flg)
{
    Enabled = flg;
    Refresh();
}

void inode_pic::setICaption(const QString& text)
{
    caption_ = text;
    Refresh();
}

// Also sets the control's own FontName, which FitCaption reads; nothing is redrawn until the next
// Refresh.
void inode_pic::setIFontName(const QString& font)
{
    fontName_ = font;
    FontName = font;
}

void inode_pic::setIFontSize(int16_t size)
{
    fontSize_ = size;
    FontSize = size;
}

// Only stored, as with the font setters: the colour shows at the next Refresh.
void inode_pic::setIColor(qint32 color)
{
    color_ = color;
    ForeColor = color;
}

void inode_pic::paintPicture(const Picture& p)
{
    const QImage& s = surface();
    if (p.isNull() || s.isNull())
        return;
    // The mask is the picture scaled to the surface, so the clickable shape matches the stretched
    // drawing.
    setMaskPicture(p.image.scaled(s.size()));
    paintStretched(*this, p.image);
}

void inode_pic::setMouseOriPic(const Picture& p, bool resize)
{
    normal_ = p;
    if (p.isNull())
        return;
    if (resize) {
        // Width and Height are in the container's units. For example, a 32-pixel-wide picture with
        // 15 units per pixel gives a Width of 480; a control with no container uses 1.
        const double upp = orphaned() ? 1.0 : parent().unitsPerPixel();
        Width = p.image.width() * upp;
        Height = p.image.height() * upp;
    }
    paintPicture(p);
    refreshScreen();
}

// The caption centred on the picture, made to fit its width.
void inode_pic::drawCaption()
{
    if (fontName_.isEmpty() || caption_.isEmpty() || fontSize_ <= 0)
        return;
    QImage& s = surface();
    if (s.isNull())
        return;
    // FitCaption gives the font and text that fit the surface width. Centring then puts a
    // 40-pixel-wide caption on a 100-pixel surface at x = 30.
    const CaptionFit fit = FitCaption(*this, caption_, s.width());
    const QFontMetricsF m(fit.font);
    const QSizeF size(m.horizontalAdvance(fit.text), m.height());
    QPainter p(&s);
    p.setFont(fit.font);
    p.setPen(toQColor(color_));
    const QPointF at((s.width() - size.width()) / 2, (s.height() - size.height()) / 2);
    p.drawText(QRectF(at, size), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, fit.text);
}

void inode_pic::Refresh(bool)
{
    ++redraws_;
    Cls();
    const Picture* chosen = nullptr;
    // A disabled control shows its disabled picture whatever the state. A state other than 0, 1 or
    // 2 draws no picture, but the caption is still drawn.
    if (!Enabled)
        chosen = &disabled_;
    else if (state_ == 0)
        chosen = &normal_;
    else if (state_ == 1)
        chosen = &hover_;
    else if (state_ == 2)
        chosen = &selected_;
    if (chosen)
        paintPicture(*chosen);
    drawCaption();
    // A mouse icon turns on the custom pointer, value 99.
    if (!icon_.isNull())
        MousePointer = 99;
    refreshScreen();
}

void inode_pic::init()
{
    Enabled = true;
    Cls();
    caption_.clear();
    setIFontName(QStringLiteral("宋体"));
    setIFontSize(10);
    setIColor(0);
    normal_ = hover_ = selected_ = icon_ = Picture{};
}

void inode_pic::MouseIn()
{
    // Hover is entered only from the normal state and only when a hover picture exists, so
    // repeated moves do not redraw.
    if (Enabled && state_ == 0 && !hover_.isNull()) {
        state_ = 1;
        Refresh();
    }
}

void inode_pic::MouseOut()
{
    if (Enabled && state_ == 1 && !normal_.isNull()) {
        state_ = 0;
        Refresh();
    }
}

void inode_pic::SelectItem()
{
    if (!Enabled)
        return;
    // Click is raised on every enabled press, even when the control is already selected or has no
    // selected picture.
    if (state_ != 2 && !selected_.isNull()) {
        state_ = 2;
        Refresh();
    }
    if (onClick)
        onClick();
}

void inode_pic::copyFrom(const inode_pic& o)
{
    // The base class copies its own state first; the fields declared here are copied after it.
    UserControl::copyFrom(o);
    Alignment = o.Alignment;
    state_ = o.state_;
    caption_ = o.caption_;
    fontName_ = o.fontName_;
    fontSize_ = o.fontSize_;
    color_ = o.color_;
    normal_ = o.normal_;
    hover_ = o.hover_;
    selected_ = o.selected_;
    disabled_ = o.disabled_;
    icon_ = o.icon_;
}

// ---- iPic

iPic::iPic(Container& parent, QString name, int index) : UserControl(parent, std::move(name), index)
{
    // Red pixels are see-through for this control, unlike the white of inode_pic.
    MaskColor = kRed;
}

int iPic::fontSize() const
{
    // Rounds the control's FontSize to a whole number.
    return int(std::lround(double(FontSize)));
}

void iPic::setFontSize(int val)
{
    FontSize = val >= 13 ? 12 : (val <= 8 ? 8 : val);
    Refresh();
}

void iPic::setText(const QString& text)
{
    caption_ = text;
    Refresh();
}

void iPic::setBackPic(const Picture& p)
{
    back_ = p;
    if (p.isNull())
        return;
    // The picture sets both the shape and the size, in container units per pixel as in
    // setMouseOriPic. It is painted without its caption.
    setMaskPicture(p.image);
    const double upp = orphaned() ? 1.0 : parent().unitsPerPixel();
    Width = p.image.width() * upp;
    Height = p.image.height() * upp;
    Cls();
    paintStretched(*this, p.image);
    refreshScreen();
}

void iPic::Refresh()
{
    Cls();
    if (!back_.isNull()) {
        if (!caption_.isEmpty()) {
            paintStretched(*this, back_.image);
            // The caption is always bold and white. On an 80x40 surface, a 30x12 caption starts at
            // (50, 28), which is flush with the bottom-right corner.
            FontBold = true;
            QImage& s = surface();
            const QSizeF size = textSize(*this, caption_);
            if (!s.isNull()) {
                QPainter p(&s);
                p.setFont(toQFont(*this));
                p.setPen(Qt::white);
                const QPointF at(s.width() - size.width(), s.height() - size.height());
                p.drawText(QRectF(at, size), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
            }
            // The mask is taken after the caption is drawn, so the caption pixels are part of the
            // clickable shape.
            setMaskPicture(s);
        } else {
            setMaskPicture(back_.image);
            paintStretched(*this, back_.image);
        }
    }
    refreshScreen();
}

void iPic::copyFrom(const iPic& o)
{
    UserControl::copyFrom(o);
    caption_ = o.caption_;
    back_ = o.back_;
}

} // namespace torvelle::ui
