#pragma once
// The heartbeat that keeps a seated client known to the server, and the box
// that turns the socket's known error numbers into a message and the end.
#include <cstdint>

namespace torvelle {
struct Session;
}

namespace torvelle::connection {

// One heartbeat (type 24 from the own seat) queued for the send job.
void TimerKeepAlive_Timer(Session& c, uint8_t ownSeat);
// For the four known network errors: the tick, the heartbeat and the socket
// stopped, hall minimised, the box, hall restored, the end. Every other
// number: nothing.
void ShowNetError(Session& c, int number);
// The socket's error event.
void Winsock1_Error(Session& c, int number);
// Connects the socket's events to their handlers.
void WireSocketEvents(Session& c);

} // namespace torvelle::connection
