#include "qt/QtHttpDownload.h"

#include <QNetworkReply>

namespace torvelle {

QtHttpDownload::~QtHttpDownload()
{
    for (auto& [id, entry] : pending_) {
        entry.first->disconnect();
        entry.first->abort();
    }
}

int QtHttpDownload::get(const QString& url, Done done)
{
    int id = nextId_++;
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager_.get(request);
    pending_[id] = {reply, std::move(done)};
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, id] { finish(id); });
    return id;
}

void QtHttpDownload::cancel(int requestId)
{
    auto it = pending_.find(requestId);
    if (it == pending_.end())
        return;
    QNetworkReply* reply = it->second.first;
    pending_.erase(it);
    reply->disconnect();
    reply->abort();
    reply->deleteLater();
}

void QtHttpDownload::finish(int requestId)
{
    auto it = pending_.find(requestId);
    if (it == pending_.end())
        return;
    auto [reply, done] = std::move(it->second);
    pending_.erase(it);
    Result result;
    result.ok = reply->error() == QNetworkReply::NoError;
    for (const auto& [name, value] : reply->rawHeaderPairs())
        result.headers += QString::fromLatin1(name + ": " + value + "\r\n");
    result.body = reply->readAll();
    reply->deleteLater();
    if (done)
        done(result);
}

} // namespace torvelle
