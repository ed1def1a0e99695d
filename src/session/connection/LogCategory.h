#pragma once
// The logging category of the session layer (connection, hall link, proxy, reconnection).
#include "platform/Faults.h"

namespace torvelle {

TORVELLE_LAYER_CATEGORY(lcSession, "torvelle.session")

} // namespace torvelle
