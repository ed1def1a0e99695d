#pragma once
// The logging category of the wire layer (frames, text, message codecs).
#include "platform/Faults.h"

namespace torvelle {

TORVELLE_LAYER_CATEGORY(lcWire, "torvelle.wire")

} // namespace torvelle
