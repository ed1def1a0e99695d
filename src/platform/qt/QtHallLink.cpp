/*
 * Keeps one local-socket connection per hall title and exchanges 16-byte records over it. Incoming
 * records are buffered per connection, split into messages and queued; deliverQueued hands them to
 * onMessage in arrival order and writes the answer for sent ones. sendMessage blocks reading its
 * own connection until the matching answer or the timeout. While waiting_ is nonzero, the
 * readyRead handler and readAll return at once and closed connections are kept, so only the wait
 * consumes bytes; queued messages are delivered after it from a zero-delay timer.
 */
#include "qt/QtHallLink.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>

namespace torvelle {

namespace {
constexpr int RecordSize = 16;
constexpr int ConnectWaitMs = 500;
} // namespace

QtHallLink::QtHallLink()
    : monotonicMs([] { return QDeadlineTimer::current().deadline(); }),
      waitForBytes([](QLocalSocket& socket, int ms) { socket.waitForReadyRead(ms); })
{
}

QtHallLink::~QtHallLink()
{
    // Signals are cut before the sockets go away, so no readyRead reaches a half-destroyed link.
    for (auto& [title, conn] : connections_)
        conn.socket->disconnect();
}

QByteArray QtHallLink::encode(const HallMessage& message)
{
    QByteArray bytes(RecordSize, '\0');
    char* p = bytes.data();
    qToLittleEndian<quint32>(message.message, p);
    qToLittleEndian<quint32>(message.wParam, p + 4);
    qToLittleEndian<qint32>(message.lParam, p + 8);
    qToLittleEndian<quint32>(message.flags, p + 12);
    return bytes;
}

HallMessage QtHallLink::decode(const char* p)
{
    HallMessage m;
    m.message = qFromLittleEndian<quint32>(p);
    m.wParam = qFromLittleEndian<quint32>(p + 4);
    m.lParam = qFromLittleEndian<qint32>(p + 8);
    m.flags = qFromLittleEndian<quint32>(p + 12);
    return m;
}

QtHallLink::Connection* QtHallLink::connection(const QString& title, bool openIfNone)
{
    if (title.isEmpty())
        return nullptr;
    auto it = connections_.find(title);
    if (it != connections_.end()) {
        if (it->second.socket->state() == QLocalSocket::ConnectedState)
            return &it->second;
        if (waiting_ > 0)
            return nullptr;  // a wait still reads from it; drop it later
        it->second.socket->disconnect();
        // The socket goes to Qt's deferred deletion, since this can run from that socket's own
        // readyRead handler through onReadyRead.
        it->second.socket.release()->deleteLater();
        connections_.erase(it);
    }
    return openIfNone ? open(title) : nullptr;
}

QtHallLink::Connection* QtHallLink::open(const QString& title)
{
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(hallSocketName(title));
    // A hall that does not accept within 500 ms counts as absent; the unconnected socket is freed
    // on return and nothing is stored.
    if (!socket->waitForConnected(ConnectWaitMs))
        return nullptr;
    QObject::connect(socket.get(), &QLocalSocket::readyRead, &context_,
                     [this, title] { onReadyRead(title); });
    Connection& conn = connections_[title];
    conn.socket = std::move(socket);
    conn.buffer.clear();
    return &conn;
}

bool QtHallLink::findWindow(const QString& title)
{
    return connection(title, true) != nullptr;
}

void QtHallLink::attach(const QString& title)
{
    attached_ = title;
    connection(title, true);
}

void QtHallLink::detach()
{
    attached_.clear();
}

void QtHallLink::write(Connection& conn, const HallMessage& message)
{
    conn.socket->write(encode(message));
    conn.socket->flush();
}

void QtHallLink::postMessage(const QString& title, uint32_t msg, uint32_t wParam, int32_t lParam)
{
    if (Connection* conn = connection(title, true))
        write(*conn, HallMessage{msg, wParam, lParam, HallMessage::Posted});
}

int32_t QtHallLink::sendMessage(const QString& title, uint32_t msg, uint32_t wParam, int32_t lParam)
{
    Connection* conn = connection(title, true);
    if (!conn)
        return 0;
    write(*conn, HallMessage{msg, wParam, lParam, HallMessage::Sent});
    // Raising waiting_ first keeps onReadyRead, readAll and connection() from consuming or
    // dropping this socket while the loop below reads it.
    ++waiting_;
    const int64_t deadline = monotonicMs() + answerTimeoutMs_;
    bool answered = false;
    int32_t result = 0;
    for (;;) {
        conn->buffer += conn->socket->readAll();
        for (const HallMessage& m : takeRecords(*conn)) {
            // Only the first answer with this message number is taken; other answers are dropped,
            // and incoming posted or sent messages are queued for later.
            if (!answered && m.flags == HallMessage::Answer && m.message == msg) {
                answered = true;
                result = m.lParam;
            } else if (m.flags != HallMessage::Answer) {
                queued_.push_back(Arrived{title, m});
            }
        }
        const int64_t left = deadline - monotonicMs();
        // The loop ends on the answer, at the deadline or when the socket closes; the result stays
        // 0 unless an answer came.
        if (answered || left <= 0 || conn->socket->state() != QLocalSocket::ConnectedState)
            break;
        waitForBytes(*conn->socket, int(left));
    }
    --waiting_;
    // What arrived meanwhile, here or on another connection, is handled once
    // the caller is back in the event loop.
    QTimer::singleShot(0, &context_, [this] { readAll(); });
    return result;
}

std::deque<HallMessage> QtHallLink::takeRecords(Connection& conn)
{
    std::deque<HallMessage> records;
    qsizetype used = 0;
    // Only whole records are taken: 40 buffered bytes give two messages and leave 8 bytes for the
    // next read.
    while (conn.buffer.size() - used >= RecordSize) {
        records.push_back(decode(conn.buffer.constData() + used));
        used += RecordSize;
    }
    conn.buffer.remove(0, used);
    return records;
}

void QtHallLink::onReadyRead(const QString& title)
{
    if (waiting_ > 0)
        return;  // the waiting send reads; the rest is read when it ends
    if (Connection* conn = connection(title, false))
        queueArrived(title, *conn);
    deliverQueued();
}

void QtHallLink::readAll()
{
    if (waiting_ > 0)
        return;
    for (auto& [title, conn] : connections_)
        if (conn.socket->state() == QLocalSocket::ConnectedState)
            queueArrived(title, conn);
    deliverQueued();
}

void QtHallLink::queueArrived(const QString& title, Connection& conn)
{
    conn.buffer += conn.socket->readAll();
    for (const HallMessage& m : takeRecords(conn))
        if (m.flags != HallMessage::Answer)  // a late answer is dropped
            queued_.push_back(Arrived{title, m});
}

void QtHallLink::deliverQueued()
{
    while (!queued_.empty() && waiting_ == 0) {
        // Delivered one at a time in arrival order, across all connections.
        Arrived arrived = queued_.front();
        queued_.pop_front();
        deliver(arrived);
    }
}

void QtHallLink::deliver(const Arrived& arrived)
{
    const HallMessage& m = arrived.message;
    int32_t result = 0;
    if (arrived.title == attached_ && onMessage)
        result = onMessage(m.message, m.wParam, m.lParam);
    // Every sent message gets an answer, carrying the handler's result, or 0 when it came from
    // another title or there is no handler; posted ones get none.
    if (m.flags != HallMessage::Sent)
        return;
    if (Connection* conn = connection(arrived.title, false))
        write(*conn, HallMessage{m.message, 0, result, HallMessage::Answer});
}

} // namespace torvelle
