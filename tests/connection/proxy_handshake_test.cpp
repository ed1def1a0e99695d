// The SOCKS5 handshake over the test world's socket: the requests byte by
// byte, the replies whole or split, the refusals and the reply buffer's end.
#include "app/StartUp.h"
#include "connection/HallWindow.h"
#include "connection/NetErrors.h"
#include "connection/Proxy.h"
#include "connection/Senders.h"
#include "frames_fixture.h"
#include "view/TableControls.h"
#include "window/HallMessages.h"

namespace torvelle::testing {
namespace {

using connection::ConnectViaProxy;

const QString Hall = QStringLiteral("Vemba山庄");

// Each test starts from a SOCKS5 set-up with a user name and password, a built login frame, a
// present hall window and a wired connection, but no socket dialled yet.
class ProxyTest : public ConnTest {
protected:
    void SetUp() override
    {
        auto& a = conn.Args;
        a.ProxyType = 5;
        a.ProxyHost = QStringLiteral("127.0.0.1");
        a.ProxyPort = 1080;
        a.ProxyUser = QStringLiteral("ab");
        // The lengths are stored apart from the strings, and requests use these lengths; the last
        // test gives a length that differs from the text's encoding.
        a.ProxyUserLen = 2;
        a.ProxyPass = QStringLiteral("xyz");
        a.ProxyPassLen = 3;
        a.ServerHost = QStringLiteral("127.0.0.1");
        a.ServerPort = 8000;
        ASSERT_TRUE(connection::BuildLoginFrame(c, QStringLiteral("alice"), QStringLiteral("pw")));
        conn.SessionBytes = {0x12, 0x34};   // must not reach the login frame
        w.hall().setPresent(Hall);
        connection::WireConnection(c);
    }

    // The proxy accepts the connection while the client waits for it.
    void connect()
    {
        // The posted accept runs while ConnectViaProxy waits for the socket, so the dial succeeds
        // during the call.
        w.post([this] { w.socket().accept(); });
        ConnectViaProxy(c);
    }
    // What the client wrote since the last look.
    QByteArray written()
    {
        const QByteArray b = w.socket().sentBytes();
        w.socket().clearSent();
        return b;
    }
    void reply(std::initializer_list<int> bytes) { w.socket().deliver(bytesOf(bytes)); }

