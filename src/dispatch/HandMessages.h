#pragma once
// The dispatcher's branches of the hand in progress: hand start, deals and
// draws, turn prompts, discards, claims, the shown hand, the face-up wall
// tile and the reveal. Each reads the current frame (the receiver's head and
// raw copy in the client) and returns nothing.
namespace torvelle {
struct Client;

namespace dispatch {
void MsgDecode_1(Client& c);   // deal: four tiles for one seat
void MsgDecode_2(Client& c);   // discard by a seat (with a declaration)
void MsgDecode_4(Client& c);   // hand start: banker, dice, wall break
void MsgDecode_5(Client& c);   // draw: one tile for one seat
void MsgDecode_6(Client& c);   // turn prompt
void MsgDecode_7(Client& c);   // claim performed by a seat
void MsgDecode_10(Client& c);  // shown hand accepted, no triplets kept
void MsgDecode_11(Client& c);  // shown hand accepted with a list
void MsgDecode_12(Client& c);  // face-up wall tile
void MsgDecode_13(Client& c);  // 3-2-1 picture countdown
void MsgDecode_15(Client& c);  // every hand revealed
} // namespace dispatch
} // namespace torvelle
