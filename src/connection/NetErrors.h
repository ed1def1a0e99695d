#pragma once
// The heartbeat that keeps a seated client known to the server, and the box
// that turns the socket's known error numbers into a message and the end.
namespace torvelle {
struct Client;
}

namespace torvelle::connection {

// One heartbeat (type 24 from the own seat) queued for the send job.
void TimerKeepAlive_Timer(Client& c);
// For the four known network errors: hall minimised, the box, hall
// restored, the end. Every other number: nothing.
void ShowNetError(Client& c, int number);
// The socket's error event.
void Winsock1_Error(Client& c, int number);
// Connects the socket's events and the keep-alive timer to their handlers.
void WireSocketEvents(Client& c);

} // namespace torvelle::connection
