#pragma once
// Message boxes that record what was shown and answer from a script.
#include "platform/MessageBoxes.h"

#include <QList>
#include <deque>
#include <functional>

namespace torvelle::fake {

class FakeMessageBoxes : public MessageBoxes {
public:
    struct Box {
        QString text;
        int buttonsAndIcon = 0;
        QString title;
        friend bool operator==(const Box&, const Box&) = default;
    };

    int show(const QString& text, int buttonsAndIcon, const QString& title) override;

    // The next answers, in order; once used up every box answers Ok.
    void scriptAnswers(std::initializer_list<int> answers) { answers_.assign(answers); }
    const QList<Box>& shown() const { return shown_; }
    QStringList texts() const;
    // Runs while a box is "open" (after it is recorded, before it answers).
    std::function<void(const Box&)> whileShown;

private:
    QList<Box> shown_;
    std::deque<int> answers_;
};

} // namespace torvelle::fake
