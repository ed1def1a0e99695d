#pragma once
// The test world: one recording double of every platform facility, wired
// together on one fake clock, and the Platform the program is built from.
#include "platform/Platform.h"
#include "fake/FakeClock.h"
#include "fake/FakeDevices.h"
#include "fake/FakeEventLoop.h"
#include "fake/FakeHallLink.h"
#include "fake/FakeHttpDownload.h"
#include "fake/FakeMessageBoxes.h"
#include "fake/FakeProcess.h"
#include "fake/FakeRandom.h"
#include "fake/FakeSocket.h"
#include "fake/FakeTimerHost.h"

namespace torvelle::fake {

class FakeWorld {
public:
    FakeWorld();
    ~FakeWorld();
    FakeWorld(const FakeWorld&) = delete;
    FakeWorld& operator=(const FakeWorld&) = delete;

    Platform& platform() { return platform_; }

    // Moves every clock forward by ms, firing due timers in time order.
    void advance(int64_t ms) { timers_.advance(ms); }
    // Queues an event that the next pumpEvents() runs.
    void post(std::function<void()> event) { loop_.post(std::move(event)); }

    FakeClock& clock() { return clock_; }
    FakeTimerHost& timers() { return timers_; }
    FakeEventLoop& loop() { return loop_; }
    FakeRandom& random() { return random_; }
    FakeSocket& socket() { return socket_; }
    FakeMessageBoxes& boxes() { return boxes_; }
    FakeProcess& process() { return process_; }
    FakeScreen& screen() { return screen_; }
    FakeSound& sound() { return sound_; }
    FakePictureStore& pictures() { return pictures_; }
    FakeBrowser& browser() { return browser_; }
    FakeHttpDownload& http() { return http_; }
    FakePropPluginHost& plugins() { return plugins_; }
    FakeHallLink& hall() { return hall_; }

private:
    FakeClock clock_;
    FakeTimerHost timers_;
    FakeEventLoop loop_;
    FakeRandom random_;
    FakeSocket socket_;
    FakeMessageBoxes boxes_;
    FakeProcess process_;
    FakeScreen screen_;
    FakeSound sound_;
    FakePictureStore pictures_;
    FakeBrowser browser_;
    FakeHttpDownload http_;
    FakePropPluginHost plugins_;
    FakeHallLink hall_;
    Platform platform_;
};

} // namespace torvelle::fake
