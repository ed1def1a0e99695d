/*
 * A loopback server that listens on a free port and gathers each connection's bytes until a blank
 * line ends the request head. It logs the request line, then answers by the mode. The Slow and
 * Trickle modes send through a timer owned by the socket.
 */
#include "support/HttpTestServer.h"

#include <QTcpSocket>
#include <QTimer>

namespace torvelle::testing {

OneShotServer::OneShotServer(QByteArray reply, Mode mode) : reply_(std::move(reply)), mode_(mode)
{
    // No port is given, so the system picks one; url() reads it back.
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        QTcpSocket* s = server_.nextPendingConnection();
        // Each connection has its own buffer, shared so it lives as long as the read handler that
        // captures it.
        auto request = std::make_shared<QByteArray>();
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, request] {
            *request += s->readAll();
            // A partial head waits for more data.
            if (!request->contains("\r\n\r\n"))
                return;
            requests_.append(request->left(request->indexOf("\r\n")));
            // Clearing lets a later request on the same connection be logged on its own.
            request->clear();
            answer(s);
        });
    });
}

void OneShotServer::answer(QTcpSocket* s)
{
    switch (mode_) {
    case Mode::Whole:
        s->write(reply_);
        s->disconnectFromHost();
        break;
    case Mode::CutShort:
        // For an odd size the half is rounded down.
        s->write(reply_.left(reply_.size() / 2));
        s->disconnectFromHost();
        break;
    case Mode::Closed:
        s->abort();
        break;
    case Mode::Silent:
        break;
    case Mode::Slow:
        sendInPieces(s, 0, 64);
        break;
    case Mode::Trickle:
        // Everything up to and including the blank line goes at once; the body then follows one
        // byte per tick.
        sendInPieces(s, reply_.indexOf("\r\n\r\n") + 4, 1);
        break;
    }
}

// The first `head` bytes at once, then the rest `piece` bytes every 20 ms.
void OneShotServer::sendInPieces(QTcpSocket* s, qsizetype head, qsizetype piece)
{
    s->write(reply_.left(head));
    // Parented to the socket, so the timer is deleted with it.
    auto* timer = new QTimer(s);
    auto sent = std::make_shared<qsizetype>(head);
    QObject::connect(timer, &QTimer::timeout, s, [this, s, timer, sent, piece] {
        s->write(reply_.mid(*sent, piece));
        *sent += piece;
        // mid() returns what is left when fewer than `piece` bytes remain, so the last piece may
        // be short.
        if (*sent >= reply_.size()) {
            timer->stop();
            s->disconnectFromHost();
        }
    });
    timer->start(20);
}

QByteArray OneShotServer::Reply(const QByteArray& body, const char* status)
{
    // For body "abc" this gives "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection:
    // close\r\n\r\nabc".
    return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

QString OneShotServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

QString OneShotServer::RefusedUrl()
{
    // A free port is found by binding and then closing at once, so nothing listens there
    // afterwards.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/x").arg(port);
}

} // namespace torvelle::testing
