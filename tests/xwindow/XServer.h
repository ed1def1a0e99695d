#pragma once
// The X server under the real-window tests: choosing Qt's X11 platform when
// one answers, and reading a window back from it over a connection of the
// test's own, which works from any thread, also while the program's thread
// is blocked.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace torvelle::test {

// Sets QT_QPA_PLATFORM to xcb when the X server named by DISPLAY accepts a
// connection; else leaves the platform alone and returns why not. Call
// before the application is made.
QString chooseX11Platform();

// Why the real-window tests cannot run, given what chooseX11Platform
// returned; empty when Qt runs on an X server.
QString whyNoRealWindow(const QString& chosen);

// True when the test command started an X server for these tests
// (TORVELLE_X_SERVER_STARTED is set): then one that cannot reach it fails
// instead of skipping.
bool xServerStarted();

// The way out of a real-window test that cannot run, given what
// chooseX11Platform returned: a skip with the reason, or a failure with it
// when the test command started an X server. Use in a test body or SetUp.
#define TORVELLE_NEED_REAL_WINDOW(chosen)                                                               \
    if (const QString why_ = ::torvelle::test::whyNoRealWindow(chosen); why_.isEmpty()) {               \
    } else if (::torvelle::test::xServerStarted())                                                      \
        GTEST_FAIL() << "the test command started an X server, but this test " << why_.toStdString(); \
    else                                                                                                \
        GTEST_SKIP() << why_.toStdString()

// The pixels of a mapped window as the X server holds them (32-bit true
// colour); a null image and the reason in error when it cannot.
QImage grabXWindow(quint32 window, QString* error);

// How a window stands towards a window manager: left alone by it (override
// redirect: never managed, never in a taskbar) and whether its hints let
// it be given the keyboard.
struct WindowManagement {
    bool overrideRedirect = false;
    bool takesInput = true;   // WM_HINTS input, true when the hint is not set
};
WindowManagement windowManagement(quint32 window);

// The window that holds the keyboard on the X server (0 for none).
quint32 inputFocus();

} // namespace torvelle::test
