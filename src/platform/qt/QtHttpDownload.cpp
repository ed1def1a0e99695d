#include "qt/QtHttpDownload.h"

#include <QNetworkReply>

namespace torvelle {

QtHttpDownload::~QtHttpDownload()
{
    for (auto& [id, entry] : pending_) {
        entry.reply->disconnect();
        entry.reply->abort();
    }
}

int QtHttpDownload::get(const QString& url, Done done)
{
    int id = nextId_++;
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager_.get(request);
    pending_[id] = {reply, std::move(done), {}, false};
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, id] { read(id); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, id] { finish(id); });
    return id;
}

void QtHttpDownload::cancel(int requestId)
{
    auto it = pending_.find(requestId);
    if (it == pending_.end())
        return;
    QNetworkReply* reply = it->second.reply;
    pending_.erase(it);
    reply->disconnect();
    reply->abort();
    reply->deleteLater();
}

// Keeps at most MaxBody bytes; a longer reply is cut off there.
void QtHttpDownload::read(int requestId)
{
    auto it = pending_.find(requestId);
    if (it == pending_.end() || it->second.full)
        return;
    Pending& p = it->second;
    p.body += p.reply->read(MaxBody - p.body.size());
    if (p.body.size() >= MaxBody) {
        p.full = true;
        p.reply->abort();   // finished follows
    }
}

void QtHttpDownload::finish(int requestId)
{
    read(requestId);
    auto it = pending_.find(requestId);
    if (it == pending_.end())
        return;
    Pending p = std::move(it->second);
    pending_.erase(it);
    Result result;
    result.ok = p.full || p.reply->error() == QNetworkReply::NoError;
    result.status = p.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    for (const auto& [name, value] : p.reply->rawHeaderPairs())
        result.headers += QString::fromLatin1(name + ": " + value + "\r\n");
    result.body = std::move(p.body);
    p.reply->deleteLater();
    if (p.done)
        p.done(result);
}

} // namespace torvelle
