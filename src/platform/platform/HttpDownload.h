#pragma once
// HTTP GET in the background, in the manner of the internet transfer control:
// a request, cancel, and one completion callback with the body or a failure.
#include <QByteArray>
#include <QString>
#include <functional>

namespace torvelle {

class HttpDownload {
public:
    struct Result {
        bool ok = false;        // response complete (false: error)
        QString headers;        // response header text
        QByteArray body;        // at most MaxBody bytes
        int status = 0;         // the HTTP status; 0 when no reply came
    };
    static constexpr qsizetype MaxBody = 1024 * 1024;
    using Done = std::function<void(const Result&)>;

    virtual ~HttpDownload() = default;
    // Starts a GET; returns a request id (> 0).
    virtual int get(const QString& url, Done done) = 0;
    virtual void cancel(int requestId) = 0;
};

} // namespace torvelle
