// A SOCKS5 handshake that fails at start-up or in a reconnection: the tick
// runs during the handshake, a reply overdue by ten seconds closes the socket,
// and the link watch then ends the program or reconnects.
#include "startup_fixture.h"

#include "connection/Proxy.h"
#include "window/Reconnect.h"
#include "connection/Senders.h"
#include "wire/ClientMessages.h"

using namespace torvelle;
using namespace torvelle::testing;
using connection::ProxyReplyMs;

namespace {

const QByteArray Greeting = bytesOf({0x05, 0x02, 0x00, 0x02});
const QByteArray Auth = bytesOf({0x01, 0x02, 'a', 'b', 0x03, 'x', 'y', 'z'});
const QByteArray ConnectReq = bytesOf({0x05, 0x01, 0x00, 0x01, 0x7F, 0x00, 0x00, 0x01, 0x1F, 0x40});
const QByteArray ConnectOk = bytesOf({0x05, 0x00, 0x00, 0x01, 10, 0, 0, 9, 0x1F, 0x40});

class ProxyStartTest : public StartTest {
protected:
    // The next wait for the socket finds the proxy accepting.
    void proxyAcceptsNextDial()
    {
        w.post([this] {
            if (w.socket().state() == Socket::Connecting)
                w.socket().accept();
        });
    }
    // Started in SOCKS5 mode with a user name and password: the greeting is out.
    void startProxied()
    {
        proxyAcceptsNextDial();
        ASSERT_FALSE(start(line({{6, "5"}, {7, "10.0.0.9"}, {8, "1080"}, {9, "ab"}, {10, "xyz"}})));
        ASSERT_EQ(w.socket().state(), Socket::Connected);
    }
    // What the client wrote since the last look.
    QByteArray written()
    {
        const QByteArray b = w.socket().sentBytes();
        w.socket().clearSent();
        return b;
    }
    int connects() { return int(w.socket().connects().size()); }
};

struct Failure {
    const char* name;
    QList<QByteArray> replies;
    bool proxyCloses;
    const char16_t* box;   // null: no box
};

void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

class ProxyFailureTest : public ProxyStartTest, public ::testing::WithParamInterface<Failure> {};

// While the hall is there the client waits (reconnection is not allowed
// before a login); once it is gone the program ends, at the next tick after
// a refusal or a close, ten seconds after the request for a silent proxy.
TEST_P(ProxyFailureTest, TheProgramEndsOnceTheHallIsGone)
{
    const Failure& f = GetParam();
    startProxied();
    for (const QByteArray& r : f.replies)
        w.socket().deliver(r);
    if (f.proxyCloses)
        w.socket().peerClose();
    ASSERT_FALSE(run(1000));
    ASSERT_EQ(w.boxes().shown().size(), f.box ? 1 : 0);
    if (f.box) {
        EXPECT_EQ(w.boxes().shown().front().text, QString::fromUtf16(f.box));
    }

    w.hall().setPresent(kHall, false);
    const bool silent = !f.box && !f.proxyCloses;
    if (silent) {
        ASSERT_FALSE(run(ProxyReplyMs - 1000 - 150));
        EXPECT_EQ(w.socket().state(), Socket::Connected);
    }
    EXPECT_TRUE(run(silent ? 200 : 50));
    EXPECT_EQ(w.boxes().shown().size(), f.box ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Handshakes, ProxyFailureTest,
    ::testing::Values(
        Failure{"GreetingRefused", {bytesOf({0x05, 0xFF})}, false, u"请求代理失败！"},
        Failure{"AuthenticationRefused", {bytesOf({0x05, 0x02}), bytesOf({0x01, 0x01})}, false,
                u"代理服务器用户验证失败！"},
        Failure{"ConnectRefused",
                {bytesOf({0x05, 0x00}), bytesOf({0x05, 0x03, 0x00, 0x01, 0, 0, 0, 0, 0, 0})},
                false,
                u"通过代理连接主站失败！"},
        Failure{"ClosedAfterTheGreeting", {}, true, nullptr},
        Failure{"PartOfAReply", {bytesOf({0x05})}, false, nullptr},
        Failure{"NeverAnswers", {}, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Each request gets its own ten seconds; the overdue reply closes the socket
// without a box, and the bytes on the wire are the handshake's alone.
TEST_F(ProxyStartTest, AReplyOverdueByTenSecondsClosesTheSocketWithoutABox)
{
    startProxied();
    EXPECT_EQ(written(), Greeting);
    ASSERT_FALSE(run(ProxyReplyMs - 1000));
    w.socket().deliver(bytesOf({0x05, 0x02}));
    EXPECT_EQ(written(), Auth);
    ASSERT_FALSE(run(ProxyReplyMs - 100));
    w.socket().deliver(bytesOf({0x01, 0x00}));
    EXPECT_EQ(written(), ConnectReq);

    const int closes = w.socket().closes();
    ASSERT_FALSE(run(ProxyReplyMs - 1));
    EXPECT_EQ(w.socket().state(), Socket::Connected);
    ASSERT_FALSE(run(51));   // the first tick from the tenth second on
    EXPECT_EQ(w.socket().state(), Socket::Closed);
    EXPECT_EQ(w.socket().closes(), closes + 1);
    EXPECT_TRUE(w.boxes().shown().isEmpty());
    ASSERT_FALSE(run(60000));   // the hall is there: the client keeps waiting
    EXPECT_TRUE(written().isEmpty());
    EXPECT_EQ(connects(), 1);
}

// A frame queued while the handshake runs is not written into it: it leaves
// at the first tick after the login frame, as before the tick ran this early.
TEST_F(ProxyStartTest, FramesQueuedDuringTheHandshakeWaitForTheLink)
{
    startProxied();
    connection::SendFrame(c, wire::EncodeHead({.type = 2}));
    ASSERT_FALSE(run(500));
    w.socket().deliver(bytesOf({0x05, 0x00}));
    EXPECT_EQ(written(), Greeting + ConnectReq);
    w.socket().deliver(ConnectOk);
    ASSERT_EQ(w.socket().sent().size(), 1);
    EXPECT_EQ(w.socket().sent()[0], conn.LoginFrame.toByteArray());
    ASSERT_FALSE(run(50));
    ASSERT_EQ(w.socket().sent().size(), 2);
    EXPECT_EQ(MsgFrame::fromByteArray(w.socket().sent()[1]).type(), 2);
}

// A proxy that accepts a reconnection attempt and then says nothing does
// not stop the reconnection: ten seconds later the socket is closed, the
// link watch loads the controller again and the attempts go on.
TEST_F(ProxyStartTest, ASilentProxyDuringAReconnectionDoesNotStopTheAttempts)
{
    startProxied();
    w.socket().deliver(bytesOf({0x05, 0x00}));
    w.socket().deliver(ConnectOk);
    ASSERT_EQ(conn.LinkReady, True);
    conn.g_bCanRecon = True;
    written();

    w.socket().peerClose();
    ASSERT_FALSE(run(50));
    ASSERT_NE(connection::ReconnectWindow(c), nullptr);
    proxyAcceptsNextDial();
    ASSERT_FALSE(run(4100));   // the first attempt, 4 s after the loss
    ASSERT_EQ(connects(), 2);
    EXPECT_EQ(written(), Greeting);
    for (int attempt = 3; attempt <= 4; ++attempt) {
        proxyAcceptsNextDial();
        ASSERT_FALSE(run(ProxyReplyMs + 4100));
        EXPECT_EQ(connects(), attempt);
        EXPECT_EQ(written(), Greeting);
    }
    EXPECT_TRUE(w.boxes().shown().isEmpty());
}

} // namespace
