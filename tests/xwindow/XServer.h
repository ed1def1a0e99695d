#pragma once
// The X server under the real-window tests: choosing Qt's X11 platform when
// one answers, and reading a window back from it over a connection of the
// test's own, which works from any thread, also while the program's thread
// is blocked.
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
