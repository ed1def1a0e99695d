#pragma once
// The advertisement pages of the table on a loopback HTTP port: the table
// page named in the login reply, its seat-change page (".gamead"), and the
// two banner pages; anything else is a 404 page. Every request is traced
// to standard error as "ad-server: GET <path> <status>".
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

namespace tableserver {

class AdServer : public QObject {
    Q_OBJECT
public:
    explicit AdServer(QObject* parent = nullptr);

    bool listen(quint16 port);
    quint16 port() const { return server_.serverPort(); }
    // The table page's address, for the login reply (at most 100 bytes).
    QString tablePageUrl() const;

    // The status and page for a request path.
    struct Reply {
        int status = 404;
        QByteArray page;
    };
    static Reply replyFor(const QByteArray& path);
    // Serves the body at that path too.
    void serve(const QByteArray& path, QByteArray body) { files_.insert(path, std::move(body)); }
    QString urlOf(const QByteArray& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(port()) + QString::fromLatin1(path);
    }

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> requests_;
    QHash<QByteArray, QByteArray> files_;
};

} // namespace tableserver
