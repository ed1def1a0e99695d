#pragma once
// The dispatcher of received frames: MsgDecode adopts the token bytes of the
// frame and runs the one branch of its type. The receive job calls it after
// the receiver has filled the header and the raw frame.
#include "wire/MsgFrame.h"

namespace torvelle {
struct Table;

namespace dispatch {

void MsgDecode(Table& c, MsgHead& head);

// The branches of this folder.
void MsgDecode_3(Table& c);
void MsgDecode_9(Table& c);
void MsgDecode_16(Table& c);
void MsgDecode_17(Table& c);
void MsgDecode_18(Table& c);
void MsgDecode_20(Table& c);
void MsgDecode_21(Table& c);
void MsgDecode_22(Table& c);
void MsgDecode_23(Table& c);
void MsgDecode_29(Table& c);

// A watcher seats the table from the three kept user records.
void RebuildSeats(Table& c);

} // namespace dispatch
} // namespace torvelle
