/*
 * Gives the avatar click an empty body that ignores client and seat.
 */
#include "input/PendingInput.h"

namespace torvelle::view {

void Tou_Click(Client&, int) {}

} // namespace torvelle::view
