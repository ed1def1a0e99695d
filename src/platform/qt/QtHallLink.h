#pragma once
// The hall link over local sockets. Every message, both ways, is 16 bytes:
// message, wParam, lParam, flags as little-endian 32-bit fields. A sent
// message (flags 1) is answered with the same message number, the result in
// lParam and flags 2. Connections are opened on demand and kept per title.
// Only messages that arrive on the attached hall's connection reach
// onMessage; others are dropped (a sent one is answered 0).
#include "platform/HallLink.h"

#include <QByteArray>
#include <QObject>
#include <deque>
#include <functional>
#include <map>
#include <memory>

class QLocalSocket;

namespace torvelle {

class QtHallLink : public HallLink {
public:
    QtHallLink();
    ~QtHallLink() override;

    bool findWindow(const QString& title) override;
    void attach(const QString& title) override;
    void detach() override;
    void postMessage(const QString& title, uint32_t msg, uint32_t wParam, int32_t lParam) override;
    int32_t sendMessage(const QString& title, uint32_t msg, uint32_t wParam, int32_t lParam) override;

    // How long sendMessage waits for the answer (2000 ms unless set).
    void setAnswerTimeoutMs(int ms) { answerTimeoutMs_ = ms; }
    // The time that answer timeout is measured in (a clock that never
    // jumps, in ms) and the wait of at most ms for more bytes of the
    // answer: the system's unless a test gives its own.
    std::function<int64_t()> monotonicMs;
    std::function<void(QLocalSocket& socket, int ms)> waitForBytes;

    static QByteArray encode(const HallMessage& message);
    static HallMessage decode(const char* sixteenBytes);

private:
    struct Connection {
        std::unique_ptr<QLocalSocket> socket;
        QByteArray buffer;
    };
    struct Arrived {
        QString title;
        HallMessage message;
    };

    Connection* connection(const QString& title, bool open);
    Connection* open(const QString& title);
    void write(Connection& conn, const HallMessage& message);
    void onReadyRead(const QString& title);
    void readAll();
    void queueArrived(const QString& title, Connection& conn);
    std::deque<HallMessage> takeRecords(Connection& conn);
    void deliver(const Arrived& arrived);
    void deliverQueued();

    std::map<QString, Connection> connections_;
    QString attached_;
    std::deque<Arrived> queued_;
    int waiting_ = 0;
    int answerTimeoutMs_ = 2000;
    QObject context_;
};

} // namespace torvelle
