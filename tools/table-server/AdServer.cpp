#include "AdServer.h"

#include <QTcpSocket>
#include <cstdio>

namespace tableserver {

namespace {

constexpr qsizetype MaxRequest = 8192;
const QByteArray TablePage = "/ad/table";

QByteArray page(const QString& title, const QString& text)
{
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>%2</body></html>")
        .arg(title, text)
        .toUtf8();
}

QByteArray reasonOf(int status) { return status == 200 ? "OK" : status == 400 ? "Bad Request" : "Not Found"; }

} // namespace

AdServer::AdServer(QObject* parent) : QObject(parent)
{
    connect(&server_, &QTcpServer::newConnection, this, &AdServer::onNewConnection);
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
    if (path == TablePage)
        return {200, page(QStringLiteral("广告"), QStringLiteral("牌桌广告"))};
    if (path == TablePage + ".gamead")
        return {200, page(QStringLiteral("换座"), QStringLiteral("随机换座中"))};
    if (path == "/ad/pellanmj.php")
        return {200, page(QStringLiteral("横幅"), QStringLiteral("大屏横幅"))};
    if (path == "/ad/adormel.php?cat=kktorv")
        return {200, page(QStringLiteral("横幅"), QStringLiteral("小屏横幅"))};
    return {404, page(QStringLiteral("404"), QStringLiteral("没有这个页面"))};
}

void AdServer::onNewConnection()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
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
    if (!headDone && request.size() < MaxRequest)
        return;
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    const bool get = headDone && line.size() == 3 && line[0] == "GET";
    const Reply reply = !get                      ? Reply{400, page(QStringLiteral("400"), {})}
                        : files_.contains(line[1]) ? Reply{200, files_.value(line[1])}
                                                   : replyFor(line[1]);
    std::fprintf(stderr, "ad-server: GET %s %d\n", get ? line[1].constData() : "?", reply.status);
    socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonOf(reply.status)
                  + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                  + QByteArray::number(reply.page.size()) + "\r\nConnection: close\r\n\r\n" + reply.page);
    socket->disconnectFromHost();
    requests_.remove(socket);
}

} // namespace tableserver
