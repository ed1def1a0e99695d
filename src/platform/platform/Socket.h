#pragma once
// The TCP client socket, with the states and events of the classic socket
// control. One socket serves the game server connection (directly or through
// the SOCKS5 proxy).
#include <QByteArray>
#include <QString>
#include <functional>

namespace torvelle {

class Socket {
public:
    enum State {
        Closed = 0, Open = 1, Listening = 2, ConnectionPending = 3,
        ResolvingHost = 4, HostResolved = 5, Connecting = 6, Connected = 7,
        Closing = 8, Error = 9,
    };
    // Error numbers of the socket control that the program tells apart.
    enum ErrorNumber {
        ConnectionAborted = 10053, ConnectionReset = 10054, ShutdownSend = 10058,
        TimedOut = 10060, ConnectionRefused = 10061,
    };

    virtual ~Socket() = default;
    virtual int state() const = 0;
    virtual QString remoteHost() const = 0;
    virtual int remotePort() const = 0;
    // Starts connecting; state goes to Connecting, then Connected or Error.
    virtual void connectTo(const QString& host, int port) = 0;
    virtual void close() = 0;
    virtual void sendData(const QByteArray& bytes) = 0;
    // Takes every byte that has arrived and not been taken yet.
    virtual QByteArray getData() = 0;

    // Events, raised on the event loop.
    std::function<void()> onConnect;
    std::function<void(int bytesTotal)> onDataArrival;
    std::function<void()> onClose;
    std::function<void(int number, const QString& description)> onError;
};

} // namespace torvelle
