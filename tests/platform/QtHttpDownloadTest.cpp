// The downloader against a loopback server: what a whole response, an HTTP
// failure status, a body over its cap, a trickle, and a broken, refused or
// silent connection give.
#include "qt/QtHttpDownload.h"
#include "support/HttpTestServer.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

using Mode = OneShotServer::Mode;

HttpDownload::Result Fetch(const QString& url, const HttpDownload::Limits& limits = {})
{
    QtHttpDownload http;
    HttpDownload::Result result;
    int calls = 0;
    QEventLoop loop;
    http.get(url, limits, [&](const HttpDownload::Result& r) {
        result = r;
        ++calls;
        loop.quit();
    });
    // A guard against a reply that never comes, not a measure of time.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(calls, 1);
    return result;
}

TEST(QtHttpDownload, AResponseReceivedWholeIsCompleteWhateverItsStatus)
{
    const QByteArray body(5000, 'x');
    struct Case {
        const char* status;
        Mode mode;
        bool ok;
        int code;
        const char* statusLine;
    };
    const Case cases[] = {
        {"200 OK", Mode::Whole, true, 200, "HTTP/1.1 200 OK\r\n"},
        {"200 OK", Mode::Slow, true, 200, "HTTP/1.1 200 OK\r\n"},
        {"404 Not Found", Mode::Whole, false, 404, "HTTP/1.1 404 Not Found\r\n"},
        {"500 Internal Server Error", Mode::Whole, false, 500, "HTTP/1.1 500 Internal Server Error\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        OneShotServer server(OneShotServer::Reply(body, c.status), c.mode);
        const HttpDownload::Result r = Fetch(server.url());
        EXPECT_TRUE(r.complete);
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.status, c.code);
        EXPECT_TRUE(r.headers.startsWith(QLatin1String(c.statusLine))) << r.headers.toStdString();
        EXPECT_TRUE(r.headers.contains(QLatin1String("Content-Length: 5000\r\n")));
        EXPECT_EQ(r.body, body);
    }
}

TEST(QtHttpDownload, ABodyOverItsCapIsCutAndNotComplete)
{
    const QByteArray body(3000, 'y');
    OneShotServer server(OneShotServer::Reply(body));
    const HttpDownload::Result over = Fetch(server.url(), {1000, HttpDownload::DefaultTimeLimitMs});
    EXPECT_FALSE(over.complete);
    EXPECT_TRUE(over.ok);   // the web panels take a cut body as before
    EXPECT_EQ(over.body, body.left(1000));

    const HttpDownload::Result exact = Fetch(server.url(), {3000, HttpDownload::DefaultTimeLimitMs});
    EXPECT_TRUE(exact.complete);
    EXPECT_EQ(exact.body, body);
}

TEST(QtHttpDownload, ATrickleIsGivenUpAtTheLimitOnTheWholeRequest)
{
    // A byte every 20 ms keeps the connection from ever being silent for
    // 300 ms; the whole body would take 400 s.
    const QByteArray body(20000, 't');
    OneShotServer trickle(OneShotServer::Reply(body), Mode::Trickle);
    const HttpDownload::Result r = Fetch(trickle.url(), {HttpDownload::MaxBody, 300, 1000});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.status, 200);
    EXPECT_LT(r.body.size(), body.size());
    EXPECT_EQ(r.body, body.left(r.body.size()));
}

TEST(QtHttpDownload, BrokenRefusedAndSilentConnectionsAreNotComplete)
{
    const QByteArray reply = OneShotServer::Reply(QByteArray(4000, 'z'));
    OneShotServer cut(reply, Mode::CutShort), closed(reply, Mode::Closed), silent(reply, Mode::Silent);
    struct Case {
        const char* what;
        QString url;
    };
    const Case cases[] = {
        {"cut short", cut.url()},
        {"closed", closed.url()},
        {"silent", silent.url()},
        {"refused", OneShotServer::RefusedUrl()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HttpDownload::Result r = Fetch(c.url, {HttpDownload::MaxBody, 300});
        EXPECT_FALSE(r.complete);
        EXPECT_FALSE(r.ok);
        EXPECT_LT(r.body.size(), 4000);
    }
    EXPECT_EQ(silent.requests().size(), 1);
}

} // namespace
} // namespace torvelle::testing
