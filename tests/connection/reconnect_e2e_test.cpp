// Reconnection over a real loopback connection: a scripted server drops the
// link in the middle of a hand (a frame cut short), the client comes back
// with a reconnect frame, and the server's snapshot rebuilds the table.
#include "loopback_fixture.h"

#include "window/Reconnect.h"
#include "dispatch/Dispatcher.h"
#include "play/HandReset.h"
#include "play/TableLayout.h"
#include "view/TableControls.h"

using namespace torvelle;
using namespace torvelle::testing;

namespace {

constexpr uint8_t TokenA = 0x21, TokenB = 0x43;

class ReconnectE2ETest : public LoopbackServerTest {
protected:
    int listen() { return LoopbackServerTest::listen(24011, 89); }
    // Until done() or 30 s.
    bool tickUntil(const std::function<bool()>& done) { return LoopbackServerTest::tickUntil(done, 30000, 5); }
    QTcpSocket* nextPeer()
    {
        if (!tickUntil([&] { return server.hasPendingConnections(); }))
            return nullptr;
        return server.nextPendingConnection();
    }
    MsgFrame readFrame(QTcpSocket* peer)
    {
        tickUntil([&] { return peer->bytesAvailable() >= FrameSize; });
        return MsgFrame::fromByteArray(peer->read(FrameSize));
    }
    static MsgFrame tokened(MsgFrame f)
    {
        f[260] = TokenA;
        f[261] = TokenB;
        return f;
    }
    // A snapshot frame: b4 discards, front and back counts, entries.
    static MsgFrame snapshot(int seat, int b4, std::initializer_list<std::pair<int, int>> entries)
    {
        MsgFrame f = F({.type = 40, .seat = seat, .b4 = b4, .w = {0, 12, 0, 21}});
        int i = 0;
        for (auto [kind, tile] : entries) {
            f[static_cast<std::size_t>(16 + 2 * i)] = static_cast<uint8_t>(kind);
            f[static_cast<std::size_t>(17 + 2 * i)] = static_cast<uint8_t>(tile);
            ++i;
        }
        return tokened(f);
    }
};

TEST_F(ReconnectE2ETest, TheClientComesBackAndTheSnapshotRebuildsTheTable)
{
    const int port = listen();
    ASSERT_NE(port, 0);
    w.process().setCommandLine(line({{4, QString::number(port)}}));
    ASSERT_NO_THROW(connection::Form_Load(client));
    QTcpSocket* peer = nextPeer();
    ASSERT_NE(peer, nullptr);
    const MsgFrame login = readFrame(peer);
    ASSERT_EQ(login.type(), 18);

    // Logged in; the table formed (the reconnect id 0x12345678); a hand runs.
    MsgFrame status = F({.type = 16, .seat = 2, .w = {0, 0, 0, 2}});
    status.setReconnectId(0x12345678);
    peer->write(tokened(F({.type = 18, .w = {3, 8, 0, 1}})).toByteArray() + tokened(status).toByteArray());
    ASSERT_TRUE(tickUntil([&] { return client.dispatch.ReconnectId[0] == 0x78; }));
    ASSERT_EQ(client.conn.g_bCanRecon, True);
    auto& seats = client.table.Players;
    seats[0].SeatBit = 2; seats[1].SeatBit = 1; seats[2].SeatBit = 4;
    play::ClearHand(client);
    play::InitDesk(client);
    play::ResetGameData(client);
    client.table.WallFront = 20;
    client.table.WallBack = 50;

    // A discard cut short, then the server drops the link.
    peer->write(tokened(F({.type = 2, .seat = 1, .w = {0, 0, 0, 0x13}})).toByteArray().left(120));
    peer->flush();
    ASSERT_TRUE(tickUntil([&] { return client.conn.RecvRing.waiting() == 120; }));
    peer->disconnectFromHost();
    ASSERT_TRUE(tickUntil([&] { return connection::ReconnectWindow(client) != nullptr; }));

    // About 4 s later the client connects again and sends the reconnect frame.
    QTcpSocket* again = nextPeer();
    ASSERT_NE(again, nullptr);
    const MsgFrame reconnect = readFrame(again);
    EXPECT_EQ(reconnect.type(), 28);
    EXPECT_EQ(slice(reconnect, 260, 2), bytesOf({TokenA, TokenB}));
    EXPECT_EQ(slice(reconnect, 268, 4), bytesOf({0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(slice(reconnect, 16, 32), slice(login, 16, 32));   // account and credential kept

    // Accepted; the snapshot: the player holds a pong and four tiles, the
    // left seat two discards, the right seat a red dragon laid aside.
    again->write(tokened(F({.type = 29, .w = {0, 0, 0, 1}})).toByteArray()
                 + snapshot(2, 0, {{0x20, 0x13}, {0x20, 0x13}, {0x20, 0x13}, {0x10, 0x41}, {0x10, 0x42},
                                   {0x10, 0x43}, {0x10, 0x44}}).toByteArray()
                 + snapshot(1, 2, {{0x10, 0x11}}).toByteArray()
                 + snapshot(4, 0, {{0x20, 0x15}, {0x10, 0x22}}).toByteArray());
    const auto& snap = client.dispatch.Snap;
    ASSERT_TRUE(tickUntil([&] { return snap.TableSnapDone == True; }));
    EXPECT_EQ(client.conn.Reconnecting, True);
    EXPECT_EQ(client.conn.HandRunning, True);
    const PlayerState& me = seats[0];
    EXPECT_EQ(me.MeldEnd, 3 + 3);
    EXPECT_EQ(me.HandStart, 4 + 3);
    EXPECT_EQ(me.sum, 4);
    EXPECT_EQ(me.Hand[3].Tile, 0x13);
    EXPECT_EQ(me.Hand[3].Mark, 3);
    EXPECT_EQ(me.Hand[7].Img, 23);   // images from WallFront 20 on
    EXPECT_EQ(seats[2].RedAsideCount, 1);
    EXPECT_EQ(client.table.WallFront, (20 + 12) % 84);
    EXPECT_EQ(client.table.WallBack, (50 + 21 + 1) % 84);
    EXPECT_TRUE(client.view.MainForm.MJ_Image(client.table.LastDiscardImg).Visible);
    EXPECT_EQ(client.table.LastDiscarder, 1);
    // The controller is done once the link is up.
    ASSERT_TRUE(tickUntil([&] { return connection::ReconnectWindow(client) == nullptr; }));
}

} // namespace
