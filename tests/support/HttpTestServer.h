#pragma once
// A loopback HTTP server for the downloader's tests: every connection gets
// the same reply, sent whole, in slow pieces, a byte at a time, cut short,
// or never; or the
// connection is closed at once.
#include <QByteArray>
#include <QString>
#include <QTcpServer>

namespace torvelle::testing {

class OneShotServer {
public:
    enum class Mode {
        Whole,      // the reply, then the connection closed
        Slow,       // the reply in pieces of 64 bytes, 20 ms apart
        Trickle,    // the head, then the body a byte every 20 ms
        CutShort,   // the first half of the reply, then closed
        Silent,     // nothing, the connection kept open
        Closed,     // the connection closed without a reply
    };
    explicit OneShotServer(QByteArray reply, Mode mode = Mode::Whole);

    // A reply with its status line, Content-Length and the body.
    static QByteArray Reply(const QByteArray& body, const char* status = "200 OK");
    // The address of a path on this server.
    QString url(const QString& path = QStringLiteral("/e.gif")) const;
    // An address on which nothing listens: the connection is refused.
    static QString RefusedUrl();
    // Requests received so far, as their request lines ("GET /f HTTP/1.1").
    const QList<QByteArray>& requests() const { return requests_; }

private:
    void answer(class QTcpSocket* s);
    void sendInPieces(QTcpSocket* s, qsizetype head, qsizetype piece);

    QTcpServer server_;
    QByteArray reply_;
    Mode mode_;
    QList<QByteArray> requests_;
};

} // namespace torvelle::testing
