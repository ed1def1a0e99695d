#pragma once
// Numbers read from text the way the command line and the catalogue files
// are read: the lenient leading number, and the strict 16/32-bit integers
// that reject anything else.
#include <QString>
#include <cstdint>
#include <optional>

namespace torvelle {

// The leading number of the text: blanks, tabs and line feeds are skipped
// wherever they stand; an optional sign, digits with an optional fraction and
// exponent, or "&H" hexadecimal / "&O" octal. No number gives 0.
double LeadingNumber(const QString& text);
// The whole text, blanks around it aside, reads as one number.
bool IsNumericText(const QString& text);
// A number in its shortest decimal form: whole numbers without a point.
QString DecimalText(double value);

// Rounds to the nearest whole number, halves to the even neighbour, and
// checks the range; nothing when the value does not fit.
std::optional<int64_t> RoundToRange(double value, int64_t lo, int64_t hi);

// The whole text (blanks around it allowed) as a number rounded to a 16-bit
// integer; nothing when it is empty, not a number or out of range.
std::optional<int16_t> StrictInt16(const QString& text);
// The same for a 32-bit integer.
std::optional<int32_t> StrictInt32(const QString& text);

} // namespace torvelle
