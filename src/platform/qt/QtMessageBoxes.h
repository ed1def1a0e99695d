#pragma once
// Message boxes: every box is also written to standard error as one line,
// "torvelle: <title>: <text>"; on a display nobody can see (offscreen,
// minimal) the box is confirmed at once with Ok or Yes.
#include "platform/MessageBoxes.h"

namespace torvelle {

class QtMessageBoxes : public MessageBoxes {
public:
    int show(const QString& text, int buttonsAndIcon = OkOnly, const QString& title = {}) override;

    // The stderr line for a box (line breaks in the text become spaces).
    static QString logLine(const QString& text, const QString& title);
    // True when boxes cannot be shown to anyone.
    static bool headless();

private:
    static int ask(const QString& text, int buttonsAndIcon, const QString& title);
};

} // namespace torvelle
