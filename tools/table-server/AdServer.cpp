/*
 * Runs a loopback HTTP server that answers one GET per connection and then closes it. onReadyRead
 * buffers each socket's bytes until the request head is complete. It then picks the reply through
 * reply (served files first, then the goods folder, then replyFor) and bends it with the path's
 * Fault. answer writes the head and sendPiece streams the body, either whole or in timed pieces.
 * Per-socket request text and bodies in flight live in requests_ and sendings_ and are dropped on
 * disconnect.
 */
#include "AdServer.h"

#include "AdPages.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace tableserver {

namespace {

// A head that is still unfinished at this size is answered with 400.
constexpr qsizetype MaxRequest = 8192;
const QByteArray TablePage = "/ad/table";

QByteArray page(const QString& title, const QString& text)
{
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>%2</body></html>")
        .arg(title, text)
        .toUtf8();
}

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

constexpr qint64 HugeBody = 4 * 1024 * 1024;
constexpr qint64 EndlessCap = 256 * 1024 * 1024;   // a guard: "endless" ends here
constexpr int EndlessChunk = 64 * 1024;

// A served file's name: one plain file name, nothing that climbs out.
bool plainName(const QByteArray& name)
{
    // Rejects path separators and a leading dot, which also covers "." and "..".
    return !name.isEmpty() && !name.contains('/') && !name.contains('\\') && !name.startsWith('.');
}

QByteArray typeOf(const QByteArray& name)
{
    return name.endsWith(".gif") ? "image/gif" : name.endsWith(".png") ? "image/png" : "application/octet-stream";
}

} // namespace

// The body of one reply as it goes out, piece by piece.
struct AdServer::Sending {
    QByteArray body;
    qint64 sent = 0;
    // 0 sends the rest whole and refills each time the write buffer drains; above 0, one piece
    // goes out per pieceDelayMs tick.
    int pieceBytes = 0;
    int pieceDelayMs = 0;
    bool endless = false;
};

namespace {

} // namespace

AdServer::AdServer(QObject* parent) : QObject(parent)
{
    connect(&server_, &QTcpServer::newConnection, this, &AdServer::onNewConnection);
}

// The connections still open go with the server: their signals must not
// reach this object's members, which are gone by then.
AdServer::~AdServer()
{
    for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>())
        socket->disconnect(this);
}

bool AdServer::listen(quint16 port)
{
    return server_.listen(QHostAddress::LocalHost, port);
}

QString AdServer::tablePageUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port()) + QString::fromLatin1(TablePage);
}

AdServer::Reply AdServer::replyFor(const QByteArray& path)
{
    // Advertisement paths match together with their query; the site pages below ignore the query.
    if (const AdPage ad = adPageFor(path); !ad.body.isEmpty())
        return {200, ad.body, ad.type};
    const qsizetype query = path.indexOf('?');
    const QByteArray bare = query < 0 ? path : path.left(query);
    if (bare == "/chongzhi/member.php")
        return {200, page(QStringLiteral("会员"), QStringLiteral("开通VIP会员"))};
    if (bare == "/duihuan")
        return {200, page(QStringLiteral("兑换"), QStringLiteral("翡翠与道具兑换"))};
    if (bare == "/netpay/netpaylog.php")
        return {200, page(QStringLiteral("充值"), QStringLiteral("网银充值"))};
    if (bare == "/onlinepay")
        return {200, page(QStringLiteral("充值"), QStringLiteral("在线充值"))};
    return {404, page(QStringLiteral("404"), QStringLiteral("没有这个页面"))};
}

QString AdServer::goodsBaseUrl() const { return QStringLiteral("http://127.0.0.1:%1/g/").arg(port()); }

AdServer::Reply AdServer::reply(const QByteArray& path) const
{
    // Bodies given to serve win over everything else and keep the default HTML type.
    if (files_.contains(path))
        return {200, files_.value(path)};
    if (!path.startsWith("/g/") || goodsDir_.isEmpty())
        return replyFor(path);
    const QByteArray name = path.mid(3);
    QFile file(QDir(goodsDir_).filePath(QString::fromUtf8(name)));
    // plainName is checked first, so open is never tried on a name that climbs out of the folder;
    // a missing file falls back to the ordinary pages.
    if (!plainName(name) || !file.open(QIODevice::ReadOnly))
        return replyFor(path);
    return {200, file.readAll(), typeOf(name)};
}

