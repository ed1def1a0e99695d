#include "TableServer.h"

#include "FrameTrace.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace tableserver {

TableServer::TableServer(GameOptions options, Scheduler& scheduler, QObject* parent)
    : QObject(parent), game_(options, scheduler, [this](const Frame& f) { deliver(f); })
{
    connect(&server_, &QTcpServer::newConnection, this, &TableServer::onNewConnection);
    game_.onClientLeft = [this] {
        if (active_)
            active_->disconnectFromHost();
    };
}

TableServer::~TableServer()
{
    const auto sockets = buffers_.keys();
    for (QTcpSocket* socket : sockets) {
        socket->disconnect(this);
        delete socket;
    }
}

bool TableServer::listen(quint16 port, const QHostAddress& address)
{
    return server_.listen(address, port);
}

void TableServer::onNewConnection()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        buffers_.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { onDisconnected(socket); });
    }
}

void TableServer::onReadyRead(QTcpSocket* socket)
{
    // A frame can end other links (a login aborts the one it replaces) and so
    // remove their entries from buffers_: the bytes are taken out while the
    // frames are handled, and what is left goes back if the link still stands.
    const auto it = buffers_.find(socket);
    if (it == buffers_.end())
        return;
    const QByteArray bytes = std::exchange(*it, QByteArray()) + socket->readAll();
    qsizetype used = 0;
    for (; bytes.size() - used >= kFrameSize && buffers_.contains(socket); used += kFrameSize) {
        Frame f;
        std::memcpy(f.data(), bytes.constData() + used, kFrameSize);
        onFrame(socket, f);
    }
    if (const auto again = buffers_.find(socket); again != buffers_.end())
        *again = bytes.mid(used);
}

// A login on a new link under an account no seat holds, while a player
// sits at the table, is a watcher's.
bool TableServer::watcherLogin(QTcpSocket* socket, const Frame& f)
{
    const auto login = loginOf(f);
    if (!login || login->reconnect || socket == active_ || game_.phase() == Phase::NoClient)
        return false;
    for (int s = 0; s < 3; ++s)
        if (game_.seat(s).account == login->userName)
            return false;
    traceFrame("recv@" + login->userName.toStdString(), f);
    watchers_.add(socket, login->userName, game_);
    return true;
}

void TableServer::onFrame(QTcpSocket* socket, const Frame& f)
{
    if (watchers_.has(socket))
        return watchers_.onFrame(socket, f);
    if (watcherLogin(socket, f))
        return;
    traceFrame("recv", f);
    if (loginOf(f).has_value() && socket != active_) {
        if (active_)
            active_->abort();
        active_ = socket;
    }
    if (socket == active_)
        game_.onClientFrame(f);
}

void TableServer::onDisconnected(QTcpSocket* socket)
{
    buffers_.remove(socket);
    watchers_.remove(socket);
    if (socket == active_) {
        active_ = nullptr;
        game_.onClientDisconnected();
    }
    socket->deleteLater();
}

void TableServer::deliver(const Frame& f)
{
    traceFrame("send", f);
    if (active_ && active_->state() == QAbstractSocket::ConnectedState)
        active_->write(reinterpret_cast<const char*>(f.data()), kFrameSize);
    watchers_.announce(f);
}

void TableServer::traceFrame(const std::string& direction, const Frame& f) const
{
    if (!trace_)
        return;
    std::fprintf(stderr, "%s\n", describeFrame(direction.c_str(), f).c_str());
    std::fflush(stderr);
}

} // namespace tableserver
