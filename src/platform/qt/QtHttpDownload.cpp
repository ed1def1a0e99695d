#include "qt/QtHttpDownload.h"

#include <QNetworkReply>
#include <QTimer>
#include <algorithm>

namespace torvelle {

namespace {

// The errors that report the server's status (4xx, 5xx): the response
// itself arrived whole.
bool httpError(QNetworkReply::NetworkError e)
{
    const bool content = e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError &&
                         e != QNetworkReply::ContentReSendError;
    const bool server = e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError;
    return content || server;
}

} // namespace

QtHttpDownload::~QtHttpDownload()
{
    for (auto& [id, entry] : pending_) {
        entry.reply->disconnect();
        entry.reply->abort();
    }
}

int QtHttpDownload::get(const QString& url, const Limits& limits, Done done)
{
    int id = nextId_++;
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // One time limit counts silence (every byte that arrives restarts it),
    // the other the whole request, so that a trickle cannot hold it either.
    request.setTransferTimeout(limits.timeLimitMs);
    QNetworkReply* reply = manager_.get(request);
    const qsizetype maxBody = std::max<qsizetype>(limits.maxBody, 0);
    // The reply buffers no more than the body may keep, and a byte to tell
    // that it is over.
    reply->setReadBufferSize(maxBody + 1);
    QTimer::singleShot(limits.wholeTimeMs(), reply, [reply] { reply->abort(); });
    pending_[id] = {reply, std::move(done), maxBody, {}, false};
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

// Keeps at most maxBody bytes; a longer reply is cut off there.
void QtHttpDownload::read(int requestId)
{
    auto it = pending_.find(requestId);
    if (it == pending_.end() || it->second.full)
        return;
    Pending& p = it->second;
    p.body += p.reply->read(p.maxBody - p.body.size());
    // A byte left over once the cap is reached: the body is over it.
    if (p.reply->bytesAvailable() > 0) {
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
    const QNetworkReply::NetworkError error = p.reply->error();
    result.ok = p.full || error == QNetworkReply::NoError;
    result.status = p.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.complete = !p.full && result.status != 0 && (error == QNetworkReply::NoError || httpError(error));
    if (result.status != 0) {
        const QString reason = p.reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        result.headers = QStringLiteral("HTTP/1.1 %1 %2\r\n").arg(result.status).arg(reason);
    }
    for (const auto& [name, value] : p.reply->rawHeaderPairs())
        result.headers += QString::fromLatin1(name + ": " + value + "\r\n");
    result.body = std::move(p.body);
    p.reply->deleteLater();
    if (p.done)
        p.done(result);
}

} // namespace torvelle
