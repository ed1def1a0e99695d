#include "match/RoomMode.h"

namespace torvelle::match {

// Not handled yet: the standings change nothing.
void MsgDecode_47(Client&, const MsgFrame&) {}

int GetRoomMatchType(Client&, int) { return 1; }

void ShowMainFormByMatchType(Client&) {}

} // namespace torvelle::match
