#pragma once
// Modal message boxes. The program also writes each box to standard error;
// where nobody can answer, the box is confirmed at once.
#include <QString>

namespace torvelle {

class MessageBoxes {
public:
    enum Icon { NoIcon = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
    enum Buttons { OkOnly = 0, OkCancel = 1, YesNo = 4 };
    enum Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

    virtual ~MessageBoxes() = default;
    // title empty = the program's own title.
    virtual int show(const QString& text, int buttonsAndIcon = OkOnly, const QString& title = {}) = 0;
};

} // namespace torvelle
