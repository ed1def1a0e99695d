// The stand-in server's frames, byte by byte as the client reads them: the
// messages it makes from its table state, encoded by the wire library.
#include "FrameTrace.h"
#include "Frames.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace tableserver;

namespace {
// The session token placed at bytes 260 and 261 of the hand-built login below.
const Token kTok{0x5A, 0xA5};
}

TEST(TableServerFrames, LoginReplyCarriesResultAndSeconds)
{
    // Type 18 sits at byte 3. The four words w0..w3 put their low bytes at 9, 11, 13 and 15, as
    // the later frames also show.
    const Frame f = wire::EncodeLoginReply({.result = 1, .turnSeconds = 8, .timeoutLimit = 3});
    EXPECT_EQ(f[2], 0);
    EXPECT_EQ(f[3], 18);
    EXPECT_EQ(f[9], 3);   // w0: time-out limit
    EXPECT_EQ(f[11], 8);  // w1: turn seconds
    EXPECT_EQ(f[15], 1);  // w3: accepted
    EXPECT_EQ(f[16], 0);  // no advertisement page
}

TEST(TableServerFrames, UserInfoFieldsSitAtTheirOffsets)
{
    // The account lands at byte 16 and the nickname at 168, NUL-ended at 171. Gold is
    // little-endian at 96 (0x0102 gives 02, 01) and the user id is little-endian at 226.
    UserRecord u;
    u.account = "bob";
    u.nickName = "bob";
    u.gold = 0x0102;
    u.userId = 1001;
    Frame f = wire::EncodeUserFrame(userInfoMessage(2, u));
    EXPECT_EQ(f[3], 20);
    EXPECT_EQ(f[6], 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f[16]), 3), "bob");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f[168]), 3), "bob");
    EXPECT_EQ(f[171], 0);
    EXPECT_EQ(f[48], 'm');
    EXPECT_EQ(f[96], 0x02);
    EXPECT_EQ(f[97], 0x01);
    // "新手" and "玩家" as GBK pairs.
    EXPECT_EQ(f[112], 0xD0);
    EXPECT_EQ(f[113], 0xC2);
    EXPECT_EQ(f[184], 0xCD);
    EXPECT_EQ(f[226] | f[227] << 8, 1001);
    EXPECT_EQ(f[255], 1);
}

TEST(TableServerFrames, HandStartDealDrawAndPrompt)
{
    // The seat byte 6 carries a one-bit mask; elsewhere the three seats show as 1, 2 and 4. The
    // dice fill the four words, and byte 18 stays 0 without a doubling option.
    Frame f = wire::EncodeHandStart({.seat = 4, .dice = {3, 4, 2, 5}});
    EXPECT_EQ(f[3], 4);
    EXPECT_EQ(f[6], 4);
    EXPECT_EQ((std::array<int, 4>{f[9], f[11], f[13], f[15]}), (std::array<int, 4>{3, 4, 2, 5}));
    EXPECT_EQ(f[18], 0);

    // Deal and draw frames carry tiles in the low bytes of the words; a draw uses only the last
    // word.
    f = wire::EncodeDeal({.seat = 1, .tiles = {0x21, 0x85, 0x15, 0x17}});
    EXPECT_EQ((std::array<int, 4>{f[9], f[11], f[13], f[15]}),
              (std::array<int, 4>{0x21, 0x85, 0x15, 0x17}));
    f = wire::EncodeDraw({.seat = 2, .tiles = {0, 0, 0, 0x29}});
    EXPECT_EQ(f[3], 5);
    EXPECT_EQ(f[15], 0x29);

    // The option goes to byte 7 and the claim bits to w0, with Pass, Pong and Win giving 1 + 8 +
    // 128. Byte 16 flags the declare, hints run from byte 20 until a 0, and the seconds sit at
    // byte 100.
    PromptInfo p;
    p.option = 7;
    p.claims = action::Pass | action::Pong | action::Win;
    p.mayDeclare = true;
    p.hints = {0x17, 0x81};
    p.seconds = 8;
    f = wire::EncodeTurnPrompt(promptMessage(1, p));
    EXPECT_EQ(f[3], 6);
    EXPECT_EQ(f[7], 7);
    EXPECT_EQ(f[9], 1 + 8 + 128);
    EXPECT_EQ(f[16], 1);
    EXPECT_EQ(f[20], 0x17);
    EXPECT_EQ(f[21], 0x81);
    EXPECT_EQ(f[22], 0);
    EXPECT_EQ(f[100], 8);
}

