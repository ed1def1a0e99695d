// The client against a scripted server over a real loopback connection: the
// test world's clock drives the tick, the socket is the program's own.
#include "loopback_fixture.h"

#include "connection/Senders.h"
#include "wire/ClientMessages.h"

using namespace torvelle;
using namespace torvelle::testing;

namespace {

class LoopbackTest : public LoopbackServerTest {
protected:
    QTcpSocket* peer = nullptr;

    int listen() { return LoopbackServerTest::listen(24000, 97); }
    // Until done() or 5 s.
    bool tickUntil(const std::function<bool()>& done) { return LoopbackServerTest::tickUntil(done, 5000, 10); }
    QByteArray readFrame()
    {
        tickUntil([&] { return peer->bytesAvailable() >= FrameSize; });
        return peer->read(FrameSize);
    }
};

} // namespace

TEST_F(LoopbackTest, LogsInExchangesFramesAndSeesTheLinkDropped)
{
    const int port = listen();
    ASSERT_NE(port, 0);
    w.process().setCommandLine(line({{4, QString::number(port)}}));
    ASSERT_NO_THROW(connection::Form_Load(client));
    ASSERT_TRUE(tickUntil([&] { return server.hasPendingConnections(); }));
    peer = server.nextPendingConnection();

    // The login frame, byte-exact, on a tick.
    MsgFrame login;
    login[3] = 18;
    login[14] = 1;
    for (int i = 0; i < 5; ++i)
        login[static_cast<std::size_t>(16 + i)] = static_cast<uint8_t>("alice"[i]);
    login[32] = 'p';
    login[33] = 'w';
    EXPECT_EQ(readFrame(), login.toByteArray());

    // Server to client: two seat-name pieces, taken in order on the tick.
    peer->write(F({.type = 3, .seat = 1, .body = {{16, 'a'}, {17, 'b'}}}).toByteArray()
                + F({.type = 3, .seat = 1, .body = {{16, 'c'}, {17, 'd'}}}).toByteArray());
    ASSERT_TRUE(tickUntil([&] { return client.conn.SeatNames[0].size() == 4; }));
    EXPECT_EQ(client.conn.SeatNames[0], QStringLiteral("abcd"));

    // Client to server through the send ring.
    client.conn.SessionBytes = {0x5A, 0xA5};
    connection::SendFrame(client, wire::EncodeDiscard(2, 0, {0, 0, 0, 0x4013}));
    const MsgFrame out = MsgFrame::fromByteArray(readFrame());
    EXPECT_EQ(out.type(), 2);
    EXPECT_EQ(out.word(3), 0x4013);
    EXPECT_EQ(slice(out, 260, 2), bytesOf({0x5A, 0xA5}));

    // The server drops the link: the client stays while the hall is there,
    // and ends within a tick once the hall is gone.
    peer->disconnectFromHost();
    ASSERT_TRUE(tickUntil([&] { return socket.state() != Socket::Connected; }));
    w.advance(200);
    w.hall().setPresent(kHall, false);
    EXPECT_THROW(w.advance(50), fake::ProgramEnded);
}
