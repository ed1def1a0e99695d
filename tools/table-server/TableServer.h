#pragma once
// The table on a loopback TCP port: cuts the byte stream into 272-byte
// frames, hands them to the table and writes the table's frames back.
#include "TableGame.h"
#include "Watchers.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace tableserver {

class TableServer : public QObject {
    Q_OBJECT
public:
    TableServer(GameOptions options, Scheduler& scheduler, QObject* parent = nullptr);
    ~TableServer() override;

    bool listen(quint16 port, const QHostAddress& address = QHostAddress::LocalHost);
    quint16 port() const { return server_.serverPort(); }
    void setTrace(bool on) { trace_ = on; }
    TableGame& game() { return game_; }
    const Watchers& watchers() const { return watchers_; }

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void onFrame(QTcpSocket* socket, const Frame& f);
    void onDisconnected(QTcpSocket* socket);
    void deliver(const Frame& f);
    void traceFrame(const std::string& direction, const Frame& f) const;
    bool watcherLogin(QTcpSocket* socket, const Frame& f);

    QTcpServer server_;
    TableGame game_;
    QPointer<QTcpSocket> active_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    Watchers watchers_{[this](const std::string& direction, const Frame& f) { traceFrame(direction, f); }};
    bool trace_ = false;
};

} // namespace tableserver
