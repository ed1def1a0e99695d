#pragma once
// The link with the hall window: finding it by its caption, restoring and
// minimising it, posting the link's messages, and the table window's handler
// of the messages the hall sends. Also the stand-up and the return to the
// hall state that the hall's leave messages run (Leaving.h).
#include "connection/Leaving.h"

#include <cstdint>

namespace torvelle {
struct Client;
}

namespace torvelle::connection {

namespace hallmsgs {
constexpr uint32_t Connect = 0x16;     // HallMsgConnect
constexpr uint32_t Leave = 0x303;      // HallMsgLeave
constexpr uint32_t Free = 0x400;       // HallMsgFree
constexpr uint32_t InGame = 0x465;     // HallMsgInGame
constexpr uint32_t LoginBusy = 0x466;  // HallMsgLoginBusy
constexpr uint32_t NewHand = 0x467;    // HallMsgNewHand
} // namespace hallmsgs

// FindWindowA(NULL, HallTitle): true when the hall window exists.
bool FindHall(Client& c);
// SC_RESTORE / SC_MINIMIZE to the hall window; a missing hall window ends
// the program. A blank title does nothing.
void RestoreHall(Client& c);
void MinimizeHall(Client& c);
// Posts msg to the hall window; a missing window or a blank title: nothing.
void PostToHall(Client& c, uint32_t msg);
// Restores the hall window (when the title is not blank and it exists) and
// ends the program.
[[noreturn]] void RestoreHallAndEnd(Client& c);

// The table window's handler of the hall's messages; returns the result.
// Messages other than 0x16, 0x303, 0x400 and 0x465 are left alone (0).
int32_t WindowProc(Client& c, uint32_t msg, uint32_t wParam, int32_t lParam);
// Subclasses the table window: hall messages arrive through WindowProc.
void AttachHallLink(Client& c);
// Puts the window procedure back: hall messages are no longer handled.
void DetachHallLink(Client& c);

} // namespace torvelle::connection
