#pragma once
// A read-only rich-text box: text whose characters each carry a colour,
// a selection (start and length) through which colours are set, and a
// transparent background that lets the window's picture show through.
#include "ui/Control.h"
#include "ui/Style.h"

#include <vector>

namespace torvelle::ui {

class RichTextBox : public Control, public FontProps {
public:
    RichTextBox(Container& parent, QString name, int index = -1)
        : Control(parent, std::move(name), index), FontProps(this) {}
    Kind kind() const override { return Kind::RichTextBox; }

    Shown<qint32> ForeColor{this, 0};
    Shown<qint32> BackColor{this, vbRgb(255, 255, 255)};
    // The background is not painted.
    Shown<bool> Transparent{this, false};

    const QString& text() const { return text_; }
    // New text, every character in ForeColor; the selection goes to 0, 0.
    void setText(const QString& text);
    int selStart() const { return selStart_; }
    // Kept within the text; the selection length is cleared.
    void setSelStart(int pos);
    int selLength() const { return selLength_; }
    // Kept within the text after the start.
    void setSelLength(int n);
    // The colour of the selection's first character; with nothing
    // selected, the colour at the insertion point.
    qint32 selColor() const;
    // Colours the selected characters; with nothing selected, the colour of
    // the next typed text, which the box only remembers.
    void setSelColor(qint32 color);
    qint32 colorAt(int i) const { return colors_.at(std::size_t(i)); }
    // The colour at the insertion point while nothing is selected.
    qint32 insertColor() const { return insertColor_; }

private:
    QString text_;
    std::vector<qint32> colors_;
    int selStart_ = 0;
    int selLength_ = 0;
    qint32 insertColor_ = 0;
};

} // namespace torvelle::ui
