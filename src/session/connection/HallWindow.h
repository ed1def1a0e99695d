#pragma once
// The link with the hall window: finding it by its caption, restoring and
// minimising it, posting the link's messages, and connecting anew when the
// hall asks. The table window's handler of the hall's messages is
// window/HallMessages.h.

#include <cstdint>

namespace torvelle {
struct Session;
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
bool FindHall(Session& c);
// SC_RESTORE / SC_MINIMIZE to the hall window; a missing hall window ends
// the program. A blank title does nothing.
void RestoreHall(Session& c);
void MinimizeHall(Session& c);
// Posts msg to the hall window; a missing window or a blank title: nothing.
void PostToHall(Session& c, uint32_t msg);
// Restores the hall window (when the title is not blank and it exists) and
// ends the program.
[[noreturn]] void RestoreHallAndEnd(Session& c);

// The hall window exists under the title as it stands (blank included).
bool HallThere(Session& c);
// Posts msg to the hall window found by HallThere.
void PostToFoundHall(Session& c, uint32_t msg);

// Connects anew as the hall asks: the link made ready for a login, then the
// socket connected directly or through the proxy.
void ConnectAnew(Session& c);
// Switches the link watch off (counter 0).
void StopLinkWatch(Session& c);

} // namespace torvelle::connection
