/*
 * Records each box, lets whileShown inspect it while it is open, then answers with the next
 * scripted value.
 */
#include "fake/FakeMessageBoxes.h"

namespace torvelle::fake {

int FakeMessageBoxes::show(const QString& text, int buttonsAndIcon, const QString& title)
{
    shown_.append(Box{text, buttonsAndIcon, title});
    // The box is already in shown() when whileShown runs.
    if (whileShown)
        whileShown(shown_.last());
    // With the script used up, or never set, every box answers Ok.
    if (answers_.empty())
        return Ok;
    int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

QStringList FakeMessageBoxes::texts() const
{
    QStringList out;
    for (const Box& box : shown_)
        out << box.text;
    return out;
}

} // namespace torvelle::fake