TEST(TableServerFrames, SettlementRowsAndSeatResult)
{
    // The hu pattern kPatQiDui | kPatQingYiSe is 0x00100004, written high byte first across bytes
    // 16..19. The hand total is huAmount + kongAmount = 10000 - 20 = 9980, little-endian at 36.
    // The kong record 1, 0x25, 4 shows at bytes 67, 68 and 70.
    Settlement st;
    st.baseStake = 10;
    SeatSettlement& s = st.seats[1];
    s.huPaiKind = kPatQiDui | kPatQingYiSe;
    s.won = s.selfDrawn = s.handHasWinner = s.banker = true;
    s.huAmount = 10000;
    s.kongAmount = -20;
    s.kongs = {KongRecord{1, 0x25, 4}};
    const Frame f = wire::EncodeSettlement(settlementMessage(2, st, 1, QStringLiteral("高")));
    EXPECT_EQ(f[3], 17);
    // Rows hold big-endian values; row 1 is the coins argument, 1, passed to settlementMessage.
    EXPECT_EQ(f[10] << 8 | f[11], 10);   // row 0: base stake
    EXPECT_EQ(f[14] << 8 | f[15], 1);    // row 1: coins
    EXPECT_EQ(f[16], 0x00);              // huPaiKind b3..b0
    EXPECT_EQ(f[17], 0x10);
    EXPECT_EQ(f[18], 0x00);
    EXPECT_EQ(f[19], 0x04);
    EXPECT_EQ(f[21], 1);  // self-drawn
    EXPECT_EQ(f[27], 1);  // banker
    EXPECT_EQ(f[33], 1);  // a hand with a winner
    EXPECT_EQ(f[34], 1);  // won
    EXPECT_EQ(f[36] | f[37] << 8, 9980);
    EXPECT_EQ(f[44], 1);
    EXPECT_EQ(f[45], 0xB8);  // 高
    EXPECT_EQ(f[46], 0xDF);
    EXPECT_EQ(f[66], 1);
    EXPECT_EQ(f[67], 1);
    EXPECT_EQ(f[68], 0x25);
    EXPECT_EQ(f[70], 4);
    EXPECT_EQ(f[103], 1);
    EXPECT_EQ(f[106] | f[107] << 8, 10000);

    // A seat result for a loss of 10 writes the magnitude, 10, and leaves w1 at 0 as the sign
    // marker.
    st.seats[0].huAmount = -10;
    const Frame r = wire::EncodeSeatResult(seatResultMessage(1, st.seats[0]));
    EXPECT_EQ(r[3], 9);
    EXPECT_EQ(r[11], 0);  // w1 = 0: the client negates bytes 16..23
    EXPECT_EQ(r[16], 10);
    EXPECT_EQ(r[17], 0);
    EXPECT_EQ(r[24], 10);
    EXPECT_EQ(r[128], 1);
    EXPECT_EQ(r[129], 10);

    // The trace shows the pattern in hex, the marks that are set, and amounts with an explicit
    // sign. A negative huAmount traces as win=-30.
    const std::string line = describeFrame("send", f);
    EXPECT_NE(line.find("won=1 pattern=00100004 marks=[selfdrawn,banker] hand=+9980 win=+10000 kongs=[1:"), std::string::npos)
        << line;
    EXPECT_NE(line.find(":4]"), std::string::npos) << line;
    st.seats[1].huAmount = -30;
    const std::string lost = describeFrame("send", wire::EncodeSettlement(settlementMessage(2, st, 1, QString())));
    EXPECT_NE(lost.find("win=-30"), std::string::npos) << lost;
}

