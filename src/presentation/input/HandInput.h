#pragma once
// Mouse input on the tile pictures MJ_Image(0..83): the hover that raises an
// own concealed tile (and the peek at hidden triplets of a laid-down hand),
// and the click that discards, passes on a right click, or discards the
// declaring tile of a shown hand. Also the prompt steps the claim bar shares.
namespace torvelle {
struct Client;
}

namespace torvelle::view {

void MJ_Image_MouseMove(Client& c, int p);
void MJ_Image_MouseDown(Client& c, int p, int button);

// Answers the prompt with a pass unless it was answered already.
void PassStep(Client& c);
// Operation(1..5) disabled with their disabled pictures (left visible).
void ResetClaimBar(Client& c);
// The turn clock reloaded, switched off and hidden.
void StopCountdown(Client& c);
// Hides the claim buttons Operation(first..last).
void HideOperations(Client& c, int first, int last);

} // namespace torvelle::view
