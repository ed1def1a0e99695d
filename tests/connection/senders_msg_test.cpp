// The frames the client sends: the encoders' bytes, the own claims' option
// byte and shown-hand list, and the token stamped when a frame is queued.
#include "connection/Senders.h"
#include "frames_fixture.h"
#include "play/Claims.h"
#include "wire/ClientMessages.h"

namespace torvelle::testing {
namespace {

using namespace torvelle::connection;

class SendersTest : public ConnTest {
protected:
    SendersTest()
    {
        // SessionBytes are the token stamped into bytes 260–261. Alice's name and seat feed the
        // chat encoder.
        conn.SessionBytes = {0x5A, 0xA5};
        c.table.Players[0].Name = "alice";
        c.table.Players[0].SeatBit = 2;
    }
    MsgFrame send(const MsgHead& head)
    {
        SendFrame(c, wire::EncodeHead(head));
        return onlySentFrame();
    }
    MsgFrame chat(const QString& text, int kind)
    {
        const auto f = wire::EncodeChat({.seat = 2, .kind = static_cast<int16_t>(kind), .text = text, .ownName = "alice"});
        // value_or lets the test go on after a failed expectation.
        EXPECT_TRUE(f.has_value());
        SendFrame(c, f.value_or(MsgFrame{}));
        return onlySentFrame();
    }
    // The own claim with the given action and no tiles.
    MsgFrame claim(int action)
    {
        play::SendClaim(c, action, {});
        return onlySentFrame();
    }
};

TEST_F(SendersTest, HeaderWordsAreBigEndianTwosComplementAndTheTokenIsStamped)
{
    conn.SoftTimers[SendJob] = {False, 7};
    const MsgFrame f = send({.type = 24, .b2 = 3, .seat = 2, .b4 = 4, .w0 = 300, .w1 = -2, .w2 = -1, .w3 = 1});
    // Bytes 0–7 are 0, 0, 0, type, 0, b2, seat, b4. The words follow big-endian: 300 → 01 2C, -2 →
    // FF FE, -1 → FF FF, 1 → 00 01. The job preset Flag False, Count 7 shows sending arms it.
    EXPECT_EQ(slice(f, 0, 16), bytesOf({0, 0, 0, 24, 0, 3, 2, 4, 0x01, 0x2C, 0xFF, 0xFE, 0xFF, 0xFF, 0x00, 0x01}));
    EXPECT_EQ(slice(f, 260, 2), bytesOf({0x5A, 0xA5}));
    EXPECT_EQ(f.toByteArray().mid(16, 244), QByteArray(244, '\0'));
    EXPECT_EQ(f.toByteArray().mid(262), QByteArray(10, '\0'));
    EXPECT_EQ(conn.SoftTimers[SendJob].Flag, True);
    EXPECT_EQ(conn.SoftTimers[SendJob].Count, 0);
}

TEST_F(SendersTest, ChatTextIsCutTo100CharactersAndNamesTheSenderForPhrasesAndEmoticons)
{
    struct Case { QString text; int kind; QByteArray textBytes; bool name; };
    const QString han100 = QString(100, QChar(0x4E2D));   // 中 = D6 D0
    QByteArray han200;
    for (int i = 0; i < 100; ++i)
        han200.append("\xD6\xD0", 2);
    // The limit is 100 characters, not bytes: 100 Han characters become 200 two-byte codes and
    // "yz" is cut off. The text area is bytes 16–215, zero-padded. The sender's name fills bytes
    // 217–221 only for kinds 1–3.
    const Case cases[] = {
        {QString(150, 'x'), 0, QByteArray(100, 'x'), false},
        {han100 + "yz", 0, han200, false},
        {"hi", 1, "hi", true},
        {"hi", 2, "hi", true},
        {"hi", 3, "hi", true},
        {"hi", 4, "hi", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        const MsgFrame f = chat(k.text, k.kind);
        const QByteArray all = f.toByteArray();
        EXPECT_EQ(all.mid(16, k.textBytes.size()), k.textBytes);
        EXPECT_EQ(all.mid(16 + k.textBytes.size(), 216 - 16 - k.textBytes.size()),
                  QByteArray(200 - k.textBytes.size(), '\0'));
        EXPECT_EQ(f[216], 0);
        const QByteArray name = k.name ? bytesOf({0x61, 0x6C, 0x69, 0x63, 0x65}) : QByteArray(5, '\0');
        EXPECT_EQ(all.mid(217, 5), name);
        EXPECT_EQ(all.mid(222, 38), QByteArray(38, '\0'));
    }
}

TEST_F(SendersTest, EmptyChatMakesNoFrame)
{
    EXPECT_FALSE(wire::EncodeChat({.seat = 2, .kind = 1, .ownName = "alice"}).has_value());
}

TEST_F(SendersTest, ClaimCarriesTheShowHandListOnceTheDeclarationIsDue)
{
    c.table.LiangSend = True;
    c.table.LiangPending = False;
    c.table.AnDaoChosenCount = 2;
    c.table.AnDaoChosen[0].Tile = 0x13;
    c.table.AnDaoChosen[1].Tile = 0x27;
    const MsgFrame f = claim(128);
    // Byte 17 carries the count 2 and the tiles start at byte 20. Sending clears LiangSend.
    EXPECT_EQ(slice(f, 16, 7), bytesOf({0x01, 0x02, 0x00, 0x00, 0x13, 0x27, 0x00}));
    EXPECT_EQ(c.table.LiangSend, False);
}

TEST_F(SendersTest, ClaimWaitsWithTheListWhileTheDeclarationIsPending)
{
    c.table.LiangSend = True;
    c.table.LiangPending = True;
    c.table.AnDaoChosenCount = 1;
    c.table.AnDaoChosen[0].Tile = 0x13;
    // While the declaration is pending the body stays empty, and LiangSend stays set for a later
    // claim.
    const MsgFrame f = claim(1);
    EXPECT_EQ(f.toByteArray().mid(16, 244), QByteArray(244, '\0'));
    EXPECT_EQ(c.table.LiangSend, True);
}

TEST_F(SendersTest, ShowHandValuesThatDoNotFitAByteLeaveItZero)
{
    c.table.LiangSend = True;
    c.table.AnDaoChosenCount = 5;   // only four triplets exist
    for (auto& g : c.table.AnDaoChosen)
        g.Tile = 0x19;
    c.table.AnDaoChosen[2].Tile = 0x119;
    const MsgFrame f = claim(0);
    // The count byte carries 5 as given. 0x119 does not fit a byte, so byte 22 is 0. Byte 24, past
    // the four entries, stays 0.
    EXPECT_EQ(slice(f, 16, 9), bytesOf({0x01, 0x05, 0, 0, 0x19, 0x19, 0x00, 0x19, 0x00}));
}

TEST_F(SendersTest, DiscardAndClaimCarryThePromptOption)
{
    c.play.PromptOption = 0x21;
    // PromptOption goes into byte 7 for claims and discards. A continue frame sent through
    // SendFrame keeps 0 there, so the option comes from those senders, not from SendFrame.
    EXPECT_EQ(claim(1)[7], 0x21);
    play::SendDiscard(c, 0x13, 0);
    EXPECT_EQ(onlySentFrame()[7], 0x21);
    SendFrame(c, wire::EncodeContinue(2));
    EXPECT_EQ(onlySentFrame()[7], 0);
}

TEST_F(SendersTest, APassedOnFrameGetsTheTokenAndIsQueuedAsIs)
{
    MsgFrame raw = F({.type = 45, .seat = 2, .w = {0x0408}, .body = {{100, 0xEE}, {260, 1}, {261, 2}}});
    conn.SoftTimers[SendJob] = {False, 9};
    // SendFrame overwrites the frame's own bytes 260–261 with the token, leaves every other byte
    // unchanged and arms the send job.
    SendFrame(c, raw);
    raw[260] = 0x5A;
    raw[261] = 0xA5;
    EXPECT_EQ(onlySentFrame(), raw);
    EXPECT_EQ(conn.SoftTimers[SendJob].Flag, True);
    EXPECT_EQ(conn.SoftTimers[SendJob].Count, 0);
}

} // namespace
} // namespace torvelle::testing
