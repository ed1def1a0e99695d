#pragma once
// The dispatcher's branches of the hand in progress: hand start, deals and
// draws, turn prompts, discards, claims, the shown hand, the face-up wall
// tile and the reveal. Each reads the current frame (the receiver's head and
// raw copy in the client) and returns nothing.
namespace torvelle {
struct Table;

namespace dispatch {
void MsgDecode_1(Table& c);   // deal: four tiles for one seat
void MsgDecode_2(Table& c);   // discard by a seat (with a declaration)
void MsgDecode_4(Table& c);   // hand start: banker, dice, wall break
void MsgDecode_5(Table& c);   // draw: one tile for one seat
void MsgDecode_6(Table& c);   // turn prompt
void MsgDecode_7(Table& c);   // claim performed by a seat
void MsgDecode_10(Table& c);  // shown hand accepted, no triplets kept
void MsgDecode_11(Table& c);  // shown hand accepted with a list
void MsgDecode_12(Table& c);  // face-up wall tile
void MsgDecode_13(Table& c);  // 3-2-1 picture countdown
void MsgDecode_15(Table& c);  // every hand revealed
} // namespace dispatch
} // namespace torvelle
