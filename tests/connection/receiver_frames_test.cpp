// The frame receiver: arrival into the ring, the decoded header, the frames
// handed on, seat names and chat frames.
#include "connection/Receiver.h"
#include "frames_fixture.h"
#include "platform/Faults.h"
#include "support/ExpectFaults.h"
#include "wire/ServerMessages.h"

#include <stdexcept>

namespace torvelle::testing {
namespace {

using namespace torvelle::connection;

// Feeds bytes through the fake socket into the real arrival handler, then takes frames with
// RecvFrame.
class ReceiverTest : public ConnTest {
protected:
    ReceiverTest()
    {
        // The full-ring test expects its restore message to be addressed to this title.
        w.hall().setPresent(QString::fromUtf8("Vemba山庄"));
        // Makes deliver() run the arrival handler at once; the int argument is ignored.
        w.socket().onDataArrival = [this](int) { Winsock1_DataArrival(c); };
    }
    void arrive(const MsgFrame& f) { w.socket().deliver(f.toByteArray()); }
    // One frame in, taken by the receiver and handed on.
    std::optional<MsgFrame> receive(const MsgFrame& f)
    {
        arrive(f);
        return RecvFrame(c);
    }
};

TEST_F(ReceiverTest, ArrivalStoresEveryByteAndArmsTheReceiveJob)
{
    // The job is preset to Flag False, Count 5, so the test can see arrival arm it and reset its
    // count.
    conn.SoftTimers[RecvJob] = {False, 5};
    // 273 bytes are one 272-byte frame plus 1 byte. The first RecvFrame takes the frame and leaves
    // 1 byte. The second takes nothing and leaves the read position at 272.
    w.socket().deliver(QByteArray(273, '\x07'));
    EXPECT_EQ(conn.RecvRing.waiting(), 273);
    EXPECT_EQ(conn.SoftTimers[RecvJob].Flag, True);
    EXPECT_EQ(conn.SoftTimers[RecvJob].Count, 0);

    EXPECT_TRUE(RecvFrame(c));
    EXPECT_EQ(conn.RecvRing.waiting(), 1);
    EXPECT_FALSE(RecvFrame(c));   // fewer than 272 bytes: nothing taken
    EXPECT_EQ(conn.RecvRing.readPos(), 272);
}

TEST_F(ReceiverTest, AByteIntoAFullRingRestoresTheHallThenEnds)
{
    // RingCapacity bytes still fit. One more byte restores the hall window with a single sent
    // SysCommand/ScRestore message, then ends the program.
    w.socket().deliver(QByteArray(connection::RingCapacity, '\0'));
    ASSERT_FALSE(w.process().ended());
    EXPECT_THROW(w.socket().deliver(QByteArray(1, '\0')), fake::ProgramEnded);
    ASSERT_EQ(w.hall().outgoing().size(), 1);
    const auto& msg = w.hall().outgoing().front();
    EXPECT_EQ(msg.title, QString::fromUtf8("Vemba山庄"));
    EXPECT_EQ(msg.message, hallmsg::SysCommand);
    EXPECT_EQ(msg.wParam, hallmsg::ScRestore);
    EXPECT_EQ(msg.flags, HallMessage::Sent);
}

TEST_F(ReceiverTest, AFullRingWithTheHallGoneEndsWithoutAMessage)
{
    w.hall().setPresent(QString::fromUtf8("Vemba山庄"), false);
    // The earlier test shows RingCapacity is the most the ring holds, so RingSize bytes in one
    // delivery overflow it. With the hall absent, no restore message goes out.
    EXPECT_THROW(w.socket().deliver(QByteArray(connection::RingSize, '\0')), fake::ProgramEnded);
    for (const auto& m : w.hall().outgoing())
        EXPECT_NE(m.wParam, hallmsg::ScRestore);
}

TEST_F(ReceiverTest, DuringTheProxyHandshakeBytesGoToTheReplyBuffer)
{
    // While LinkReady is False, bytes go to ProxyBuf, with ProxyWr as the next write index (2
    // after two bytes). The ring and the receive job stay untouched. 2 + 1022 = 1024 bytes in
    // total end the program.
    conn.LinkReady = False;
    w.socket().deliver(bytesOf({0x05, 0x02}));
    EXPECT_EQ(conn.ProxyWr, 2);
    EXPECT_EQ(conn.ProxyBuf[1], 0x02);
    EXPECT_TRUE(conn.RecvRing.empty());
    EXPECT_EQ(conn.SoftTimers[RecvJob].Flag, False);
    EXPECT_THROW(w.socket().deliver(QByteArray(1022, '\0')), fake::ProgramEnded);
}

TEST_F(ReceiverTest, HeaderDecoding)
{
    struct Case { MsgFrame frame; MsgHead head; };
    // Type 17 keeps all four words signed. For type 5, w0 and w1 become their low bytes: -2 =
    // 0xFFFE gives 254, and 300 = 0x012C gives 44. In the third case, body byte 5 overwrites b2
    // with 0x33, byte 2 is not decoded, and seat byte 0x14 decodes as 4.
    const Case cases[] = {
        {F({.type = 17, .w = {-2, 300, 0x7FFF, -32768}}),
         {.type = 17, .w0 = -2, .w1 = 300, .w2 = 0x7FFF, .w3 = -32768}},
        {F({.type = 5, .w = {-2, 300}}), {.type = 5, .w0 = 254, .w1 = 44}},
        {F({.type = 5, .seat = 0x14, .b4 = 0x88, .body = {{2, 0x01}, {5, 0x33}}}),
         {.type = 5, .b2 = 0x33, .seat = 4, .b4 = 0x88}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.frame.type());
        EXPECT_EQ(wire::DecodeHead(k.frame), k.head);
    }
}

TEST_F(ReceiverTest, SeatNamesAppendUpToTheFirstZeroByte)
{
    struct Case { int seat; int index; };
    // Seat bits map to name slots: 1 and 0 go to slot 0, 2 to slot 1, 4 to slot 2. The body "ab",
    // 0, "c" stops at the zero. The frame is received twice, so the slot holds "abab".
    for (const Case k : {Case{2, 1}, Case{4, 2}, Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(k.seat);
        conn.SeatNames = {};
        const MsgFrame name = F({.type = 3, .seat = k.seat, .body = {{16, 0x61}, {17, 0x62}, {18, 0}, {19, 0x63}}});
        receive(name);
        receive(name);
        EXPECT_EQ(conn.SeatNames[static_cast<std::size_t>(k.index)], "abab");
    }
}

TEST_F(ReceiverTest, SeatNameBeyondTheTableEndsTheFrameButItStaysDecoded)
{
    // Seat 8 has no slot, so no name is stored. The frame is still returned and the read position
    // still advances one frame.
    const MsgFrame name = F({.type = 3, .seat = 8, .w = {7}, .body = {{16, 0x61}}});
    EXPECT_EQ(receive(name), name);
    EXPECT_EQ(conn.SeatNames, (std::array<QString, 3>{}));
    EXPECT_EQ(conn.RecvRing.readPos(), 272);
}

TEST_F(ReceiverTest, EveryFrameTakenIsHandedOnAsItCame)
{
    for (const MsgFrame& f : {F({.type = 6, .w = {8}}), F({.type = 2, .w = {0, 0, 0, 0x4013}}), F({.type = 29}),
                              F({.type = 19, .body = {{16, 0x41}}})}) {
        SCOPED_TRACE(int(f.type()));
        EXPECT_EQ(receive(f), f);
    }
}

TEST_F(ReceiverTest, ReadPositionGrowsBy272PerCallAndWrapsAtTheRingEnd)
{
    // Both positions start one frame before the ring's end. The first frame ends exactly at the
    // wrap, and readPos then goes (RingSize-272+272)%RingSize = 0, then 272, then 544.
    conn.RecvRing.setReadPos(connection::RingSize - 272);
    conn.RecvRing.setWritePos(connection::RingSize - 272);
    const MsgFrame frames[] = {F({.type = 3, .seat = 1}), F({.type = 19}), F({.type = 200})};
    for (const MsgFrame& f : frames)
        arrive(f);
    int32_t expected = connection::RingSize - 272;
    for (const MsgFrame& f : frames) {
        EXPECT_EQ(RecvFrame(c), f);
        expected = (expected + 272) % connection::RingSize;
        EXPECT_EQ(conn.RecvRing.readPos(), expected) << int(f.type());
    }
}

class ChatReceiveTest : public ReceiverTest {
protected:
    ChatReceiveTest()
    {
        // Players[0] is the own seat, with bit 1. The chat listener calls display through the
        // member, so a test can replace display after construction.
        c.table.Players[0].SeatBit = 1;
        c.table.Players[0].Name = "me";
        c.table.Players[1].Name = "bob";
        c.table.Players[2].Name = "cat";
        c.events.chatReceived.listen([this](const ReceivedChat& chat) { display(chat); });
        c.events.pluginChat.listen([this](const PluginChatFrame& e) { plugin.append(e.frame); });
    }
    QList<ReceivedChat> shown;
    QList<MsgFrame> plugin;
    std::function<void(const ReceivedChat&)> display = [this](const ReceivedChat& chat) { shown.append(chat); };
};

TEST_F(ChatReceiveTest, ChatFrameIsDecodedAndToldToTheLayersAbove)
{
    // The text bytes D6 D0, 41 stop at the zero, so 42 is dropped. w0 gives kind 1 and w3 gives
    // number 3.
    const MsgFrame f = F({.type = 19, .seat = 4, .w = {1, 0, 97, 3},
                          .body = {{16, 0xD6}, {17, 0xD0}, {18, 0x41}, {19, 0}, {20, 0x42},
                                   {217, 'b'}, {218, 'o'}, {219, 'b'}}});
    receive(f);
    ASSERT_EQ(shown.size(), 1);
    const ReceivedChat& chat = shown.front();
    EXPECT_EQ(chat.text, QString::fromUtf8("中A"));
    EXPECT_EQ(chat.kind, 1);
    EXPECT_EQ(chat.number, 3);
    EXPECT_EQ(chat.senderName, "bob");
    EXPECT_EQ(chat.seatBit, 4);   // not turned into a relative seat
}

TEST_F(ChatReceiveTest, PluginMarkedFramesGoOnlyToThePlugin)
{
    for (int marker : {272, 260}) {
        // The marker sits big-endian in bytes 238–239: 272 is 0x01 0x10 and 260 is 0x01 0x04. Both
        // go only to the plugin listener.
        receive(F({.type = 19, .seat = 4, .body = {{238, marker >> 8}, {239, marker & 0xFF}}}));
    }
    EXPECT_EQ(plugin.size(), 2);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(ChatReceiveTest, AFailingChatDisplayEndsOnlyThatFrame)
{
    display = [](const ReceivedChat&) { throw std::runtime_error("list gone"); };
    const MsgFrame chat = F({.type = 19, .seat = 4, .w = {0, 0, 0, 5}});
    {
        // Exactly one fault is expected. The failing display ends decoding of that frame only. The
        // read position still moves one frame, and the next seat-name frame is stored normally.
        test::ExpectFaults expect(1);
        EXPECT_EQ(receive(chat), chat);   // still handed on to the dispatcher
    }
    EXPECT_EQ(LastFault(), QStringLiteral("torvelle.session decoding message 19: list gone"));
    EXPECT_EQ(conn.RecvRing.readPos(), 272);
    receive(F({.type = 3, .seat = 1, .body = {{16, 'x'}}}));
    EXPECT_EQ(conn.SeatNames[0], "x");
}

TEST_F(ChatReceiveTest, EndingTheProgramInsideTheChatDisplayIsNotSwallowed)
{
    display = [this](const ReceivedChat&) { w.process().end(); };
    arrive(F({.type = 19, .seat = 4}));
    // A program end raised inside the display passes out of RecvFrame rather than being recorded
    // as a fault.
    EXPECT_THROW(RecvFrame(c), fake::ProgramEnded);
}

} // namespace
} // namespace torvelle::testing
