// The SOCKS5 handshake against a real proxy server (microsocks from the
// system's packages) on loopback, in front of a scripted game server: the
// client's proxy path over the Qt socket reaches the server, sends the login
// frame and receives the server's bytes as frame bytes. Skipped when the
// proxy program is not installed.
#include "connection/NetErrors.h"
#include "connection/Proxy.h"
#include "connection/Senders.h"
#include "fake/FakeWorld.h"
#include "qt/QtEventLoop.h"
#include "qt/QtSocket.h"
#include "client/Client.h"
#include "support/TestPrinters.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

namespace torvelle::testing {
namespace {

// Upper bound in milliseconds for each wait here: the proxy process start, its first accepted
// connection, and each frame arriving. Going past it fails the test instead of hanging it.
constexpr int WaitMs = 5000;

// A loopback port nobody listens on at the moment of asking.
quint16 freePort()
{
    // listen() with no port lets the system choose one. The probe is destroyed on return, which
    // frees the port, so the number is only free for a moment. Returns 0 when loopback cannot be
    // listened on.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return 0;
    return probe.serverPort();
}

// microsocks on a free loopback port with user "ab" and password "xyz".
class ProxyServer {
public:
    // waitForStarted only shows the process was launched. qWaitFor then runs the event loop and
    // retries listening() until the proxy accepts a connection. Returns false if either wait runs
    // past WaitMs.
    bool start(const QString& program)
    {
        port_ = freePort();
        proc_.setProgram(program);
        proc_.setArguments({"-i", "127.0.0.1", "-p", QString::number(port_), "-u", "ab", "-P", "xyz"});
        proc_.start();
        if (!proc_.waitForStarted(WaitMs))
            return false;
        return QTest::qWaitFor([this] { return listening(); }, WaitMs);
    }
    // Kills the process only if it is still running, and waits for it so it does not outlive the
    // fixture.
    ~ProxyServer()
    {
        if (proc_.state() != QProcess::NotRunning) {
            proc_.kill();
            proc_.waitForFinished(WaitMs);
        }
    }
    quint16 port() const { return port_; }

private:
    // Each poll uses a fresh socket with a 100 ms connect attempt. Success means the proxy has
    // bound its port.
    bool listening()
    {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port_);
        return probe.waitForConnected(100);
    }
    QProcess proc_;
    quint16 port_ = 0;
};

class RealProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // findExecutable searches the path. GTEST_SKIP in SetUp skips the test body as well.
        const QString program = QStandardPaths::findExecutable(QStringLiteral("microsocks"));
        if (program.isEmpty())
            GTEST_SKIP() << "microsocks is not installed";
        ASSERT_TRUE(proxy.start(program));
        ASSERT_TRUE(game.listen(QHostAddress::LocalHost));
        // The game server's only connection is the one the proxy opens for the client. Every byte
        // it reads is appended to received.
        QObject::connect(&game, &QTcpServer::newConnection, [this] {
            peer = game.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this] { received += peer->readAll(); });
        });

        // The credentials must match the ones given to the proxy, and each length field matches
        // its string (2 and 3).
        auto& a = c.conn.Args;
        a.ProxyType = 5;
        a.ProxyHost = QStringLiteral("127.0.0.1");
        a.ProxyPort = static_cast<int16_t>(proxy.port());
        a.ProxyUser = QStringLiteral("ab");
        a.ProxyUserLen = 2;
        a.ProxyPass = QStringLiteral("xyz");
        a.ProxyPassLen = 3;
        a.ServerHost = QStringLiteral("127.0.0.1");
        a.ServerPort = static_cast<int16_t>(game.serverPort());
        // The login frame is built before connecting, so it is ready to go out once the proxy path
        // is open.
        ASSERT_TRUE(connection::BuildLoginFrame(c, QStringLiteral("alice"), QStringLiteral("pw")));
        connection::WireSocketEvents(c);
    }
    void TearDown() override { socket.close(); }

    fake::FakeWorld w;
    QtSocket socket;
    QtEventLoop loop;
    // platform takes references to w, socket and loop, so they must be declared, and so
    // constructed, before it. c must come after platform.
    Platform platform{w.clock(), w.timers(), loop, w.random(), socket, w.boxes(), w.process(),
                      w.screen(), w.sound(), w.pictures(), w.browser(), w.http(), w.plugins(), w.hall()};
    Client c{platform};
    ProxyServer proxy;
    QTcpServer game;
    // Stays nullptr until the proxy connects to the game server.
    QTcpSocket* peer = nullptr;
    QByteArray received;
};

TEST_F(RealProxyTest, TheLoginFrameReachesTheGameServerAndItsReplyIsFrameBytes)
{
    connection::ConnectViaProxy(c);
    ASSERT_TRUE(QTest::qWaitFor([this] { return received.size() >= FrameSize; }, WaitMs));
    // The game server's bytes are exactly the login frame, with no handshake bytes before it.
    EXPECT_EQ(received, c.conn.LoginFrame.toByteArray());
    EXPECT_EQ(c.conn.LinkReady, True);
    EXPECT_TRUE(w.boxes().shown().isEmpty());
    // The handshake replies did not land in the receive ring.
    EXPECT_TRUE(c.conn.RecvRing.empty());

    // Byte 3 holds the type, here 18. Byte 16 is a nonzero body byte, so the test shows the body
    // passes through.
    MsgFrame reply;
    reply[3] = 18;
    reply[16] = 0x5A;
    peer->write(reply.toByteArray());
    ASSERT_TRUE(QTest::qWaitFor([this] { return c.conn.RecvRing.waiting() >= FrameSize; }, WaitMs));
    MsgFrame got;
    ASSERT_TRUE(c.conn.RecvRing.takeFrame(got));
    EXPECT_EQ(got, reply);
}

TEST_F(RealProxyTest, AWrongPasswordIsRefusedByTheProxy)
{
    c.conn.Args.ProxyPass = QStringLiteral("bad");
    connection::ConnectViaProxy(c);
    // A wrong password shows the failure box, closes the client socket and sends nothing to the
    // game server.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w.boxes().shown().isEmpty(); }, WaitMs));
    EXPECT_EQ(w.boxes().shown().front().text, QStringLiteral("代理服务器用户验证失败！"));
    EXPECT_EQ(socket.state(), Socket::Closed);
    EXPECT_TRUE(received.isEmpty());
}

} // namespace
} // namespace torvelle::testing
