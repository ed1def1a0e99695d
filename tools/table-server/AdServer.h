#pragma once
// The one loopback web server of the table: the table page named in the
// login reply, its seat-change page (".gamead"), the two banner pages and
// their picture (AdPages.h), the four site pages, and the files of a served
// folder as /g/<name> (the goods pictures). Anything else is a 404 page. A test can make any path misbehave
// (a status, delays, a cut, false, huge or endless body). Every request is
// traced to standard error as "ad-server: GET <path> <status>".
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <memory>

class QTcpSocket;

namespace tableserver {

class AdServer : public QObject {
    Q_OBJECT
public:
    explicit AdServer(QObject* parent = nullptr);
    ~AdServer() override;

    // Port 0: a free port the system picks.
    bool listen(quint16 port);
    quint16 port() const { return server_.serverPort(); }
    // The table page's address, for the login reply (at most 100 bytes).
    QString tablePageUrl() const;
    // The base of the served folder's addresses ("http://127.0.0.1:P/g/").
    QString goodsBaseUrl() const;
    // The folder served as /g/<name>; empty: none.
    void setGoodsDir(const QString& dir) { goodsDir_ = dir; }

    // How a path misbehaves.
    struct Fault {
        enum class Body { AsServed, Cut, NotAPicture, Huge, Endless };
        int status = 0;            // 0: the path's own status
        int delayMs = 0;           // before the reply
        int pieceBytes = 0;        // >0: the body in pieces of this size ...
        int pieceDelayMs = 0;      // ... this far apart
        Body body = Body::AsServed;
    };
    void setFault(const QByteArray& path, const Fault& fault) { faults_[path] = fault; }

    // The status and page for a request path.
    struct Reply {
        int status = 404;
        QByteArray page;
        QByteArray type = "text/html; charset=utf-8";
        qint64 length = -1;        // the Content-Length told; -1: the page's size
        bool endless = false;      // the body never ends
    };
    static Reply replyFor(const QByteArray& path);
    // Serves the body at that path too.
    void serve(const QByteArray& path, QByteArray body) { files_.insert(path, std::move(body)); }
    QString urlOf(const QByteArray& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(port()) + QString::fromLatin1(path);
    }

private:
    struct Sending;
    Reply reply(const QByteArray& path) const;
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QByteArray& path, const Reply& r, const Fault& f);
    void sendPiece(QTcpSocket* socket);

    QTcpServer server_;
    QString goodsDir_;
    QHash<QByteArray, Fault> faults_;
    QHash<QTcpSocket*, QByteArray> requests_;
    QHash<QTcpSocket*, std::shared_ptr<Sending>> sendings_;
    QHash<QByteArray, QByteArray> files_;
};

} // namespace tableserver
