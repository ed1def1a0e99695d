/*
 * Keeps the back buffer at the control's size in pixels and decides which of its pixels are
 * see-through. sized() remakes the buffer when the size changes; surface() keeps the old drawing
 * and Cls() does not. composed() and hit testing share seeThrough.
 */
#include "ui/UserControl.h"

#include "ui/ZeroedImage.h"

#include <QPainter>

#include <cmath>

namespace torvelle::ui {

QSize UserControl::pixelSize() const
{
    const double upp = orphaned() ? 1.0 : parent().unitsPerPixel();
    // With Width 1500 at 15 units a pixel the result is 100; a negative size becomes 0.
    return {std::max(0, int(std::lround(Width / upp))), std::max(0, int(std::lround(Height / upp)))};
}

QImage& UserControl::surface()
{
    return sized(true);
}

QImage& UserControl::sized(bool keepPicture)
{
    const QSize size = pixelSize();
    // The product is taken in 64 bits so it cannot overflow; over the limit the buffer is dropped
    // and callers get a null image.
    if (int64_t(size.width()) * size.height() > MaxSurfacePixels) {
        buffer_ = QImage();
        return buffer_;
    }
    if (buffer_.size() != size) {
        QImage grown = ZeroedImage(size.width(), size.height());
        if (keepPicture && !buffer_.isNull() && !grown.isNull()) {
            QPainter p(&grown);
            p.drawImage(0, 0, buffer_);
        }
        buffer_ = grown;
    }
    return buffer_;
}

void UserControl::Cls()
{
    // A surface of a new size starts see-through: nothing of the old one
    // is copied into it only to be cleared.
    const bool resized = buffer_.size() != pixelSize();
    QImage& s = sized(false);
    if (!resized && !s.isNull())
        s.fill(Qt::transparent);
}

void UserControl::Cls(qint32 color)
{
    QImage& s = surface();
    if (!s.isNull())
        s.fill(toQColor(color));
}

void UserControl::setMaskPicture(const QImage& mask)
{
    mask_ = mask;
    shownChanged();
}

bool UserControl::seeThrough(int x, int y) const
{
    if (!mask_.isNull() && MaskColor >= 0) {
        // Outside the mask picture every point is see-through; only the low 24 bits are compared
        // with the mask colour.
        if (!mask_.rect().contains(x, y))
            return true;
        const QRgb m = mask_.pixel(x, y);
        return qAlpha(m) == 0 || (m & 0xFFFFFF) == (toQColor(MaskColor).rgb() & 0xFFFFFF);
    }
    return !buffer_.rect().contains(x, y) || qAlpha(buffer_.pixel(x, y)) == 0;
}

QImage UserControl::composed() const
{
    if (buffer_.isNull() || mask_.isNull() || MaskColor < 0)
        return buffer_;
    // Converted to ARGB32 so a see-through pixel can be written as 0, fully transparent.
    QImage out = buffer_.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (seeThrough(x, y))
                line[x] = 0;
    }
    return out;
}

bool UserControl::takesMouse(int x, int y) const
{
    return WholeAreaHits || !seeThrough(x, y);
}

bool UserControl::hitsAt(double x, double y) const
{
    const double upp = orphaned() ? 1.0 : parent().unitsPerPixel();
    return takesMouse(int(std::floor(x / upp)), int(std::floor(y / upp)));
}

void UserControl::seenChanged()
{
    if (seen() && onShow)
        onShow();
    else if (!seen() && onHide)
        onHide();
}

void UserControl::shownChanged()
{
    Control::shownChanged();
    // lastSize_ holds the size last reported, so a change that leaves the pixel size alone raises
    // no onResize.
    if (!moving() && pixelSize() != lastSize_) {
        lastSize_ = pixelSize();
        if (onResize)
            onResize();
    }
}

void UserControl::copyFrom(const UserControl& o)
{
    copyCommon(o);
    copyFont(o);
    MaskColor = o.MaskColor;
    WholeAreaHits = o.WholeAreaHits;
    ForeColor = o.ForeColor;
    buffer_ = o.buffer_;
    mask_ = o.mask_;
    shownChanged();
}

} // namespace torvelle::ui
