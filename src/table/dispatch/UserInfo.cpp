/*
 * Turns an avatar code into a face number from the digits after its first letter: the number minus
 * one, with 10 or more folded to 0, plus 10 when the code starts with 'w'. For example, "w3" gives
 * 12.
 */
#include "dispatch/UserInfo.h"

namespace torvelle::dispatch {

int FaceNumber(const QString& code)
{
    const int len = static_cast<int>(code.size());
    if (len != 2 && len != 3)
        return 0;
    int number = 0;
    for (int i = 1; i < len; ++i) {
        const QChar c = code[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        number = number * 10 + (c.unicode() - '0');
    }
    int n = number - 1;
    if (n < 0)
        return 0;   // "m0", "w00": no face
    if (n >= 10)
        n = 0;
    if (code[0] == QLatin1Char('w'))
        n += 10;
    return n;
}

} // namespace torvelle::dispatch
