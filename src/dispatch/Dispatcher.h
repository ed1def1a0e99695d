#pragma once
// The dispatcher of received frames: MsgDecode adopts the token bytes of the
// frame and runs the one branch of its type. The receive job calls it after
// the receiver has filled the header and the raw frame.
#include "shared/MsgFrame.h"

namespace torvelle {
struct Client;

namespace dispatch {

void MsgDecode(Client& c, MsgHead& head);
// Connects MsgDecode to the receive job.
void WireDispatcher(Client& c);

// The branches of this folder.
void MsgDecode_3(Client& c);
void MsgDecode_9(Client& c);
void MsgDecode_16(Client& c);
void MsgDecode_17(Client& c);
void MsgDecode_18(Client& c);
void MsgDecode_20(Client& c);
void MsgDecode_21(Client& c);
void MsgDecode_22(Client& c);
void MsgDecode_23(Client& c);
void MsgDecode_29(Client& c);

// A watcher seats the table from the three kept user records.
void RebuildSeats(Client& c);

} // namespace dispatch
} // namespace torvelle
