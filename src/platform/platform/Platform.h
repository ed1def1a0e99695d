#pragma once
// Every facility the program takes from outside, in one place. The program
// builds it from the Qt-backed implementations; tests from the test world.
#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/HallLink.h"
#include "platform/HttpDownload.h"
#include "platform/MessageBoxes.h"
#include "platform/PictureStore.h"
#include "platform/Process.h"
#include "platform/PropPluginHost.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Socket.h"
#include "platform/Sound.h"
#include "platform/Timer.h"

namespace torvelle {

struct Platform {
    Clock& clock;
    TimerHost& timers;
    EventLoop& loop;
    Random& random;
    Socket& socket;
    MessageBoxes& boxes;
    Process& process;
    Screen& screen;
    Sound& sound;
    PictureStore& pictures;
    Browser& browser;
    HttpDownload& http;
    PropPluginHost& plugins;
    HallLink& hall;
};

} // namespace torvelle
