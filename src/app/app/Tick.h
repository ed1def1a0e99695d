#pragma once
// The 50 ms tick of TimerBong: it moves frames between the rings and the
// socket, hands received frames to the dispatcher, retries the login, blinks
// the last discard, gives up a proxy handshake whose reply is overdue,
// watches the link and runs the per-tick work of the other subsystems, in
// that order. A failure inside one step is contained around
// that step, so the timer always runs again after the tick.
namespace torvelle {
struct Client;
}

namespace torvelle::app {

void TimerBong_Timer(Client& c);

// The receive job: the next frame taken off the ring and dispatched.
void RunRecvJob(Client& c);

} // namespace torvelle::app