TEST(TableServerFrames, TableStateAndSnapshot)
{
    // A formed table reports kind 2 at byte 15, and its reconnect id is copied byte for byte to
    // 268..271.
    Frame f = wire::EncodeTableStatus({.kind = wire::TableStatus::TableFormed, .seat = 1, .reconnectId = {0x80, 1, 0, 0}});
    EXPECT_EQ(f[3], 16);
    EXPECT_EQ(f[15], 2);
    EXPECT_EQ((std::array<int, 4>{f[268], f[269], f[270], f[271]}), (std::array<int, 4>{0x80, 1, 0, 0}));

    // Snapshot tiles are byte pairs from 16: a tag byte (0x20 face-up, 0x10 concealed) and then
    // the tile. Three face-up pairs fill 16..21, the two concealed pairs fill 22..25, and a 0 ends
    // the list at 26.
    SnapshotSeat s;
    s.riverCount = 5;
    s.frontTaken = 47;
    s.backWord = snapshotBackWord(1);
    s.faceUp = {0x25, 0x25, 0x25};
    s.concealed = {0x81, 0x15};
    f = wire::EncodeSeatSnapshot(snapshotMessage(4, s));
    EXPECT_EQ(f[3], 40);
    EXPECT_EQ(f[7], 5);
    EXPECT_EQ(f[11], 47);
    EXPECT_EQ(f[16], 0x20);
    EXPECT_EQ(f[17], 0x25);
    EXPECT_EQ(f[22], 0x10);
    EXPECT_EQ(f[23], 0x81);
    EXPECT_EQ(f[24], 0x10);
    EXPECT_EQ(f[25], 0x15);
    EXPECT_EQ(f[26], 0);
}

TEST(TableServerFrames, SnapshotBackWordMovesTheClientsBackPointer)
{
    // The client moves its back pointer B by the word m: m even gives B + m - 3,
    // m odd gives B + m + 1. The back draws take B, B + 1, then B - 2, B - 1, ...
    for (int taken = 0; taken < 12; ++taken) {
        const int m = snapshotBackWord(taken);
        const int moved = ((m % 2 == 0 ? m - 3 : m + 1) + 84) % 84;
        const int expected = ((taken % 2 == 0 ? -taken : -taken + 2) + 84) % 84;
        EXPECT_EQ(moved, expected) << taken;
    }
}

