// The send ring's bound, the frame-moving step of the send job with its held
// plug-in frames, and the login frame.
#include "connection/Senders.h"
#include "frames_fixture.h"
#include "wire/ClientMessages.h"
#include "support/ExpectFaults.h"
#include "platform/Faults.h"

namespace torvelle::testing {
namespace {

using namespace torvelle::connection;

// Frames are pushed with SendFrame and flush drains the ring through SendNextFrame, so each case
// sees exactly which frames the send step lets out, and in what order.
class SendQueueTest : public ConnTest {
protected:
    // Queues n heartbeat-like frames numbered 0..n-1 in w3.
    void queueNumbered(int n)
    {
        for (int i = 0; i < n; ++i) {
            // w3 carries the frame's index, so flush's output can be checked for order and for
            // which frames got in.
            MsgHead h{.type = 24, .seat = 1, .w3 = static_cast<int16_t>(i)};
            SendFrame(c, wire::EncodeHead(h));
        }
    }
    // Writes every queued frame to the (connected) socket.
    QList<MsgFrame> flush()
    {
        // SendNextFrame writes nothing unless the socket is Connected, as the not-connected case
        // shows, so the state is set before draining.
        w.socket().setState(Socket::Connected);
        // Each call moves at most one frame. The loop stops at the first false, which an empty
        // ring gives.
        while (SendNextFrame(c)) {
        }
        QList<MsgFrame> out;
        for (const QByteArray& b : w.socket().sent())
            out.append(MsgFrame::fromByteArray(b));
        return out;
    }
};

TEST_F(SendQueueTest, A512thWaitingFrameIsRefusedAndTheQueuedOnesLeaveIntact)
{
    // Two faults are expected, one for each of the two frames refused below.
    test::ExpectFaults expect(2);
    // Let the ring wrap first, so the bound is measured from the read position.
    conn.SendRing.setReadPos(272 * 100);
    conn.SendRing.setWritePos(272 * 100);
    queueNumbered(511);
    // 511 frames × 272 bytes = 138992 waiting, the most the ring takes. Any further frame is the
    // 512th.
    ASSERT_EQ(conn.SendRing.waiting(), 138992);

    MsgHead extra{.type = 24, .seat = 1, .w3 = 999};
    // Both this frame and the raw type-45 one would be the 512th. Each is refused and waiting
    // stays at 138992.
    SendFrame(c, wire::EncodeHead(extra));
    MsgFrame raw = F({.type = 45});
    SendFrame(c, raw);
    EXPECT_EQ(conn.SendRing.waiting(), 138992);
    // Only the last refusal's text is checked. It names the refused frame's type, 45.
    EXPECT_EQ(LastFault(), QStringLiteral("torvelle.session sending message 45: the send ring is full"));

    const QList<MsgFrame> out = flush();
    ASSERT_EQ(out.size(), 511);
    // The 511 queued frames leave in order, and the 999 frame never got in.
    for (int i = 0; i < 511; ++i)
        ASSERT_EQ(out[i].word(3), i);
}

TEST_F(SendQueueTest, WithFiveHundredTenWaitingANewFrameIsAccepted)
{
    // 510 + 1 = 511 frames, 511 × 272 = 138992 bytes, which is still within the bound.
    queueNumbered(510);
    MsgHead extra{.type = 24, .seat = 1, .w3 = 999};
    SendFrame(c, wire::EncodeHead(extra));
    EXPECT_EQ(conn.SendRing.waiting(), 511 * 272);
    const QList<MsgFrame> out = flush();
    ASSERT_EQ(out.size(), 511);
    EXPECT_EQ(out.back().word(3), 999);
}

TEST_F(SendQueueTest, NothingLeavesWhileTheSocketIsNotConnected)
{
    queueNumbered(1);
    w.socket().setState(Socket::Connecting);
    // False with nothing consumed: the frame's 272 bytes stay waiting.
    EXPECT_FALSE(SendNextFrame(c));
    EXPECT_TRUE(w.socket().sent().isEmpty());
    EXPECT_EQ(conn.SendRing.waiting(), 272);
}

TEST_F(SendQueueTest, FirstArmedPluginFrameOfEachRangeIsHeldTheNextIsWritten)
{
    struct Case { int w0; bool inGame; int held; };   // held: 0 none, 1 or 2
    // w0 from 0x0408 to 0x040F goes to HoldFrame1, and from 0x0C10 to 0x0C17 to HoldFrame2 unless
    // in game. The values just outside each range (0x0407, 0x0410, 0x0C0F, 0x0C18) pass through.
    const Case cases[] = {
        {0x0407, false, 0}, {0x0408, false, 1}, {0x040F, false, 1}, {0x0410, false, 0},
        {0x0C0F, false, 0}, {0x0C10, false, 2}, {0x0C17, false, 2}, {0x0C18, false, 0},
        {0x0C10, true, 0},  {0x0408, true, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.w0);
        // Both holds are re-armed and both slots emptied in each case, so nothing carries over
        // from the case before.
        conn.Hold81 = True;
        conn.Hold182 = True;
        conn.InGame = k.inGame ? True : False;
        conn.HoldFrame1 = conn.HoldFrame2 = MsgFrame{};
        w.socket().clearSent();
        MsgFrame first = F({.type = 45, .w = {k.w0}, .body = {{16, 1}}});
        MsgFrame second = F({.type = 45, .w = {k.w0}, .body = {{16, 2}}});
        SendFrame(c, first);
        SendFrame(c, second);
        const QList<MsgFrame> out = flush();
        // The first frame of a range is the one kept. The hold is then spent, so the second frame
        // of the same range is written.
        EXPECT_EQ(conn.HoldFrame1, k.held == 1 ? first : MsgFrame{});
        EXPECT_EQ(conn.HoldFrame2, k.held == 2 ? first : MsgFrame{});
        const QList<MsgFrame> expected = k.held ? QList<MsgFrame>{second} : QList<MsgFrame>{first, second};
        EXPECT_EQ(out, expected);
    }
}

TEST_F(SendQueueTest, HoldsApplyOnlyToPluginFrames)
{
    conn.Hold81 = True;
    // Type 44 with a w0 inside the first range is still sent, and Hold81 stays armed for a later
    // plugin frame.
    MsgFrame other = F({.type = 44, .w = {0x0408}});
    SendFrame(c, other);
    EXPECT_EQ(flush(), QList<MsgFrame>{other});
    EXPECT_EQ(conn.Hold81, True);
}

TEST_F(SendQueueTest, LoginFrameHoldsTypeFlagNameAndCredential)
{
    // Byte 3 holds 0x12 (18, the type the sent login shows), byte 14 a flag of 1, the name's bytes
    // from 16 and the credential's from 32. Every other byte stays zero.
    ASSERT_TRUE(BuildLoginFrame(c, "alice", "pw"));
    MsgFrame expected;
    expected[3] = 0x12;
    expected[14] = 0x01;
    const QByteArray name = bytesOf({0x61, 0x6C, 0x69, 0x63, 0x65});
    for (int i = 0; i < name.size(); ++i)
        expected[static_cast<std::size_t>(16 + i)] = static_cast<uint8_t>(name[i]);
    expected[32] = 0x70;
    expected[33] = 0x77;
    EXPECT_EQ(conn.LoginFrame, expected);
}

TEST_F(SendQueueTest, LoginInputThatDoesNotFitTheFrameIsRefused)
{
    struct Case { QString name; QString pass; bool ok; };
    // The limits are 16 name bytes (16..31) and 228 credential bytes (32..259), and one more of
    // either is refused. A two-character name or credential outside ASCII is refused too, although
    // it is short.
    const Case cases[] = {
        {QString(16, 'n'), QString(228, 'p'), true},
        {QString(17, 'n'), "pw", false},
        {"alice", QString(229, 'p'), false},
        {QString::fromUtf8("张三"), "pw", false},
        {"alice", QString::fromUtf8("密码"), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name.size());
        conn.LoginFrame = MsgFrame{};
        EXPECT_EQ(BuildLoginFrame(c, k.name, k.pass), k.ok);
        if (!k.ok) {
            // A refused build leaves LoginFrame as it was cleared at the start of the case.
            EXPECT_EQ(conn.LoginFrame, MsgFrame{});
        }
    }
    ASSERT_TRUE(BuildLoginFrame(c, QString(16, 'n'), QString(228, 'p')));
    EXPECT_EQ(slice(conn.LoginFrame, 16, 16), QByteArray(16, 'n'));
    EXPECT_EQ(slice(conn.LoginFrame, 32, 228), QByteArray(228, 'p'));
    // Bytes 260..271 stay zero even after a full-length credential.
    EXPECT_EQ(slice(conn.LoginFrame, 260, 12), QByteArray(12, '\0'));
}

} // namespace
} // namespace torvelle::testing
