#pragma once
// The logging category of the application layer (start-up, the tick, wiring).
#include "platform/Faults.h"

namespace torvelle {

TORVELLE_LAYER_CATEGORY(lcApp, "torvelle.app")

} // namespace torvelle
