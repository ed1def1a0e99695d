#pragma once
// The logging category of the table layer (dispatcher, hand play, table model).
#include "platform/Faults.h"

namespace torvelle {

TORVELLE_LAYER_CATEGORY(lcTable, "torvelle.table")

} // namespace torvelle
