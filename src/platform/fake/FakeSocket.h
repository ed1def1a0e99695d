#pragma once
// A socket the test drives: it records what the program does with it and
// raises the events the test asks for.
#include "platform/Socket.h"

#include <QList>
#include <utility>

namespace torvelle::fake {

class FakeSocket : public Socket {
public:
    int state() const override { return state_; }
    QString remoteHost() const override { return host_; }
    int remotePort() const override { return port_; }
    void connectTo(const QString& host, int port) override;
    void close() override;
    void sendData(const QByteArray& bytes) override { sent_.append(bytes); }
    QByteArray getData() override;

    void setState(int state) { state_ = state; }
    // The server accepts: Connected, then onConnect.
    void accept();
    // Bytes arrive: queued, then onDataArrival with the bytes waiting.
    void deliver(const QByteArray& bytes);
    // The server closes: Closing, then onClose.
    void peerClose();
    // A socket error: Error, then onError.
    void fail(int number, const QString& description = {});

    const QList<std::pair<QString, int>>& connects() const { return connects_; }
    const QList<QByteArray>& sent() const { return sent_; }
    QByteArray sentBytes() const;
    void clearSent() { sent_.clear(); }
    int closes() const { return closes_; }
    qsizetype waiting() const { return inbox_.size(); }

private:
    int state_ = Closed;
    QString host_;
    int port_ = 0;
    QByteArray inbox_;
    QList<std::pair<QString, int>> connects_;
    QList<QByteArray> sent_;
    int closes_ = 0;
};

} // namespace torvelle::fake
