#pragma once
// The table window's handler of the messages the hall sends: whether a hand
// is being played, leave when free, leave now, and connect anew.
#include <cstdint>

namespace torvelle {
struct Client;
}

namespace torvelle::connection {

// Handles one message of the hall; returns the result. Messages other than
// 0x16, 0x303, 0x400 and 0x465 are left alone (0).
int32_t WindowProc(Client& c, uint32_t msg, uint32_t wParam, int32_t lParam);
// Subclasses the table window: hall messages arrive through WindowProc.
void AttachHallLink(Client& c);
// Puts the window procedure back: hall messages are no longer handled.
void DetachHallLink(Client& c);

} // namespace torvelle::connection
