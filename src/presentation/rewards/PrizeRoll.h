#pragma once
// The prize pool on the prize strip: one character a label, right-aligned
// on the twelve labels Lb_prize(0..11), written at once or rolled in.
namespace torvelle {
struct Client;
}

namespace torvelle::rewards {

// While PrizeLabelOn is False, writes the pool (PopupValue) at once.
// Otherwise one step of the roll: from the last character leftwards, each
// position counts 0..9 (0-4 more than 200 ms apart, 5-9 more than 100 ms
// apart), the positions to its left counting along, then settles on its own
// character; PrizeLabelOn drops when all have settled. A pool wider than
// the labels shows its last twelve characters.
void StepPrizeLabelPopup(Client& c);

} // namespace torvelle::rewards
