#pragma once
// HTTP GET through the network access manager.
#include "platform/HttpDownload.h"

#include <QNetworkAccessManager>
#include <map>

class QNetworkReply;

namespace torvelle {

class QtHttpDownload : public HttpDownload {
public:
    ~QtHttpDownload() override;
    int get(const QString& url, Done done) override;
    void cancel(int requestId) override;

private:
    struct Pending {
        QNetworkReply* reply = nullptr;
        Done done;
        QByteArray body;     // read so far, at most MaxBody bytes
        bool full = false;   // MaxBody reached: the rest is not read
    };
    void read(int requestId);
    void finish(int requestId);

    QNetworkAccessManager manager_;
    std::map<int, Pending> pending_;
    int nextId_ = 1;
};

} // namespace torvelle
