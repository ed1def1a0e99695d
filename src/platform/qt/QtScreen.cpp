/*
 * Reports the primary screen's pixel size, or 1024 x 768 when there is no screen to ask.
 */
#include "qt/QtScreen.h"

#include <QGuiApplication>
#include <QScreen>

namespace torvelle {

namespace {
QSize primarySize()
{
    // A plain QCoreApplication has no screens, so the primary screen is only asked of a GUI
    // application.
    QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                          ? QGuiApplication::primaryScreen()
                          : nullptr;
    return screen ? screen->size() : QSize(1024, 768);
}
} // namespace

int QtScreen::widthPx() const { return primarySize().width(); }
int QtScreen::heightPx() const { return primarySize().height(); }

} // namespace torvelle
