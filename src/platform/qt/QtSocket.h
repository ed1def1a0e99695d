#pragma once
// The TCP client socket on QTcpSocket, with the states, events and error
// numbers of the classic socket control. A peer that closes the connection
// (gracefully or by reset) raises onClose and leaves the state Closing.
#include "platform/Socket.h"

#include <QAbstractSocket>
#include <QTcpSocket>

namespace torvelle {

class QtSocket : public Socket {
public:
    QtSocket();
    ~QtSocket() override;

    int state() const override { return state_; }
    QString remoteHost() const override { return host_; }
    int remotePort() const override { return port_; }
    void connectTo(const QString& host, int port) override;
    void close() override;
    void sendData(const QByteArray& bytes) override;
    QByteArray getData() override;

    // The control's error number for a socket error.
    static int errorNumber(QAbstractSocket::SocketError error);

private:
    void onStateChanged(QAbstractSocket::SocketState state);
    void onReadyRead();
    void onErrorOccurred(QAbstractSocket::SocketError error);
    void onDisconnected();

    QTcpSocket socket_;
    int state_ = Closed;
    QString host_;
    int port_ = 0;
    QByteArray inbox_;
};

} // namespace torvelle
