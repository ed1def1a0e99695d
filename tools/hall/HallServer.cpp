/*
 * Serves the hall link on a local socket named from the title, in fixed 16-byte records of four
 * little-endian fields: message, wParam, a signed lParam and flags. Each connection's bytes are
 * cut into whole records, which are decoded, kept in received_ and logged, and a Sent record gets
 * an Answer back on its own socket. post and command go the other way and broadcast a Posted
 * record to every socket.
 */
#include "HallServer.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QtEndian>
#include <cstdio>

namespace torvelle::hall {

namespace {
constexpr int RecordSize = 16;
}

HallServer::HallServer(QString title, QObject* parent)
    : QObject(parent), title_(std::move(title)), server_(new QLocalServer(this))
{
    connect(server_, &QLocalServer::newConnection, this, &HallServer::onConnection);
}

HallServer::~HallServer() = default;

bool HallServer::listen()
{
    const QString name = hallSocketName(title_);
    // Removes a server of that name left behind by an earlier run, which would otherwise make
    // listen fail.
    QLocalServer::removeServer(name);
    const bool ok = server_->listen(name);
    write(ok ? QStringLiteral("hall \"%1\" listening on %2").arg(title_, name)
             : QStringLiteral("cannot listen on %1: %2").arg(name, server_->errorString()));
    return ok;
}

QByteArray HallServer::encode(const HallMessage& m)
{
    // Zero-filled first so that all 16 bytes are set before the fields go in at offsets 0, 4, 8
    // and 12.
    QByteArray out(RecordSize, '\0');
    qToLittleEndian<quint32>(m.message, out.data());
    qToLittleEndian<quint32>(m.wParam, out.data() + 4);
    qToLittleEndian<qint32>(m.lParam, out.data() + 8);
    qToLittleEndian<quint32>(m.flags, out.data() + 12);
    return out;
}

// b must point at 16 readable bytes; onReadyRead only calls this with a whole record.
HallMessage HallServer::decode(const char* b)
{
    HallMessage m;
    m.message = qFromLittleEndian<quint32>(b);
    m.wParam = qFromLittleEndian<quint32>(b + 4);
    m.lParam = qFromLittleEndian<qint32>(b + 8);
    m.flags = qFromLittleEndian<quint32>(b + 12);
    return m;
}

QString HallServer::describe(const HallMessage& m)
{
    QString what;
    // Only SysCommand with restore or minimise gets a label, and every flag other than Sent,
    // Answer included, prints as "posted".
    if (m.message == hallmsg::SysCommand && m.wParam == hallmsg::ScRestore)
        what = QStringLiteral(" restore");
    else if (m.message == hallmsg::SysCommand && m.wParam == hallmsg::ScMinimize)
        what = QStringLiteral(" minimise");
    return QStringLiteral("recv msg=0x%1 wParam=0x%2 lParam=%3 %4%5")
        .arg(m.message, 0, 16).arg(m.wParam, 0, 16).arg(m.lParam)
        .arg(m.flags == HallMessage::Sent ? "sent" : "posted", what);
}

void HallServer::post(uint32_t msg)
{
    const QByteArray record = encode({msg, 0, 0, HallMessage::Posted});
    for (QLocalSocket* s : sockets_)
        s->write(record);
    write(QStringLiteral("post msg=0x%1 to %2 client(s)").arg(msg, 0, 16).arg(sockets_.size()));
}

bool HallServer::command(const QString& line)
{
    const QStringList words = line.simplified().split(' ', Qt::SkipEmptyParts);
    if (words.size() != 2 || words[0] != QLatin1String("send"))
        return false;
    bool ok = false;
    // Base 0 reads "0x16" as 22 and "1125" as decimal. A third word, another verb or a non-number
    // returns false without posting.
    const uint32_t msg = words[1].toUInt(&ok, 0);
    if (!ok)
        return false;
    post(msg);
    return true;
}

void HallServer::onConnection()
{
    // One newConnection signal can cover several pending sockets, so all of them are taken.
    while (QLocalSocket* s = server_->nextPendingConnection()) {
        sockets_.push_back(s);
        connect(s, &QLocalSocket::readyRead, this, [this, s] { onReadyRead(s); });
        connect(s, &QLocalSocket::disconnected, this, [this, s] {
            sockets_.remove(s);
            // deleteLater rather than delete, because this runs inside the socket's own signal.
            s->deleteLater();
            write(QStringLiteral("client gone"));
        });
        write(QStringLiteral("client connected"));
    }
}

void HallServer::onReadyRead(QLocalSocket* s)
{
    // Only whole records are read. With 40 bytes waiting, two records are handled and 8 bytes stay
    // buffered for the next readyRead.
    while (s->bytesAvailable() >= RecordSize) {
        const QByteArray rec = s->read(RecordSize);
        handle(s, decode(rec.constData()));
    }
}

void HallServer::handle(QLocalSocket* s, const HallMessage& m)
{
    received_.append(m);
    write(describe(m));
    // Every Sent record is answered with lParam 1, whatever its message.
    if (m.flags == HallMessage::Sent)
        s->write(encode({m.message, 0, 1, HallMessage::Answer}));
}

void HallServer::write(const QString& line)
{
    if (log)
        log(line);
    std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
    // Flushed per line so the output appears at once when stdout is a pipe.
    std::fflush(stdout);
}

} // namespace torvelle::hall
