#pragma once
// Measuring text as a word-wrapping label draws it.
#include "ui/Style.h"

namespace torvelle::ui {

// The size in pixels of text wrapped at word boundaries within width pixels
// (a word longer than the width sticks out).
QSizeF wrappedTextSize(const FontProps& font, const QString& text, double width);

} // namespace torvelle::ui
