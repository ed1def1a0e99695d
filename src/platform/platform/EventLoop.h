#pragma once
// The two ways the program waits: a blocking sleep during which nothing else
// runs, and a pump that lets waiting events (timers, socket events, hall
// messages, input) run before the caller goes on; and the windows painted
// on demand, so that a sleep shows the picture it pauses on.
namespace torvelle {

class EventLoop {
public:
    virtual ~EventLoop() = default;
    // Suspends the whole program for ms milliseconds (the system's Sleep).
    virtual void sleepMs(int ms) = 0;
    // Paints every window whose picture is out of date with the windows'
    // model as it stands, and hands the picture to the screen, before
    // returning. Runs no other event: no frame, timer or input.
    virtual void paintWindows() = 0;
    // Runs the events that are waiting, then returns (DoEvents). Handlers may
    // be re-entered from inside.
    virtual void pumpEvents() = 0;
};

} // namespace torvelle
