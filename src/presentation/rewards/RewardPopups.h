#pragma once
// The reward pop-ups after a tournament hand: the amount banner, the jade
// banner, the held result board and the continue click that hurries them on
// and ends with the ready message.
#include <QString>

namespace torvelle {
struct Client;
}

namespace torvelle::rewards {

// The tick's reward steps, each only while its flag is set, in this order:
// the amount banner, the end of the jade banner, the held result board and
// the continue sequence. A flag an earlier step sets lets the later step run
// in the same tick.
void StepRewardPopups(Client& c);

// The amount banner, one step a tick: shown with its digits spinning
// slowly, after a second fast, after two more stopped on the amount, and
// gone (with a due result board shown) five seconds later.
void StepAmountPopup(Client& c);

// The jade banner's end, five seconds after it appeared: it goes, and a
// waiting amount banner starts, or else a due result board shows.
void EndJadeGain(Client& c);

// The held result board: shown more than two seconds after it became due,
// once no pop-up holds it back; starts a waiting amount banner first.
void ShowScoreAfterPopups(Client& c);

// The continue sequence, one step two seconds after the last: the amount's
// final digits (when the jade digits held them back), the result board when
// still due, and last the ready message.
void StepAmountDigits(Client& c);

// The continue click: the banners jump to their final digits and the
// continue sequence starts. Nothing starts while the jade digits lack
// pictures for the jade count.
void FinishAmountDigits(Client& c);

// The amount as text the way a number is written; its characters from the
// right go on the banner's digit pictures from the rightmost.
QString AmountText(double amount);

} // namespace torvelle::rewards
