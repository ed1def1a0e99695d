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
    using HttpDownload::get;
    int get(const QString& url, const Limits& limits, Done done) override;
    void cancel(int requestId) override;

private:
    struct Pending {
        QNetworkReply* reply = nullptr;
        Done done;
        qsizetype maxBody = MaxBody;
        QByteArray body;     // read so far, at most maxBody bytes
        bool full = false;   // maxBody reached: the rest is not read
    };
    void read(int requestId);
    void finish(int requestId);

    QNetworkAccessManager manager_;
    std::map<int, Pending> pending_;
    int nextId_ = 1;
};

} // namespace torvelle
