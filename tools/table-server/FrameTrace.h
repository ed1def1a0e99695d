#pragma once
// One readable line per frame, for the server's trace.
#include "Frames.h"

#include <string>

namespace tableserver {

// direction: "recv" or "send", a watcher's followed by "@" and its account.
std::string describeFrame(const char* direction, const Frame& f);
const char* messageName(int type, bool fromClient);

} // namespace tableserver
