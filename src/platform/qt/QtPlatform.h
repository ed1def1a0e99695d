/*
 * Owns the Qt implementation of each facility and a Platform built from them, handed out by
 * platform(); copying is disabled because that Platform is tied to this object's members.
 */
#pragma once
// The program's platform: one Qt-backed implementation of every facility.
#include "platform/Platform.h"
#include "qt/QtBrowser.h"
#include "qt/QtClock.h"
#include "qt/QtEventLoop.h"
#include "qt/QtHallLink.h"
#include "qt/QtHttpDownload.h"
#include "qt/QtMessageBoxes.h"
#include "qt/QtPictureStore.h"
#include "qt/QtProcess.h"
#include "qt/QtPropPluginHost.h"
#include "qt/QtRandom.h"
#include "qt/QtScreen.h"
#include "qt/QtSocket.h"
#include "qt/QtSound.h"
#include "qt/QtTimerHost.h"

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
    // Declared last, so every facility it is built from is constructed before it; process_
    // likewise precedes plugins_, which is built from it.
    Platform platform_;
};

} // namespace torvelle
