/*
 * These tests drive QtSocket against a loopback QTcpServer: connecting, exchanging bytes, seeing
 * the peer close, and a refused port.
 */
#include "qt/QtSocket.h"

#include "support/TestPrinters.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace torvelle;

TEST(QtSocket, ConnectsExchangesBytesAndSeesThePeerClose)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QtSocket socket;
    QStringList events;
    QByteArray received;
    socket.onConnect = [&] { events << "connect"; };
    // Data is drained on each arrival, so `received` gathers everything in order.
    socket.onDataArrival = [&](int) { received += socket.getData(); };
    socket.onClose = [&] { events << "close"; };
    socket.onError = [&](int n, const QString&) { events << "error " + QString::number(n); };

    socket.connectTo("127.0.0.1", server.serverPort());
    EXPECT_EQ(socket.state(), Socket::Connecting);
    QTRY_COMPARE_WITH_TIMEOUT(socket.state(), int(Socket::Connected), 20000);
    EXPECT_EQ(events, QStringList{"connect"});
    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 20000);
    QTcpSocket* peer = server.nextPendingConnection();

    socket.sendData(QByteArray(272, '\x12'));
    QTRY_COMPARE_WITH_TIMEOUT(peer->bytesAvailable(), qint64(272), 20000);
    peer->write("hello");
    QTRY_COMPARE_WITH_TIMEOUT(received, QByteArray("hello"), 20000);

    // Bytes written just before the peer disconnects still arrive before the close event. After
    // that the state stays Closing until close() is called.
    peer->write("bye");
    peer->flush();
    peer->disconnectFromHost();
    QTRY_COMPARE_WITH_TIMEOUT(events, QStringList({"connect", "close"}), 20000);
    EXPECT_EQ(received, QByteArray("hellobye"));
    EXPECT_EQ(socket.state(), Socket::Closing);
    socket.close();
    EXPECT_EQ(socket.state(), Socket::Closed);
}

TEST(QtSocket, RefusedConnectionRaisesError10061)
{
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    quint16 port = probe.serverPort();
    // Closing the probe frees a port that nothing is listening on, so the connection is refused.
    // The error is ConnectionRefused and the state ends as Error.
    probe.close();

    QtSocket socket;
    QList<int> errors;
    socket.onError = [&](int n, const QString&) { errors << n; };
    socket.connectTo("127.0.0.1", port);
    QTRY_COMPARE_WITH_TIMEOUT(errors, QList<int>{Socket::ConnectionRefused}, 20000);
    EXPECT_EQ(socket.state(), Socket::Error);
}
