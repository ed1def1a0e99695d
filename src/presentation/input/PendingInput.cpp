#include "input/PendingInput.h"

namespace torvelle::view {

void Pic1_KeyDown(Client&, int, int) {}

void Tou_Click(Client&, int) {}

} // namespace torvelle::view
