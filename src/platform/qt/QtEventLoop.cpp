#include "qt/QtEventLoop.h"

#include "widgets/Desktop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace torvelle {

void QtEventLoop::sleepMs(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

void QtEventLoop::paintWindows()
{
    if (widgets::Desktop* desktop = widgets::Desktop::current())
        desktop->paintNow();
}

void QtEventLoop::pumpEvents()
{
    // Runs what is waiting, then lets the loop wait for up to a millisecond,
    // so that a caller waiting in a loop does not spin the processor.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QEventLoop idle;
    QTimer::singleShot(1, &idle, &QEventLoop::quit);
    idle.exec();
}

} // namespace torvelle