TEST(TableServerFrames, DecodesTheClientsMessages)
{
    // A login built by hand: type 28 at byte 3, the account at 16, the password at 32, the token
    // at 260. The reconnect id is little-endian at 268, so 0x80 + 0x01 * 256 = 384.
    Frame login{};
    login[3] = 28;
    login[14] = 1;
    std::memcpy(&login[16], "alice", 5);
    std::memcpy(&login[32], "secret", 6);
    login[260] = 0x5A;
    login[261] = 0xA5;
    login[268] = 0x80;
    login[269] = 0x01;
    auto l = loginOf(login);
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->reconnect);
    EXPECT_EQ(l->userName, "alice");
    EXPECT_EQ(l->userPass, "secret");
    EXPECT_EQ(l->reconnectId, 384u);
    EXPECT_EQ(l->token, kTok);
    login[16] = 0;
    EXPECT_FALSE(loginOf(login));   // no account

    // Claim words carry their tiles as 0x20xx, with the tile in the low byte. A claim can instead
    // carry a shown hand, which decodes with its tiles in order.
    Frame a = wire::EncodeClaim({.seat = 1, .option = 9, .words = {action::Pong, 0x2025, 0x2025, 0x2025}});
    auto act = wire::DecodeClaim(a);
    ASSERT_TRUE(act);
    EXPECT_EQ(act->words[0], action::Pong);
    EXPECT_EQ(act->option, 9);
    EXPECT_EQ(act->words[3] & 0xFF, 0x25);
    EXPECT_FALSE(act->shownHand);

    a = wire::EncodeClaim({.seat = 1, .option = 9, .shownHand = wire::ShownHandOut{2, {0x81, 0x15}}});
    act = wire::DecodeClaim(a);
    ASSERT_TRUE(act && act->shownHand);
    EXPECT_EQ(act->shownHand->tiles, (std::vector<std::int16_t>{0x81, 0x15}));

    // A discard marks its tile with 0x4000 in word 3; the decoder keeps the whole word, so the
    // test masks out the low byte.
    const Frame d = wire::EncodeDiscard(1, 3, {0, 1, 0, 0x4029});
    auto dis = wire::DecodeDiscard(d);
    ASSERT_TRUE(dis);
    EXPECT_EQ(dis->words[3] & 0xFF, 0x29);
    EXPECT_EQ(dis->words[1], 1);

    // A bare type-16 frame with byte 6 set and no token decodes as a stand-up. The encoded
    // continue decodes as ready.
    Frame standUp{};
    standUp[3] = 16;
    standUp[6] = 1;
    auto c = wire::DecodeContinue(standUp);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->standUp);
    EXPECT_FALSE(c->ready);
    Frame ready = wire::EncodeContinue(1);
    ready.setToken(kTok);
    c = wire::DecodeContinue(ready);
    EXPECT_TRUE(c->ready && !c->standUp);
    // A claim frame must not decode as a discard.
    EXPECT_FALSE(wire::DecodeDiscard(a));
}

TEST(TableServerFrames, TraceLineNamesTypeSeatWordsAndBody)
{
    // Word 3 is 0x29, which prints as 41, and the trace adds the tile's name.
    const std::string line = describeFrame("send", wire::EncodeDraw({.seat = 2, .tiles = {0, 0, 0, 0x29}}));
    EXPECT_EQ(line, "send type=5 Draw seat=2 b4=0 w=0,0,0,41 tile=b9");
}

// The bag, gold and notice messages name what they carry.
TEST(TableServerFrames, TraceLinesOfTheBagGoldAndNotices)
{
    // Each bag, gold and notice frame is paired with the exact trace line it must produce.
    struct Case {
        Frame frame;
        std::string line;
    };
    const Case cases[] = {
        {wire::EncodeBagList({{{3, 20}, {9, 2}}}), "send type=85 Bag seat=0 b4=0 w=0,0,0,0 items=3:20,9:2"},
        {wire::EncodeBagChange({{3, 19}}), "send type=86 BagChange seat=0 b4=0 w=0,0,0,0 item=3 count=19"},
        {wire::EncodeMyGold({-300, QStringLiteral("x")}), "send type=91 Gold seat=0 b4=0 w=0,0,0,0 amount=-300 text=x"},
        {wire::EncodeServerNotice({1, QStringLiteral("1000200")}),
         "send type=95 ServerNotice seat=0 b4=0 w=0,0,0,0 subtype=1 text=1000200"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describeFrame("send", c.frame), c.line);
    wire::PrizeWinners list{.news = true, .records = {{.key = 7}, {.key = 5}}};
    EXPECT_EQ(describeFrame("send", wire::EncodePrizeWinners(list)),
              "send type=94 PrizeList seat=0 b4=0 w=0,0,0,0 news=1 keys=7,5");
    // And what the client sends of them.
    EXPECT_EQ(describeFrame("recv", wire::EncodeItemOrder({3, 3, 1})),
              "recv type=93 ItemOrder seat=0 b4=0 w=0,0,0,0 kind=3 item=3 count=1");
    EXPECT_EQ(describeFrame("recv", wire::EncodePrizeListRequest(100)),
              "recv type=94 PrizeList seat=0 b4=0 w=0,0,0,0 key=100");
    EXPECT_EQ(describeFrame("recv", wire::EncodeNoticeRequest()), "recv type=95 NoticeRequest seat=0 b4=0 w=0,0,0,0");
}
