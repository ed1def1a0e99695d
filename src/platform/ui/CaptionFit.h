#pragma once
// A one-line caption made to fit the width of the picture it is drawn on:
// its font smaller, down to a size that still reads, then the text elided.
#include "ui/Style.h"

#include <QFont>
#include <QString>

namespace torvelle::ui {

struct CaptionFit {
    QFont font;
    QString text;
};

// The caption in the font's properties, fitted to `width` pixels with a
// small margin at each side.
CaptionFit FitCaption(const FontProps& font, const QString& caption, double width);

} // namespace torvelle::ui
