#pragma once
// The program's platform: one Qt-backed implementation of every facility.
#include "platform/Platform.h"
#include "platform/qt/QtBrowser.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/QtHallLink.h"
#include "platform/qt/QtHttpDownload.h"
#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/QtPictureStore.h"
#include "platform/qt/QtProcess.h"
#include "platform/qt/QtPropPluginHost.h"
#include "platform/qt/QtRandom.h"
#include "platform/qt/QtScreen.h"
#include "platform/qt/QtSocket.h"
#include "platform/qt/QtSound.h"
#include "platform/qt/QtTimerHost.h"

namespace torvelle {

class QtPlatform {
public:
    QtPlatform();
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    Platform& platform() { return platform_; }

private:
    QtClock clock_;
    QtTimerHost timers_;
    QtEventLoop loop_;
    QtRandom random_;
    QtSocket socket_;
    QtMessageBoxes boxes_;
    QtProcess process_;
    QtScreen screen_;
    QtSound sound_;
    QtPictureStore pictures_;
    QtBrowser browser_;
    QtHttpDownload http_;
    QtPropPluginHost plugins_;
    QtHallLink hall_;
    Platform platform_;
};

} // namespace torvelle
