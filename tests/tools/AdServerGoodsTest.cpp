// The stand-in server's web server as the shop uses it: the served goods
// folder, the site pages, and the faults a test gives a path.
#include "AdServer.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

using namespace tableserver;

namespace {

// One HTTP response, split at its first blank line into head and body.
struct Response {
    QByteArray head;
    QByteArray body;
    // Bytes 9 to 11 of the status line are the code: "HTTP/1.1 200 OK" gives 200.
    int status() const { return head.mid(9, 3).toInt(); }
};

class AdServerGoods : public ::testing::Test {
protected:
    QTemporaryDir dir;
    AdServer server;

    // Each test gets a temp goods folder holding yan.gif with 10 known bytes. The server listens
    // with port 0 passed, and the tests read the port back from server.port().
    AdServerGoods()
    {
        QFile f(dir.path() + "/yan.gif");
        f.open(QIODevice::WriteOnly);
        f.write("GIF89a-yan");
        f.close();
        server.setGoodsDir(dir.path());
        server.listen(0);
    }

    // The whole response to a GET, read until the server closes (or stops
    // sending after max bytes).
    Response fetch(const QByteArray& path, qint64 max = 1 << 24)
    {
        // The GET is written only once connected. Reading stops on disconnect, at max bytes, or
        // after 20 s.
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, server.port());
        QByteArray all;
        QEventLoop loop;
        QObject::connect(&s, &QTcpSocket::connected, [&] { s.write("GET " + path + " HTTP/1.1\r\nHost: x\r\n\r\n"); });
        QObject::connect(&s, &QTcpSocket::readyRead, [&] {
            all += s.readAll();
            if (all.size() >= max)
                loop.quit();
        });
        QObject::connect(&s, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);   // a guard, not a pause
        loop.exec();
        const qsizetype split = all.indexOf("\r\n\r\n");
        return {all.left(split), all.mid(split + 4)};
    }
};

TEST_F(AdServerGoods, ServesTheFolderAndTheSitePages)
{
    EXPECT_EQ(server.goodsBaseUrl(), QStringLiteral("http://127.0.0.1:%1/g/").arg(server.port()));
    const Response yan = fetch("/g/yan.gif");
    EXPECT_EQ(yan.status(), 200);
    EXPECT_EQ(yan.body, "GIF89a-yan");
    EXPECT_TRUE(yan.head.contains("Content-Type: image/gif"));
    // Each path must be refused: a file not in the folder, a climb out with "..", the bare folder,
    // and a dot-file.
    for (const QByteArray path : {"/g/card.gif", "/g/../yan.gif", "/g/", "/g/.hidden"})
        EXPECT_EQ(fetch(path).status(), 404) << path.constData();
    // The site pages answer 200 even with query strings.
    for (const QByteArray path : {"/chongzhi/member.php?l=a&z=&m=0", "/duihuan", "/netpay/netpaylog.php", "/onlinepay"})
        EXPECT_EQ(fetch(path).status(), 200) << path.constData();
}

TEST_F(AdServerGoods, APathMisbehavesAsTheTestSays)
{
    using Body = AdServer::Fault::Body;
    // The fault's status replaces 200, but the file is still sent as the body.
    server.setFault("/g/yan.gif", {.status = 500, .delayMs = 50});
    Response r = fetch("/g/yan.gif");
    EXPECT_EQ(r.status(), 500);
    EXPECT_EQ(r.body, "GIF89a-yan");

    server.setFault("/g/yan.gif", {.pieceBytes = 4, .pieceDelayMs = 20});
    EXPECT_EQ(fetch("/g/yan.gif").body, "GIF89a-yan");

    // Cut announces 5000 bytes but sends only the file's 10.
    server.setFault("/g/yan.gif", {.body = Body::Cut});
    r = fetch("/g/yan.gif");
    EXPECT_TRUE(r.head.contains("Content-Length: 5000")) << r.head.constData();
    EXPECT_EQ(r.body, "GIF89a-yan");

    server.setFault("/g/yan.gif", {.body = Body::NotAPicture});
    EXPECT_TRUE(fetch("/g/yan.gif").body.startsWith("<html>"));

    server.setFault("/g/yan.gif", {.body = Body::Huge});
    // Huge sends exactly 4 MiB.
    EXPECT_EQ(fetch("/g/yan.gif").body.size(), 4 * 1024 * 1024);

    server.setFault("/g/yan.gif", {.body = Body::Endless});
    // Endless never closes, so the fetch stops itself at 3 MiB; at least 2 MiB must have arrived.
    EXPECT_GE(fetch("/g/yan.gif", 3 * 1024 * 1024).body.size(), 2 * 1024 * 1024);
}

} // namespace