namespace {

AdServer::Reply misbehave(AdServer::Reply r, const AdServer::Fault& f)
{
    using Body = AdServer::Fault::Body;
    if (f.status != 0)
        r.status = f.status;
    switch (f.body) {
    case Body::AsServed: break;
    // Content-Length claims five times the larger of the page size and 1000 bytes. A 300-byte page
    // is announced as 5000, and the close cuts it short.
    case Body::Cut: r.length = std::max<qint64>(r.page.size(), 1000) * 5; break;
    // Replaces the body but keeps the type, so a picture path announces a picture and sends HTML.
    case Body::NotAPicture: r.page = "<html><body>not a picture</body></html>"; break;
    case Body::Huge: r.page = QByteArray(HugeBody, 'x'); break;
    case Body::Endless: r.endless = true; break;
    }
    return r;
}

} // namespace

void AdServer::onNewConnection()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Drops a half-read request; deleteLater keeps the socket from being deleted inside
            // its own signal.
            requests_.remove(socket);
            socket->deleteLater();
        });
    }
}

// Answers once the request's head is in; the connection closes after it.
void AdServer::onReadyRead(QTcpSocket* socket)
{
    QByteArray& request = requests_[socket];
    request += socket->readAll();
    const bool headDone = request.contains("\r\n\r\n");
    // Waits for more data until the blank line after the head arrives or 8192 bytes pile up.
    if (!headDone && request.size() < MaxRequest)
        return;
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    const bool get = headDone && line.size() == 3 && line[0] == "GET";
    requests_.remove(socket);
    // Only one request is served per connection, and any later bytes are ignored.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    if (!get) {
        // An overlong head, a malformed request line or any other method is traced with the path
        // "?".
        answer(socket, "?", Reply{400, page(QStringLiteral("400"), {})}, {});
        return;
    }
    // Faults are looked up by the exact request target; an unknown path gets a default Fault,
    // which changes nothing.
    const Fault fault = faults_.value(line[1]);
    const Reply r = misbehave(reply(line[1]), fault);
    if (fault.delayMs <= 0) {
        answer(socket, line[1], r, fault);
        return;
    }
    // The socket may close and be deleted during the delay; the QPointer then turns null and the
    // reply is dropped.
    QPointer<QTcpSocket> alive(socket);
    const QByteArray path = line[1];
    QTimer::singleShot(fault.delayMs, this, [this, alive, path, r, fault] {
        if (alive)
            answer(alive, path, r, fault);
    });
}

// The head, then the body whole or in pieces; the connection closes after it.
void AdServer::answer(QTcpSocket* socket, const QByteArray& path, const Reply& r, const Fault& f)
{
    std::fprintf(stderr, "ad-server: GET %s %d\n", path.constData(), r.status);
    // Endless bodies announce EndlessCap; otherwise the length set by Cut is used, or else the
    // page's size.
    const qint64 length = r.endless ? EndlessCap : r.length >= 0 ? r.length : r.page.size();
    socket->write("HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reasonOf(r.status) + "\r\nContent-Type: "
                  + r.type + "\r\nContent-Length: " + QByteArray::number(length)
                  + "\r\nConnection: close\r\n\r\n");
    auto sending = std::make_shared<Sending>(Sending{r.page, 0, f.pieceBytes, f.pieceDelayMs, r.endless});
    sendings_[socket] = sending;
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { sendings_.remove(socket); });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
        // Only whole-body sending refills from here, once the write buffer is empty; pieced
        // sending runs on its timer.
        if (sendings_.value(socket) && !sendings_.value(socket)->pieceBytes && socket->bytesToWrite() == 0)
            sendPiece(socket);
    });
    sendPiece(socket);
}

void AdServer::sendPiece(QTcpSocket* socket)
{
    const std::shared_ptr<Sending> s = sendings_.value(socket);
    if (!s || socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (s->endless) {
        if (s->sent >= EndlessCap)
            return socket->disconnectFromHost();
        const QByteArray chunk(EndlessChunk, 'z');
        s->sent += socket->write(chunk);
    } else {
        // Example: 1000 bytes in pieces of 300 go out as 300, 300, 300 and 100; an empty body
        // closes at once.
        const qint64 n = s->pieceBytes > 0 ? s->pieceBytes : s->body.size() - s->sent;
        s->sent += socket->write(s->body.mid(s->sent, n));
        if (s->sent >= s->body.size()) {
            sendings_.remove(socket);
            return socket->disconnectFromHost();
        }
    }
    if (s->pieceBytes > 0) {
        QPointer<QTcpSocket> alive(socket);
        QTimer::singleShot(s->pieceDelayMs, this, [this, alive] {
            if (alive)
                sendPiece(alive);
        });
    }
}

} // namespace tableserver
