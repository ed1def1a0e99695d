#pragma once
// A client on the program's own socket against a scripted server listening on
// a loopback port: the test world's clock drives the tick, real socket events
// are processed between ticks.
#include "startup_fixture.h"

#include "qt/QtSocket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace torvelle::testing {

class LoopbackServerTest : public StartTest {
protected:
    QtSocket socket;
    Platform platform{w.platform().clock, w.platform().timers, w.platform().loop, w.platform().random,
                      socket, w.platform().boxes, w.platform().process, w.platform().screen,
                      w.platform().sound, w.platform().pictures, w.platform().browser,
                      w.platform().http, w.platform().plugins, w.platform().hall};
    Client client{platform};
    QTcpServer server;

    // A port the command line can carry (a 16-bit signed field), tried from
    // first upwards in steps; 0 when none was free.
    int listen(int first, int step)
    {
        for (int port = first; port < 32000; port += step)
            if (server.listen(QHostAddress::LocalHost, static_cast<quint16>(port)))
                return port;
        return 0;
    }
    // Ticks of 50 ms with the socket events (up to eventsMs each) in between,
    // until done() or limitMs of real time.
    bool tickUntil(const std::function<bool()>& done, int limitMs, int eventsMs)
    {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < limitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, eventsMs);
            w.advance(50);
        }
        return done();
    }
};

} // namespace torvelle::testing
