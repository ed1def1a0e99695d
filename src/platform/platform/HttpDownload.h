#pragma once
// HTTP GET in the background, in the manner of the internet transfer control:
// a request, cancel, and one completion callback with the body or a failure.
#include <QByteArray>
#include <QString>
#include <functional>

namespace torvelle {

class HttpDownload {
public:
    static constexpr qsizetype MaxBody = 1024 * 1024;
    static constexpr int DefaultTimeLimitMs = 30000;
    // A slow but honest link: it connects and asks within SetUpMs, then
    // brings at least SlowLinkBytesPerSecond.
    static constexpr int SetUpMs = 10000;
    static constexpr qsizetype SlowLinkBytesPerSecond = 16 * 1024;

    // How long such a link takes for a body of maxBody bytes, all told.
    static constexpr int WholeTimeFor(qsizetype maxBody)
    {
        const qsizetype ms = SetUpMs + (maxBody > 0 ? maxBody : 0) / SlowLinkBytesPerSecond * 1000;
        return ms > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(ms);
    }

    // What one request may take: the most body bytes it keeps, how long the
    // connection may stay silent, and how long the whole request may last
    // (0: as long as a slow but honest link takes for maxBody bytes). The
    // request is given up at either time limit.
    struct Limits {
        qsizetype maxBody = MaxBody;
        int timeLimitMs = DefaultTimeLimitMs;
        int wholeTimeLimitMs = 0;

        int wholeTimeMs() const { return wholeTimeLimitMs > 0 ? wholeTimeLimitMs : WholeTimeFor(maxBody); }
    };

    struct Result {
        // The request ended without a network error, or its body reached the
        // cap and was cut there (what the web panels and the animated
        // pictures go by).
        bool ok = false;
        // The whole response arrived, whatever its status: not after a
        // refusal, a reset, a body short of its length, the body cap or
        // either time limit.
        bool complete = false;
        // The status line ("HTTP/1.1 404 Not Found") and the header lines,
        // each ended by CR LF; empty when no reply came.
        QString headers;
        QByteArray body;        // at most the request's maxBody bytes
        int status = 0;         // the HTTP status; 0 when no reply came
    };
    using Done = std::function<void(const Result&)>;

    virtual ~HttpDownload() = default;
    // Starts a GET; returns a request id (> 0).
    int get(const QString& url, Done done) { return get(url, Limits{}, std::move(done)); }
    virtual int get(const QString& url, const Limits& limits, Done done) = 0;
    virtual void cancel(int requestId) = 0;
};

} // namespace torvelle
