#pragma once
// Message type 40: the table rebuilt after a reconnection. The server sends
// one frame per seat; each lays that seat's laid-aside, meld and concealed
// tiles, and the third lays the rest of the wall, the face-up tile at its
// back and the three rivers.
#include "wire/ServerMessages.h"

namespace torvelle {
struct Table;
}

namespace torvelle::dispatch {

void onSeatSnapshot(Table& c, const wire::SeatSnapshot& s);

} // namespace torvelle::dispatch
