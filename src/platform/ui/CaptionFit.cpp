#include "ui/CaptionFit.h"

#include <QFontMetricsF>

namespace torvelle::ui {

namespace {
// A caption keeps this much room at each side and is drawn no smaller.
constexpr double kCaptionMargin = 2;
constexpr int kSmallestCaptionPx = 11;
} // namespace

CaptionFit FitCaption(const FontProps& font, const QString& caption, double width)
{
    CaptionFit fit{toQFont(font), caption};
    const double room = width - 2 * kCaptionMargin;
    QFontMetricsF m(fit.font);
    while (m.horizontalAdvance(fit.text) > room && fit.font.pixelSize() > kSmallestCaptionPx) {
        fit.font.setPixelSize(fit.font.pixelSize() - 1);
        m = QFontMetricsF(fit.font);
    }
    if (m.horizontalAdvance(fit.text) > room)
        fit.text = m.elidedText(fit.text, Qt::ElideRight, room);
    return fit;
}

} // namespace torvelle::ui
