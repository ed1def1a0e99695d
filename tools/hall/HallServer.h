#pragma once
// The hall's end of the hall link: a local server under the hall title that
// logs every message a client sends, answers sent messages (restore and
// minimise with 1) and posts the hall's own messages to every client.
#include "platform/HallLink.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <functional>
#include <list>

class QLocalServer;
class QLocalSocket;

namespace torvelle::hall {

class HallServer : public QObject {
    Q_OBJECT
public:
    explicit HallServer(QString title, QObject* parent = nullptr);
    ~HallServer() override;

    // Opens the local server; false when the name cannot be taken.
    bool listen();
    // Posts msg (wParam 0, lParam 0) to every connected client.
    void post(uint32_t msg);
    // One command line of the console: "send 0x16", "send 1125", ...
    // Returns false for a line it does not understand.
    bool command(const QString& line);

    int clients() const { return int(sockets_.size()); }
    const QList<HallMessage>& received() const { return received_; }
    // Every log line, also written to standard output.
    std::function<void(const QString&)> log;

    static QByteArray encode(const HallMessage& m);
    static HallMessage decode(const char* sixteen);
    static QString describe(const HallMessage& m);

private:
    void onConnection();
    void onReadyRead(QLocalSocket* socket);
    void handle(QLocalSocket* socket, const HallMessage& m);
    void write(const QString& line);

    QString title_;
    QLocalServer* server_;
    std::list<QLocalSocket*> sockets_;
    QList<HallMessage> received_;
};

} // namespace torvelle::hall
