/*
 * Keeps one colour per character, in a vector parallel to the text. The selection indexes into
 * that vector. setSelColor recolours the selected range or, with nothing selected, only records
 * insertColor_.
 */
#include "ui/RichTextBox.h"

#include <algorithm>

namespace torvelle::ui {

void RichTextBox::setText(const QString& text)
{
    text_ = text;
    colors_.assign(std::size_t(text.size()), ForeColor);
    selStart_ = 0;
    selLength_ = 0;
    insertColor_ = ForeColor;
    shownChanged();
}

void RichTextBox::setSelStart(int pos)
{
    selStart_ = std::clamp(pos, 0, int(text_.size()));
    selLength_ = 0;
}

void RichTextBox::setSelLength(int n)
{
    // The length is limited to what follows the start: with 10 characters and start 7, a length of
    // 5 becomes 3.
    selLength_ = std::clamp(n, 0, int(text_.size()) - selStart_);
}

qint32 RichTextBox::selColor() const
{
    if (selLength_ > 0)
        return colors_[std::size_t(selStart_)];
    return insertColor_;
}

void RichTextBox::setSelColor(qint32 color)
{
    if (selLength_ == 0) {
        insertColor_ = color;
        return;
    }
    std::fill_n(colors_.begin() + selStart_, selLength_, color);
    shownChanged();
}

} // namespace torvelle::ui
