#pragma once
// The two ways the program waits: a blocking sleep during which nothing else
// runs, and a pump that lets waiting events (timers, socket events, hall
// messages, input) run before the caller goes on.
namespace torvelle {

class EventLoop {
public:
    virtual ~EventLoop() = default;
    // Suspends the whole program for ms milliseconds (the system's Sleep).
    virtual void sleepMs(int ms) = 0;
    // Runs the events that are waiting, then returns (DoEvents). Handlers may
    // be re-entered from inside.
    virtual void pumpEvents() = 0;
};

} // namespace torvelle
