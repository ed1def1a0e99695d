#pragma once
// Claims on the table: the claim display of a performed claim, the claim
// senders, the claim bar and prompt reset, the automatic play of a timed-out
// turn, the reveal of the hands and the settlement display.
#include "wire/ServerMessages.h"

#include <array>
#include <cstdint>
#include <vector>

namespace torvelle {
struct Table;
}

namespace torvelle::play {

// Disables and hides Operation(1..5), each with its disabled picture.
void HideClaimBar(Table& c);
// Disables and hides the kong and chow choice pictures Gang(0..4), Chi(0..5).
void HideChoices(Table& c);
// Closes the open prompt: turn clock off and hidden, claim bar hidden,
// hint picture and triplet chooser hidden.
void ClosePrompt(Table& c);
// Speech bubbles Speak(0..1), then tsSpeak(0..1), brought to the front when
// they are visible.
void BubblesToFront(Table& c);
// Shows the clock Time_Img at (left, top) with the seconds beside it in green.
void ShowClock(Table& c, double left, double top);

// A claim a seat performed (w0 action, seat byte, w1..w3) with the
// declaration it carries.
void ShowOperate(Table& c, int action, uint8_t seat, const std::array<int16_t, 3>& tiles,
                 const wire::Declaration& decl);

// Claim frames (type 7) of the own seat. Tiles are sent with the claim flag.
// Each sender is false when the full send ring refused its frame; then it
// changed nothing.
bool SendClaim(Table& c, int action, const std::array<int16_t, 3>& tiles);
bool SendPass(Table& c);
// The own discard frame (type 2): w1 notDrawn, w3 the flagged tile.
bool SendDiscard(Table& c, int tile, int notDrawn);
// The chow of hand slots a < b with the discard on the table; the hand is
// changed only when the send ring can take the claim.
void SendChi(Table& c, int a, int b);

// The own turn ran out with the hand not laid down.
void AutoPlayOnTimeout(Table& c);

// A seat's concealed hand revealed (tiles as the reveal lists them); once
// both opponents' are in, every hand lies face up.
void TanPai(Table& c, uint8_t seat, const std::vector<uint8_t>& tiles);

// The settlement sheet of the finished hand, the hero row, the records, the
// next-hand countdown and the hand's page in the history file.
void ShowJieSuan(Table& c);
// The settlement that shows only the plug-in's prizes, the result window
// shown at once over the table.
void ShowScoreWithPrizes(Table& c);

} // namespace torvelle::play
