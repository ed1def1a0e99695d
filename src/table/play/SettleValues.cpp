// Reading the settlement table: single rows, the eight-row amounts and the
// currency of a seat's totals.
#include "play/Settlement.h"

#include "dispatch/DispatchState.h"

#include <cmath>

namespace torvelle::play {

// Builds the value from the top row down, so row first + 7 is the most significant byte and each
// row counts only its low byte; rows of 1 at first + 1 and 0 elsewhere give 256.
int SettleRow(const dispatch::DispatchState& d, int row, int seat)
{
    return d.SettleTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(seat)];
}

double SettleAmount(const dispatch::DispatchState& d, int seat, int first, int signRow)
{
    double v = 0;
    for (int k = 7; k >= 0; --k)
        v = v * 256.0 + static_cast<uint8_t>(SettleRow(d, first + k, seat));
    return SettleRow(d, signRow, seat) == 2 ? -v : v;
}

QString AmountText(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    // Whole values print with no exponent or fraction; other values use up to 15 significant
    // digits.
    if (std::floor(value) == value)
        return QString::number(value, 'f', 0);
    return QString::number(value, 'g', 15);
}

QString UnitOf(const dispatch::DispatchState& d, int seat)
{
    return SettleRow(d, 1, seat) == 1 ? QStringLiteral("金币") : QStringLiteral("金条");
}

} // namespace torvelle::play
