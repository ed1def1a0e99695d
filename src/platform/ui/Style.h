#pragma once
// Colours and fonts as the controls store them, and their Qt equivalents.
// Colours are the classic colour longs &HBBGGRR (red in the low byte).
#include "ui/Shown.h"

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>

namespace torvelle::ui {

// The colour long of r, g, b (each 0-255).
constexpr qint32 vbRgb(int r, int g, int b)
{
    return static_cast<qint32>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// The colour long of a #RRGGBB value, as design tables write colours.
constexpr qint32 vbHtml(quint32 rrggbb)
{
    return vbRgb(int(rrggbb >> 16), int(rrggbb >> 8), int(rrggbb));
}

QColor toQColor(qint32 vbColor);

// The face used when a named face is missing (the design names faces such
// as 宋体 that the machine may not have); Chinese text needs a CJK face.
inline const char* const kFallbackFace = "WenQuanYi Micro Hei";

// Font properties shared by the text-bearing controls; a change marks the
// owner's form for a repaint.
struct FontProps {
    explicit FontProps(ShownOwner* owner = nullptr)
        : FontName(owner, QStringLiteral("宋体")), FontSize(owner, 9), FontBold(owner, false),
          FontItalic(owner, false), FontUnderline(owner, false)
    {
    }

    Shown<QString> FontName;
    Shown<double> FontSize;   // points, at 96 dots per inch
    Shown<bool> FontBold;
    Shown<bool> FontItalic;
    Shown<bool> FontUnderline;

    void copyFont(const FontProps& o) { *this = o; }
};

// The Qt font of the properties, sized in pixels (points at 96 dpi) so that
// text measures the same on every screen.
QFont toQFont(const FontProps& font);

// The size in pixels of one line of text (no wrapping).
QSizeF textSize(const FontProps& font, const QString& text);

// Height in pixels of one line of the font.
double lineHeight(const FontProps& font);

} // namespace torvelle::ui
