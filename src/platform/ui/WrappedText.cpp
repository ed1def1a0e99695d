#include "ui/WrappedText.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace torvelle::ui {

QSizeF wrappedTextSize(const FontProps& font, const QString& text, double width)
{
    // Without a GUI application there is no font database: one em a
    // character, as textSize estimates.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QSizeF line = textSize(font, text);
        const double lines = width > 0 ? std::max(1.0, std::ceil(line.width() / width)) : 1.0;
        return {std::min(line.width(), width), line.height() * lines};
    }
    const QRectF area(0, 0, width, 1e6);
    return QFontMetricsF(toQFont(font)).boundingRect(area, int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), text).size();
}

} // namespace torvelle::ui
