/*
 * Adapts QTcpSocket to the socket control's states: Qt signals are routed into handlers that
 * update state_, buffer incoming bytes in inbox_ and raise the onConnect, onDataArrival, onError
 * and onClose callbacks. state_ also filters the signals: once close() sets Closed, later data and
 * errors are dropped, and Closed or Error stops the tracking of Qt's lookup and connecting states.
 * getData hands the buffered bytes over and leaves the buffer empty.
 */
#include "qt/QtSocket.h"

namespace torvelle {

QtSocket::QtSocket()
{
    QObject::connect(&socket_, &QAbstractSocket::stateChanged, &socket_,
                     [this](QAbstractSocket::SocketState s) { onStateChanged(s); });
    QObject::connect(&socket_, &QAbstractSocket::connected, &socket_, [this] {
        state_ = Connected;
        if (onConnect)
            onConnect();
    });
    QObject::connect(&socket_, &QIODevice::readyRead, &socket_, [this] { onReadyRead(); });
    QObject::connect(&socket_, &QAbstractSocket::errorOccurred, &socket_,
                     [this](QAbstractSocket::SocketError e) { onErrorOccurred(e); });
    QObject::connect(&socket_, &QAbstractSocket::disconnected, &socket_,
                     [this] { onDisconnected(); });
}

QtSocket::~QtSocket()
{
    // Signals are cut before the abort, so the abort's state change and disconnect do not call
    // back into the object being destroyed.
    socket_.disconnect();
    socket_.abort();
}

int QtSocket::errorNumber(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return ConnectionRefused;
    case QAbstractSocket::SocketTimeoutError: return TimedOut;
    case QAbstractSocket::NetworkError: return ConnectionReset;
    case QAbstractSocket::HostNotFoundError: return 11001;
    default: return ConnectionAborted;
    }
}

void QtSocket::connectTo(const QString& host, int port)
{
    host_ = host;
    port_ = port;
    // An earlier connection is dropped first, and its unread bytes are cleared so they are not
    // taken as the new connection's data.
    if (socket_.state() != QAbstractSocket::UnconnectedState)
        socket_.abort();
    inbox_.clear();
    state_ = Connecting;
    socket_.connectToHost(host, quint16(port));
}

void QtSocket::close()
{
    state_ = Closed;  // set first: the disconnect that follows is ours
    socket_.abort();
    inbox_.clear();
}

void QtSocket::sendData(const QByteArray& bytes)
{
    // Bytes given while the state is not Connected are dropped without notice.
    if (state_ != Connected)
        return;
    socket_.write(bytes);
    socket_.flush();
}

QByteArray QtSocket::getData()
{
    QByteArray out;
    // The swap leaves inbox_ empty for the next arrival.
    out.swap(inbox_);
    return out;
}

void QtSocket::onStateChanged(QAbstractSocket::SocketState s)
{
    if (state_ == Closed || state_ == Error)
        return;
    if (s == QAbstractSocket::HostLookupState)
        state_ = ResolvingHost;
    else if (s == QAbstractSocket::ConnectingState)
        state_ = Connecting;
}

void QtSocket::onReadyRead()
{
    QByteArray bytes = socket_.readAll();
    if (bytes.isEmpty() || state_ == Closed)
        return;
    inbox_ += bytes;
    if (onDataArrival)
        onDataArrival(int(inbox_.size()));
}

void QtSocket::onErrorOccurred(QAbstractSocket::SocketError error)
{
    if (state_ == Closed)
        return;
    // A peer that goes away from an open connection is a close, not an error.
    if (error == QAbstractSocket::RemoteHostClosedError && state_ == Connected)
        return;
    state_ = Error;
    if (onError)
        onError(errorNumber(error), socket_.errorString());
}

void QtSocket::onDisconnected()
{
    // Only an open connection reports a close; a disconnect after close() or after an error stays
    // silent.
    if (state_ != Connected)
        return;
    // Reads any bytes still waiting, so they reach onDataArrival before onClose is raised.
    onReadyRead();
    state_ = Closing;
    if (onClose)
        onClose();
}

} // namespace torvelle