    // Greeting and authentication answered: the connect request is out.
    void throughAuthentication()
    {
        connect();
        reply({0x05, 0x02});
        reply({0x01, 0x00});
        // Clears the greeting and the authentication bytes, so a later written() holds only what
        // follows the connect request.
        written();
    }
};

// A SOCKS5 greeting offers two methods: no authentication (0) and user name with password (2).
const QByteArray Greeting = bytesOf({0x05, 0x02, 0x00, 0x02});
// The user name and password sub-negotiation: version 1, then each field's length followed by its
// bytes.
const QByteArray Auth = bytesOf({0x01, 0x02, 0x61, 0x62, 0x03, 0x78, 0x79, 0x7A});
const QByteArray ConnectReq = bytesOf({0x05, 0x01, 0x00, 0x01, 0x7F, 0x00, 0x00, 0x01, 0x1F, 0x40});

TEST_F(ProxyTest, GreetingAuthenticationAndConnectRequestGoOutInOrder)
{
    connect();
    // The socket dials the proxy, not the server.
    EXPECT_EQ(w.socket().connects().front(), std::make_pair(QStringLiteral("127.0.0.1"), 1080));
    EXPECT_EQ(written(), Greeting);
    EXPECT_EQ(conn.LinkReady, False);
    EXPECT_EQ(conn.LoginPending, True);
    // The link watch job is raised as soon as the dial is made, before any reply arrives.
    EXPECT_EQ(conn.SoftTimers[connection::LinkWatchJob].Flag, True);

    // The proxy picks method 2, so the authentication request follows.
    reply({0x05, 0x02});
    EXPECT_EQ(written(), Auth);
    // Status 0 accepts the credentials, and the connect request follows.
    reply({0x01, 0x00});
    EXPECT_EQ(written(), ConnectReq);
    EXPECT_EQ(conn.ProxyStep, connection::proxysteps::ConnectSent);
}

TEST_F(ProxyTest, AnAttemptStartedWhileTheFirstWaitsForTheProxyOwnsTheLink)
{
    // A second attempt (the reconnect window's timer) starts while the
    // first waits for the proxy, and is accepted: the proxy is greeted once.
    w.post([this] {
        // This second attempt begins inside the first attempt's wait, and its posted accept
        // resolves both waits.
        w.post([this] { w.socket().accept(); });
        ConnectViaProxy(c);
    });
    ConnectViaProxy(c);
    // Two dials are made, but the greeting appears only once in the written bytes, so only one
    // attempt drives the handshake.
    EXPECT_EQ(w.socket().connects().size(), 2);
    EXPECT_EQ(written(), Greeting);
    reply({0x05, 0x02});
    EXPECT_EQ(written(), Auth);
}

TEST_F(ProxyTest, NoAuthenticationChosenGoesStraightToTheConnectRequest)
{
    connect();
    written();
    // Method 0 skips the authentication step entirely.
    reply({0x05, 0x00});
    EXPECT_EQ(written(), ConnectReq);
}

TEST_F(ProxyTest, ConnectReplyMakesTheLinkReadyAndSendsTheLoginFrameUnchanged)
{
    throughAuthentication();
    const MsgFrame login = conn.LoginFrame;
    // A successful connect reply carrying an IPv4 address: 4 header bytes, 4 address bytes and 2
    // port bytes.
    reply({0x05, 0x00, 0x00, 0x01, 10, 0, 0, 9, 0x1F, 0x40});

    EXPECT_EQ(conn.LinkReady, True);
    // Once the link is ready, the hall is sent exactly one message, Leave.
    EXPECT_EQ(w.hall().deliveredMessages(), QList<uint32_t>{connection::hallmsgs::Leave});
    const auto& ticker = c.view.MainForm.Sysmsg(0);
    ASSERT_EQ(ticker.ListCount(), 1);
    EXPECT_EQ(ticker.List(0), QStringLiteral("连接代理服务器成功！"));
    EXPECT_EQ(written(), login.toByteArray());   // token bytes not stamped
    // Byte 260 of the login frame is still zero when it leaves.
    EXPECT_EQ(login[260], 0);
    EXPECT_TRUE(c.conn.TimerBong.enabled());
    // None of the connect reply's own bytes reach the receive ring.
    EXPECT_TRUE(conn.RecvRing.empty());

    MsgFrame f = F({.type = 18});
    // Marking the first byte shows that the delivered frame lands at the front of the ring, whole,
    // all 272 bytes.
    f[0] = 0xAB;
    w.socket().deliver(f.toByteArray());
    ASSERT_EQ(conn.RecvRing.waiting(), 272);
    EXPECT_EQ(conn.RecvRing.peek(0), 0xAB);
}

struct Refusal {
    const char* name;
    int stage;                    // 0 greeting, 1 authentication, 2 connect
    std::vector<int> reply;
    const char16_t* text;
};

class ProxyRefusalTest : public ProxyTest, public ::testing::WithParamInterface<Refusal> {};

// A refusal shows one box with an empty title and closes the socket once. It writes nothing more
// and leaves the link not ready, and the program keeps running.
TEST_P(ProxyRefusalTest, ShowsTheBoxAndClosesTheSocket)
{
    const Refusal& r = GetParam();
    connect();
    if (r.stage >= 1)
        reply({0x05, 0x02});
    if (r.stage >= 2)
        reply({0x01, 0x00});
    written();
    const int closesBefore = w.socket().closes();
    QByteArray bytes;
    for (int b : r.reply)
        bytes.append(static_cast<char>(b));
    w.socket().deliver(bytes);

    ASSERT_EQ(w.boxes().shown().size(), 1);
    EXPECT_EQ(w.boxes().shown().front().text, QString::fromUtf16(r.text));
    EXPECT_EQ(w.boxes().shown().front().title, QString());
    EXPECT_EQ(w.socket().closes(), closesBefore + 1);
    EXPECT_EQ(w.socket().state(), Socket::Closed);
    EXPECT_EQ(conn.LinkReady, False);
    EXPECT_TRUE(written().isEmpty());
    // A refusal by itself never ends the program; only the reply buffer's end does, in a later
    // test.
    EXPECT_FALSE(w.process().ended());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ProxyRefusalTest,
    ::testing::Values(
        Refusal{"GreetingNoMethod", 0, {0x05, 0xFF}, u"请求代理失败！"},
        Refusal{"GreetingWrongVersion", 0, {0x04, 0x00}, u"请求代理失败！"},
        Refusal{"AuthRejected", 1, {0x01, 0x01}, u"代理服务器用户验证失败！"},
        Refusal{"ConnectRefused", 2, {0x05, 0x03, 0x00, 0x01, 0, 0, 0, 0, 0, 0}, u"通过代理连接主站失败！"},
        Refusal{"ConnectUnknownAddressType", 2, {0x05, 0x00, 0x00, 0x07}, u"通过代理连接主站失败！"}),
    [](const auto& info) { return std::string(info.param.name); });

// The refusal's box lets events run: a late byte of the proxy is not judged
// again, and a reconnection that starts a newer attempt keeps its socket.
TEST_F(ProxyTest, ARefusalsBoxLeavesANewerAttemptsSocketOpen)
{
    connect();
    written();
    // The hook runs while the box is shown. The size guard keeps it to the first box, even if the
    // nested attempt opened another.
    w.boxes().whileShown = [&](const fake::FakeMessageBoxes::Box&) {
        if (w.boxes().shown().size() > 1)
            return;
        // A late byte that arrives during the box must not be judged against the step it belonged
        // to; no second box appears.
        reply({0xFF});
        w.post([this] { w.socket().accept(); });
        ConnectViaProxy(c);
    };
    reply({0x05, 0xFF});
    EXPECT_EQ(w.boxes().texts(), QStringList{QStringLiteral("请求代理失败！")});
    // The newer attempt's socket stays connected, even though the refusal closed the one before
    // it.
    EXPECT_EQ(w.socket().state(), Socket::Connected);
    EXPECT_EQ(written(), Greeting);
    EXPECT_EQ(conn.ProxyStep, connection::proxysteps::GreetingSent);
    reply({0x05, 0x02});
    EXPECT_EQ(written(), Auth);
}

TEST_F(ProxyTest, ARefusedConnectReplyIsJudgedOnlyWhenItsAddressHasArrived)
{
    throughAuthentication();
    // An IPv4 connect reply needs 10 bytes. After 6, then 9, nothing is judged; the tenth byte
    // brings the refusal.
    reply({0x05, 0x03, 0x00, 0x01, 1, 2});
    EXPECT_TRUE(w.boxes().shown().isEmpty());
    reply({3, 4, 0x1F});
    EXPECT_TRUE(w.boxes().shown().isEmpty());
    reply({0x40});
    ASSERT_EQ(w.boxes().shown().size(), 1);
    EXPECT_EQ(w.boxes().shown().front().text, QStringLiteral("通过代理连接主站失败！"));
}

// Each reply cut after its first byte (and the connect reply inside its
// address) still leads to the next request, and only the bytes beyond the
// connect reply reach the receive ring.
TEST_F(ProxyTest, SplitRepliesAreJudgedWhenComplete)
{
    connect();
    written();
    reply({0x05});
    EXPECT_TRUE(written().isEmpty());
    reply({0x02});
    EXPECT_EQ(written(), Auth);
    reply({0x01});
    EXPECT_TRUE(written().isEmpty());
    reply({0x00});
    EXPECT_EQ(written(), ConnectReq);

    // Address type 3 is a domain name with a length byte of 9. The reply is therefore 4 + 1 + 9 +
    // 2 = 16 bytes.
    reply({0x05, 0x00, 0x00, 0x03, 9});
    reply({'l', 'o', 'c', 'a', 'l', 'h', 'o', 's'});
    EXPECT_EQ(conn.LinkReady, False);
    // The last name byte and the port complete the 16 bytes. 0xC1 and 0xC2 lie beyond the reply.
    reply({'t', 0x1F, 0x40, 0xC1, 0xC2});
    EXPECT_EQ(conn.LinkReady, True);
    EXPECT_TRUE(w.boxes().shown().isEmpty());
    ASSERT_EQ(conn.RecvRing.waiting(), 2);
    EXPECT_EQ(conn.RecvRing.peek(0), 0xC1);
    EXPECT_EQ(conn.RecvRing.peek(1), 0xC2);
    // Bytes left over after the reply raise the receive job, so they are processed without waiting
    // for more input.
    EXPECT_EQ(conn.SoftTimers[connection::RecvJob].Flag, True);
}

TEST_F(ProxyTest, AnIPv6ConnectReplyTakesTwentyTwoBytes)
{
    throughAuthentication();
    // Address type 4 is IPv6: 4 header bytes, 16 address bytes and 2 port bytes make 22. These
    // first 21 bytes leave it one short.
    QByteArray r = bytesOf({0x05, 0x00, 0x00, 0x04});
    r += QByteArray(17, '\0');
    w.socket().deliver(r);
    EXPECT_EQ(conn.LinkReady, False);
    w.socket().deliver(bytesOf({0x00, 0x07}));
    EXPECT_EQ(conn.LinkReady, True);
    // Of the two bytes delivered, one completes the reply and the other, the 23rd, goes to the
    // ring.
    EXPECT_EQ(conn.RecvRing.waiting(), 1);
}

TEST_F(ProxyTest, TheThousandTwentyFourthReplyByteRestoresTheHallAndEnds)
{
    connect();
    // The first byte, 0x07, is not version 5, so these 1023 bytes are judged as a refusal at once:
    // one box, and no end.
    w.socket().deliver(QByteArray(1023, 0x07));   // judged: refused, no end
    EXPECT_FALSE(w.process().ended());
    EXPECT_EQ(w.boxes().shown().size(), 1);
    // Clearing the hall's outgoing queue lets the next check see only what the final byte sends.
    w.hall().clearOutgoing();
    // The byte that brings the buffer to 1024 ends the program without a second box. Before
    // ending, it sends the hall a restore command.
    EXPECT_THROW(reply({0x07}), fake::ProgramEnded);
    EXPECT_EQ(w.boxes().shown().size(), 1);
    ASSERT_EQ(w.hall().outgoing().size(), 1);
    EXPECT_EQ(w.hall().outgoing().front().message, hallmsg::SysCommand);
    EXPECT_EQ(w.hall().outgoing().front().wParam, hallmsg::ScRestore);
}

TEST_F(ProxyTest, TheHallsConnectRequestWhileConnectedClosesTheSocketBeforeTheGreeting)
{
    view::InitSeatControls(c);
    view::InitTableControls(c);
    // The socket is marked connected before the hall link is attached, so the hall's connect
    // request finds a live link.
    w.socket().setState(Socket::Connected);
    connection::AttachHallLink(c);
    w.post([this] { w.socket().accept(); });
    w.hall().receive(connection::hallmsgs::Connect);
    // Closed once, then connected to the proxy: the greeting went there.
    EXPECT_EQ(w.socket().closes(), 1);
    ASSERT_EQ(w.socket().connects().size(), 1);
    EXPECT_EQ(w.socket().connects().front().second, 1080);
    EXPECT_EQ(w.socket().state(), Socket::Connected);
    EXPECT_EQ(written(), Greeting);
}

TEST_F(ProxyTest, TheHallsConnectRequestAfterAReconnectionLogsInAnew)
{
    view::InitSeatControls(c);
    view::InitTableControls(c);
    connection::AttachHallLink(c);
    // Byte 3 is set to 28 to leave the login frame as a reconnection would.
    conn.LoginFrame[3] = 28;   // as a reconnection left it
    w.post([this] { w.socket().accept(); });
    w.hall().receive(connection::hallmsgs::Connect);
    EXPECT_EQ(written(), Greeting);
    reply({0x05, 0x00});
    EXPECT_EQ(written(), ConnectReq);
    reply({0x05, 0x00, 0x00, 0x01, 10, 0, 0, 9, 0x1F, 0x40});
    const QByteArray login = written();
    ASSERT_EQ(login.size(), 272);
    // The frame sent after the proxy's connect reply is a full 272-byte frame, with byte 3 back at
    // 18.
    EXPECT_EQ(uint8_t(login[3]), 18);
}

TEST_F(ProxyTest, ASocketThatFailsWhileAwaitedGetsNoGreeting)
{
    // The socket falls into an error state during the wait, and no greeting is written.
    w.post([this] { w.socket().setState(Socket::Error); });
    ConnectViaProxy(c);
    EXPECT_TRUE(written().isEmpty());
    // The link watch is still raised, so the failure is left to it.
    EXPECT_EQ(conn.SoftTimers[connection::LinkWatchJob].Flag, True);
}

TEST_F(ProxyTest, RequestsOfOtherStepsAreEmptyAndHostPartsOutOfRangeGiveZero)
{
    // Only steps that send a request build bytes; these steps give an empty request.
    for (uint8_t step : {0, 2, 4, 6, 7})
        EXPECT_TRUE(connection::ProxyRequest(c, step).isEmpty()) << int(step);
    conn.Args.ServerHost = QStringLiteral("300.x.5");
    conn.Args.ServerPort = 443;
    // Each dotted part of the address becomes one byte, and parts that are out of range, not
    // numeric or absent become 0. So "300.x.5" gives 0, 0, 5, 0. The port 443 goes out as 0x01,
    // 0xBB.
    EXPECT_EQ(connection::ProxyRequest(c, connection::proxysteps::Connect),
              bytesOf({0x05, 0x01, 0x00, 0x01, 0, 0, 5, 0, 0x01, 0xBB}));
    conn.Args.ProxyUser = QStringLiteral("a中");
    conn.Args.ProxyUserLen = 2;
    conn.Args.ProxyPass = QString();
    conn.Args.ProxyPassLen = 0;
    // The user name "a中", with length 2, goes out as 'a' followed by a zero byte. The empty
    // password goes out as a zero length with no bytes after it.
    EXPECT_EQ(connection::ProxyRequest(c, connection::proxysteps::Auth), bytesOf({0x01, 0x02, 'a', 0x00, 0x00}));
}

} // namespace
} // namespace torvelle::testing
