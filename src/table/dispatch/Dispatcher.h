#pragma once
// The dispatcher of received frames: MsgDecode adopts the token bytes of the
// frame, decodes its message once and runs the one handler of its type
// (the handler of type N stands for MsgDecode_N). The receive job calls it
// with each frame the receiver has taken.
#include "wire/MsgFrame.h"
#include "wire/ServerMessages.h"

namespace torvelle {
struct Table;

namespace dispatch {

void MsgDecode(Table& c, const MsgFrame& frame);

// The handlers of this folder, by message type.
void onSeatName(Table& c, const wire::NameMessage& m);        // 3
void onSeatResult(Table& c, const wire::SeatResult& r);        // 9
void onTableStatus(Table& c, const wire::TableStatus& t);      // 16
void onSettlement(Table& c, const wire::Settlement& s);        // 17
void onLoginReply(Table& c, const wire::LoginReply& r);        // 18
void onUserInfo(Table& c, const wire::UserFrame& u);           // 20
void onUserLeave(Table& c, const wire::UserLeave& u);          // 21
void onExitNotice(Table& c, const wire::ExitNotice& n);        // 22
void onReady(Table& c, const wire::NameMessage& n);            // 23
void onReconnectReply(Table& c, const wire::ReconnectReply& r);  // 29

// A watcher seats the table from the three kept user records.
void RebuildSeats(Table& c);

} // namespace dispatch
} // namespace torvelle
