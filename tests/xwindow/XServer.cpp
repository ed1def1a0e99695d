/*
 * Probes and reads the X server named by DISPLAY over short-lived xcb connections of its own,
 * opened and closed within each call and separate from Qt's connection. chooseX11Platform decides
 * the Qt platform before the application exists, and whyNoRealWindow turns that result into a
 * reason to skip or fail. grabXWindow, windowManagement and inputFocus each send requests and wait
 * for their replies on a fresh Connection. Every reply is held in a Reply so that it is freed on
 * any return path.
 */
#include "xwindow/XServer.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace torvelle::test {

namespace {

struct Connection {
    // Null arguments make xcb use DISPLAY and its default screen; a failed connect still yields an
    // object, so callers must check ok().
    Connection() : c(xcb_connect(nullptr, nullptr)) {}
    ~Connection() { xcb_disconnect(c); }
    bool ok() const { return xcb_connection_has_error(c) == 0; }
    xcb_connection_t* c;
};

// xcb allocates replies with malloc and leaves freeing them to the caller, so std::free is the
// deleter.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

} // namespace

QString chooseX11Platform()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("DISPLAY is not set");
    // The temporary connection is only a probe and is closed at the end of this statement.
    if (!Connection().ok())
        return QStringLiteral("no X server answers on DISPLAY=%1").arg(QString::fromLocal8Bit(display));
    // Qt reads this variable when the application is built, so it only takes effect before that.
    qputenv("QT_QPA_PLATFORM", "xcb");
    return {};
}

QString whyNoRealWindow(const QString& chosen)
{
    if (!chosen.isEmpty())
        return QStringLiteral("needs a real X server (%1); the test command (scripts/test.sh) starts Xvfb for it")
            .arg(chosen);
    // Covers the case where the probe succeeded but the running application ended up on another
    // platform anyway.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QStringLiteral("needs a real X server (Qt is not on X11)");
    return {};
}

bool xServerStarted()
{
    // Any non-empty value counts as started.
    return !qEnvironmentVariableIsEmpty("TORVELLE_X_SERVER_STARTED");
}

QImage grabXWindow(quint32 window, QString* error)
{
    Connection x;
    if (!x.ok()) {
        *error = QStringLiteral("cannot connect to the X server");
        return {};
    }
    // A null error pointer discards the X error, so a null reply is the only sign that the window
    // id is bad.
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(x.c, xcb_get_geometry(x.c, window), nullptr), &std::free);
    if (!geometry) {
        *error = QStringLiteral("no window %1").arg(window);
        return {};
    }
    const int w = geometry->width, h = geometry->height;
    // The request covers the whole window from 0,0, with all planes selected by ~0u.
    Reply<xcb_get_image_reply_t> image(
        xcb_get_image_reply(x.c, xcb_get_image(x.c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                               uint16_t(w), uint16_t(h), ~0u),
                            nullptr),
        &std::free);
    if (!image) {
        *error = QStringLiteral("the window cannot be read (not mapped?)");
        return {};
    }
    const int bytes = xcb_get_image_data_length(image.get());
    // Only 24-bit depth with four bytes per pixel is accepted; for example, a 2 x 3 window must
    // return exactly 24 bytes.
    if (image->depth != 24 || bytes != w * h * 4) {
        *error = QStringLiteral("unexpected pixel format: depth %1, %2 bytes for %3 x %4")
                     .arg(image->depth).arg(bytes).arg(w).arg(h);
        return {};
    }
    // 0x00RRGGBB words; Qt's 32-bit RGB wants the unused byte at 0xFF.
    QImage out = QImage(xcb_get_image_data(image.get()), w, h, w * 4, QImage::Format_RGB32).copy();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<quint32*>(out.scanLine(y));
        for (int i = 0; i < w; ++i)
            line[i] |= 0xFF000000u;
    }
    return out;
}

WindowManagement windowManagement(quint32 window)
{
    WindowManagement out;
    Connection x;
    if (!x.ok())
        return out;
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(x.c, xcb_get_window_attributes(x.c, window), nullptr), &std::free);
    if (attributes)
        out.overrideRedirect = attributes->override_redirect;
    Reply<xcb_get_property_reply_t> hints(
        xcb_get_property_reply(x.c, xcb_get_property(x.c, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9),
                               nullptr),
        &std::free);
    constexpr uint32_t InputHint = 1;   // flags bit: the input field is set
    // At least 8 bytes are needed so that both the flags word and the input word exist.
    if (hints && xcb_get_property_value_length(hints.get()) >= 8) {
        const auto* fields = static_cast<const uint32_t*>(xcb_get_property_value(hints.get()));
        // When the flag is clear, takesInput keeps its default of true.
        if (fields[0] & InputHint)
            out.takesInput = fields[1] != 0;
    }
    return out;
}

quint32 inputFocus()
{
    Connection x;
    if (!x.ok())
        return 0;
    Reply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(x.c, xcb_get_input_focus(x.c), nullptr),
                                             &std::free);
    // A failed request also reads as 0.
    return focus ? focus->focus : 0;
}

} // namespace torvelle::test
