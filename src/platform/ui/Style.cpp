#include "ui/Style.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <cmath>

namespace torvelle::ui {

QColor toQColor(qint32 vbColor)
{
    const auto c = static_cast<quint32>(vbColor);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QFont toQFont(const FontProps& font)
{
    QFont f;
    f.setFamilies({font.FontName, QString::fromLatin1(kFallbackFace)});
    f.setPixelSize(std::max(1, int(std::lround(font.FontSize * 96.0 / 72.0))));
    f.setBold(font.FontBold);
    f.setItalic(font.FontItalic);
    f.setUnderline(font.FontUnderline);
    return f;
}

// Without a GUI application (a core-only tool) there is no font database:
// estimate with one em per character, which keeps sizes plausible.
static bool haveFonts() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()); }

QSizeF textSize(const FontProps& font, const QString& text)
{
    const double px = font.FontSize * 96.0 / 72.0;
    if (!haveFonts())
        return {px * text.size(), px * 1.2};
    QFontMetricsF m(toQFont(font));
    return {m.horizontalAdvance(text), m.height()};
}

double lineHeight(const FontProps& font)
{
    if (!haveFonts())
        return font.FontSize * 96.0 / 72.0 * 1.2;
    return QFontMetricsF(toQFont(font)).height();
}

} // namespace torvelle::ui
