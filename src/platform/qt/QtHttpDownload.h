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
    void finish(int requestId);

    QNetworkAccessManager manager_;
    std::map<int, std::pair<QNetworkReply*, Done>> pending_;
    int nextId_ = 1;
};

} // namespace torvelle
