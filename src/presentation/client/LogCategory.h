#pragma once
// The logging category of the presentation layer (input, windows, chat, rewards, tournaments).
#include "platform/Faults.h"

namespace torvelle {

TORVELLE_LAYER_CATEGORY(lcPresentation, "torvelle.presentation")

} // namespace torvelle
