#pragma once
// The dispatcher's handlers of the hand in progress: hand start, deals and
// draws, turn prompts, discards, claims, the shown hand, the face-up wall
// tile and the reveal. Each takes its decoded message.
#include "wire/ServerMessages.h"

namespace torvelle {
struct Table;

namespace dispatch {
void onDeal(Table& c, const wire::TileDraw& m);                   // 1: four tiles for one seat
void onSeatDiscard(Table& c, const wire::SeatDiscard& m);         // 2: discard by a seat (with a declaration)
void onHandStart(Table& c, const wire::HandStart& m);             // 4: banker, dice, wall break
void onDraw(Table& c, const wire::TileDraw& m);                   // 5: one tile for one seat
void onTurnPrompt(Table& c, const wire::TurnPrompt& m);           // 6
void onSeatClaim(Table& c, const wire::SeatClaim& m);             // 7: claim performed by a seat
void onShowHandAccepted(Table& c, const wire::LiangAccept& m);    // 10: no triplets kept
void onShowHandList(Table& c, const wire::LiangAccept& m);        // 11: with a list
void onFlipTile(Table& c, const wire::FlipTile& m);               // 12: face-up wall tile
void onStartCountdown(Table& c, const wire::StartCountdown& m);   // 13: 3-2-1 pictures
void onShowHands(Table& c, const wire::ShowHands& m);             // 15: a hand revealed
} // namespace dispatch
} // namespace torvelle
