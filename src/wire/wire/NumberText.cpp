/*
 * Reads numbers from text in two styles and prints them back. LeadingNumber strips every blank and
 * then parses a hexadecimal, octal or decimal prefix, giving 0 when there is none. The strict
 * readers accept only a text that is one number as a whole and route the value through
 * RoundToRange, so input out of range yields nothing rather than a wrapped value.
 */
#include "wire/NumberText.h"

#include <cmath>
#include <limits>

namespace torvelle {

namespace {

bool isBlank(QChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The text without any blank, as the lenient reading ignores them.
QString withoutBlanks(const QString& text)
{
    // Blanks inside the text are dropped too, so "1 2" reads as 12.
    QString out;
    for (QChar c : text)
        if (!isBlank(c))
            out += c;
    return out;
}

double radixNumber(const QString& s, int pos, int radix)
{
    // Digits are accumulated in a double and stop at the first character that is not a digit:
    // "&HFF" gives 255, "&H1G" gives 1, and a bare "&H" gives 0.
    double v = 0;
    for (; pos < s.size(); ++pos) {
        const int d = QString(s.at(pos)).toInt(nullptr, radix);
        const bool digit = s.at(pos).isDigit() || (radix == 16 && QString("abcdefABCDEF").contains(s.at(pos)));
        if (!digit || (radix == 8 && d > 7))
            break;
        v = v * radix + d;
    }
    return v;
}

// The longest prefix of s that is a decimal number.
double decimalPrefix(const QString& s)
{
    // Trace of "-12.5e3x": the sign, the digits 12, the point and 5, then e3 is taken because it
    // has digits, so "-12.5e3" becomes -12500; in "12e" the bare e is left off and 12 results.
    int i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const int digitsFrom = i;
    while (i < s.size() && s[i].isDigit()) ++i;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i].isDigit()) ++i;
    }
    // A sign alone or a lone point has no digit and gives 0.
    if (i == digitsFrom || (i == digitsFrom + 1 && s[digitsFrom] == '.'))
        return 0;
    int end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        int j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const int expFrom = j;
        while (j < s.size() && s[j].isDigit()) ++j;
        if (j > expFrom) end = j;
    }
    bool ok = false;
    const double v = s.left(end).toDouble(&ok);
    return ok ? v : 0;
}

} // namespace

double LeadingNumber(const QString& text)
{
    const QString s = withoutBlanks(text);
    if (s.startsWith("&H", Qt::CaseInsensitive))
        return radixNumber(s, 2, 16);
    if (s.startsWith("&O", Qt::CaseInsensitive))
        return radixNumber(s, 2, 8);
    return decimalPrefix(s);
}

bool IsNumericText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.startsWith("&H", Qt::CaseInsensitive) || t.startsWith("&O", Qt::CaseInsensitive)) {
        bool ok = false;
        t.mid(2).toLongLong(&ok, t.at(1).toUpper() == 'H' ? 16 : 8);
        return ok;
    }
    bool ok = false;
    t.toDouble(&ok);
    // Text that is empty or only blanks is not numeric.
    return ok && !t.isEmpty();
}

QString DecimalText(double value)
{
    constexpr double ExactWhole = 1e15;
    // Whole values under 1e15 are printed through an integer, so 3.0 gives "3"; other values use
    // 15 significant digits, and 0.1 gives "0.1".
    if (std::trunc(value) == value && std::fabs(value) < ExactWhole)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

std::optional<int64_t> RoundToRange(double value, int64_t lo, int64_t hi)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = std::nearbyint(value);   // the default mode: halves to even
    // The range is checked after rounding: for 16 bits, 32767.4 becomes 32767 and fits, while
    // 32767.5 becomes 32768 and is rejected.
    if (r < static_cast<double>(lo) || r > static_cast<double>(hi))
        return std::nullopt;
    return static_cast<int64_t>(r);
}

namespace {

// The whole text (blanks around it allowed) as a number rounded into lo..hi.
std::optional<int64_t> strictInteger(const QString& text, int64_t lo, int64_t hi)
{
    const QString t = text.trimmed();
    bool ok = false;
    double v = t.toDouble(&ok);
    // Hexadecimal is tried only when decimal parsing fails, so "&H7FFF" gives 32767; there is no
    // octal form here, and "12abc" gives nothing.
    if (!ok && t.startsWith("&H", Qt::CaseInsensitive)) {
        v = double(t.mid(2).toLongLong(&ok, 16));
    }
    if (!ok || t.isEmpty())
        return std::nullopt;
    return RoundToRange(v, lo, hi);
}

} // namespace

std::optional<int16_t> StrictInt16(const QString& text)
{
    const auto r = strictInteger(text, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    return r ? std::optional<int16_t>(static_cast<int16_t>(*r)) : std::nullopt;
}

std::optional<int32_t> StrictInt32(const QString& text)
{
    const auto r = strictInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    return r ? std::optional<int32_t>(static_cast<int32_t>(*r)) : std::nullopt;
}

} // namespace torvelle
