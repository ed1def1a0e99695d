#include "platform/qt/QtEventLoop.h"

#include <QCoreApplication>
#include <QThread>

namespace torvelle {

void QtEventLoop::sleepMs(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

void QtEventLoop::pumpEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace torvelle
