#pragma once
// The connection's jobs of the 50 ms tick: writing one queued frame to the
// socket, taking received frames off the ring, retrying the login and
// watching the link. The tick itself (app/Tick.h) runs them in their order
// with the other subsystems' steps.
#include "wire/MsgFrame.h"

#include <cstdint>
#include <optional>

namespace torvelle {
struct Session;
}

namespace torvelle::connection {

void RunSendJob(Session& c);
// The receive job in two halves around the dispatcher: takes the next whole
// frame (given when it is to be dispatched; a held departure stays on the
// ring, and a departure of another seat starts the heartbeat), then sets
// the job's counter by what is left on the ring.
std::optional<MsgFrame> TakeReceivedFrame(Session& c, uint8_t ownSeat);
void FinishRecvJob(Session& c);
void RunLoginJob(Session& c);
// When the socket is no longer connected: the plug-in is told, a missing
// hall ends the program, and with reconnection allowed the hand stops and
// the reconnection is asked for.
void RunLinkWatchJob(Session& c);

} // namespace torvelle::connection
