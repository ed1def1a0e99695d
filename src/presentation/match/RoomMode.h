#pragma once
// The room's match kind and the in-room standings (message 47).
#include "wire/MsgFrame.h"

namespace torvelle {
struct Client;

namespace match {

void MsgDecode_47(Client& c, const MsgFrame& msg);
// The room's match kind: no match data yet, so every room is a plain room (1).
int GetRoomMatchType(Client& c, int roomId);
// The table window's look by match kind: not built yet, the plain look stays.
void ShowMainFormByMatchType(Client& c);

} // namespace match
} // namespace torvelle
