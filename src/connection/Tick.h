#pragma once
// The 50 ms tick of the table window's TimerBong: it moves frames between the
// rings and the socket, hands received frames to the dispatcher, retries the
// login, blinks the last discard, gives up a proxy handshake whose reply is
// overdue, watches the link and calls the per-tick work of the other
// subsystems. A failure inside one step is contained around that step, so
// the timer always runs again after the tick.
namespace torvelle {
struct Client;
}

namespace torvelle::connection {

void TimerBong_Timer(Client& c);

// The jobs, each run when its SoftTimers slot is due; exposed for tests.
void RunSendJob(Client& c);
void RunRecvJob(Client& c);
void RunLoginJob(Client& c);
void RunBlinkJob(Client& c);
void RunLinkWatchJob(Client& c);

} // namespace torvelle::connection
