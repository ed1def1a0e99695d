#pragma once
// Waiting on the Qt event loop.
#include "platform/EventLoop.h"

namespace torvelle {

class QtEventLoop : public EventLoop {
public:
    void sleepMs(int ms) override;
    void paintWindows() override;
    void pumpEvents() override;
};

} // namespace torvelle
