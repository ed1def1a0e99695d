// Seat names, user records, ready marks, the voice draw and the wealth mark.
#include "dispatch/UserInfo.h"
#include "dispatch_fixture.h"

namespace torvelle::testing {
namespace {

using dispatch::FaceNumber;

// Builds a type-20 user record for a seat byte, with the nickname text at byte 16 and the account
// name at byte 168. The body pairs set single bytes before the texts are written.
MsgFrame userFrame(int seat, const QByteArray& nick, const QByteArray& account,
                   std::initializer_list<std::pair<int, int>> body = {})
{
    MsgFrame f = F(20, seat, 0, {}, body);
    PutText(f, 16, nick);
    PutText(f, 168, account);
    return f;
}

// A frame of any type with a name text at byte 16 and word 3 = w3; it is used here for type-3 seat
// names and type-23 ready marks.
MsgFrame nameFrame(int type, int seat, const QByteArray& name, int w3 = 0)
{
    MsgFrame f = F(type, seat, 0, {0, 0, 0, w3});
    PutText(f, 16, name);
    return f;
}

class SeatingTest : public DispatchTest {
protected:
    // Feeds the three seat names for seat bits 1, 2 and 4, in that order.
    void seatNames()
    {
        feed(nameFrame(3, 1, "bob"));
        feed(nameFrame(3, 2, "alice"));
        feed(nameFrame(3, 4, "carol"));
    }
};

TEST_F(SeatingTest, ThirdSeatNameFixesTheSeatsAroundTheOwnAccount)
{
    // The own account arrives with seat bit 2, so Players[0] takes bit 2. Bob (bit 1) lands in
    // relative seat 1 and carol (bit 4) in relative seat 2.
    c.table.Players[0].Name = "alice";
    // The picture is cleared first so the check at the end shows that the third name set it to
    // AnNiuResId[6].
    m.AnNiu(2).setPicture({});
    seatNames();
    const auto& p = c.table.Players;
    EXPECT_EQ(p[0].SeatBit, 2);
    EXPECT_EQ(p[1].Name, L1("bob"));
    EXPECT_EQ(p[1].SeatBit, 1);
    EXPECT_EQ(p[2].Name, L1("carol"));
    EXPECT_EQ(p[2].SeatBit, 4);
    EXPECT_EQ(pictureOf(m.AnNiu(2)), c.view.Ids.AnNiuResId[6].toInt());
    EXPECT_EQ(c.view.AnNiuOn[2], True);
    EXPECT_EQ(c.dispatch.UserFrameCount, 0);
    EXPECT_EQ(c.dispatch.ShowWindReq, True);
}

TEST_F(SeatingTest, SeatNamesWithoutTheOwnAccountChangeNoSeat)
{
    // Without the own name among the three, the preset bits 8, 4 and 2 stay as they are. The
    // plugin receives exactly the two ClearUser calls listed.
    c.table.Players[0].Name = "zed";
    for (int j = 0; j < 3; ++j)
        c.table.Players[j].SeatBit = static_cast<uint8_t>(8 >> j);
    fake::FakePropPlugin& prop = runProp();
    seatNames();
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(c.table.Players[j].SeatBit, 8 >> j);
    EXPECT_EQ(prop.calls, (QStringList{"ClearUser 1", "ClearUser 2"}));
}

TEST_F(SeatingTest, ParserReadsTheRecordFields)
{
    // The nickname is 31 readable characters plus a lone lead byte, and still decodes to 32
    // characters. Gold is bytes 96..97 little-endian (0x04D2 = 1234), byte 209 is VipGrade and
    // byte 64 is SexByte.
    MsgFrame f = userFrame(1, QByteArray(30, 'a') + "b" + "\xC4", "carol",
                           {{96, 0xD2}, {97, 0x04}, {209, 5}, {64, 1}});
    wire::UserRecord u = wire::DecodeUserFrame(f).record;
    EXPECT_EQ(u.NickName.size(), 32);
    EXPECT_TRUE(u.NickName.startsWith(QString(30, 'a') + "b"));
    EXPECT_EQ(u.FaceCode, L1("m1"));
    EXPECT_EQ(u.Gold, 1234.0);
    EXPECT_EQ(u.VipGrade, 5);
    EXPECT_EQ(u.SexByte, 1);
    EXPECT_EQ(u.AccountName, L1("carol"));

    // Here the last two bytes form a complete double-byte pair and decode as one character.
    PutText(f, 16, QByteArray(30, 'a') + "\xC4\xE3");
    u = wire::DecodeUserFrame(f).record;
    EXPECT_EQ(u.NickName, QString(30, 'a') + QStringLiteral("你"));
}

TEST_F(SeatingTest, FaceCodesGiveFaceNumbers)
{
    // m1..m10 give faces 0..9 and pictures 191..200. w3 gives face 12 and w12 gives face 10. m12,
    // m0, m00, mx, m123 and the empty code all fall back to face 0 (picture 191).
    const struct { const char* code; int face; const char* picture; } cases[] = {
        {"m1", 0, "191"}, {"m10", 9, "200"}, {"w3", 12, "403"}, {"m12", 0, "191"}, {"w12", 10, "401"},
        {"m0", 0, "191"}, {"m00", 0, "191"}, {"mx", 0, "191"}, {"m123", 0, "191"}, {"", 0, "191"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.code);
        EXPECT_EQ(FaceNumber(QString::fromLatin1(k.code)), k.face);
        EXPECT_EQ(c.view.Ids.TouResId[static_cast<std::size_t>(k.face)], L1(k.picture));
    }
}

TEST_F(SeatingTest, UserRecordFillsTheSeatOnTheRight)
{
    seatTable();
    // Seat bit 4 fills relative seat 2 on the table, the hero board and the history names. Face w3
    // gives picture 403 and face number 12, which shows up as PicIndex and the score board's Tag.
    // Gold 1234 shows as the cash caption.
    MsgFrame f = userFrame(4, "Carol", "carol",
                           {{96, 0xD2}, {97, 0x04}, {184, 0xC8}, {185, 0xB8}, {186, 0xD3}, {187, 0xD1},
                            {208, 1}, {209, 2}, {255, 1}});
    PutText(f, 48, "w3");
    feed(f);
    EXPECT_TRUE(m.OK(2).Visible);
    EXPECT_EQ(pictureOf(m.Tou(2)), 403);
    EXPECT_EQ(m.Nid(2).caption(), QStringLiteral("[雀友] Carol"));
    EXPECT_EQ(m.Nid(2).ForeColor, ui::vbRgb(2, 101, 237));
    EXPECT_TRUE(m.img_vip(2).Visible);
    EXPECT_EQ(pictureOf(m.img_vip(2)), 914);
    EXPECT_EQ(c.view.VipPhase[2], 1);
    EXPECT_EQ(m.Cash(2).caption(), QStringLiteral("1234金币"));
    EXPECT_EQ(c.rewards.PropState, -1);
    EXPECT_EQ(c.boards.Hero.ID(2).caption(), L1("Carol"));
    EXPECT_EQ(c.dispatch.HistNames[2].Name, L1("Carol"));
    EXPECT_EQ(c.dispatch.HistNames[2].PicIndex, L1("12"));
    EXPECT_EQ(c.boards.Score.Tou(2).Tag, L1("12"));
}

// The fourth ready mark never shows, so a user record in a running hand does
// not reset the table even with both other marks up.
TEST_F(SeatingTest, UserRecordInARunningHandLeavesTheTable)
{
    seatTable();
    c.dispatch.HandStarted = 1;
    c.dispatch.PlayerCount = 3;
    m.OK(1).Visible = true;
    m.OK(2).Visible = true;
    // MeldEnd 9 and the null button picture act as sentinels: if the table had been reset, either
    // one would have changed.
    c.table.Players[1].MeldEnd = 9;
    m.AnNiu(2).setPicture({});
    feed(userFrame(4, "Carol", "carol"));
    EXPECT_EQ(c.dispatch.TableReset, False);
    EXPECT_TRUE(m.AnNiu(2).picture().isNull());
    EXPECT_EQ(c.table.Players[1].MeldEnd, 9);
    EXPECT_EQ(m.Nid(2).caption(), QStringLiteral("[] Carol"));   // the steps after it still ran
}

// Records the name of each form moved to z-order position 0, so a test can see whether the table
// form was brought to the front.
struct ZOrderLog : ui::FormObserver {
    QStringList raised;
    void formDestroyed(ui::Form&) override {}
    void formChanged(ui::Form&) override {}
    void formZOrder(ui::Form& f, int position) override
    {
        if (position == 0) raised << f.name();
    }
};

TEST_F(SeatingTest, SecondNewcomerBringsTheTableUp)
{
    ZOrderLog log;
    ui::Form::setObserver(&log);
    m.WindowState = ui::StateMinimized;
    // With seat byte 0, records fill relative seats 1 and 2 in arrival order, and each one raises
    // PlayerCount. The first leaves the window minimized.
    feed(userFrame(0, "Bob", "bob"));
    EXPECT_EQ(c.dispatch.PlayerCount, 1);
    EXPECT_EQ(m.WindowState, ui::StateMinimized);
    feed(userFrame(0, "Carol", "carol"));
    // The observer is a local, so it is unregistered before the test ends and the form is not left
    // pointing at it.
    ui::Form::setObserver(nullptr);
    EXPECT_EQ(c.dispatch.PlayerCount, 2);
    EXPECT_EQ(c.table.Players[1].Name, L1("bob"));
    EXPECT_EQ(c.table.Players[2].Name, L1("carol"));
    EXPECT_EQ(m.WindowState, ui::StateNormal);
    EXPECT_TRUE(log.raised.contains(m.name()));
    ASSERT_FALSE(w.hall().outgoing().isEmpty());
    // The second newcomer restores and raises the table, posts ScMinimize to the hall as its last
    // outgoing message, sets TableReset and lists the start notice.
    EXPECT_EQ(w.hall().outgoing().back().wParam, hallmsg::ScMinimize);
    EXPECT_EQ(c.dispatch.TableReset, True);
    EXPECT_EQ(m.Sysmsg(0).List(0), QStringLiteral("游戏将在15秒内开始"));
}

TEST_F(SeatingTest, ReadyMarksAndTheResetForTheNextHand)
{
    seatTable();
    m.Nid(1).setCaption("bob");
    // Word 3 = 2 shows no mark. Word 3 = 1 shows the mark only for a seat whose caption matches
    // the name, so carol, who has no caption yet, gets none.
    feed(nameFrame(23, 1, "bob", 2));
    EXPECT_FALSE(m.OK(1).Visible);
    feed(nameFrame(23, 1, "carol", 1));   // no caption yet for carol
    EXPECT_FALSE(m.OK(2).Visible);
    feed(nameFrame(23, 1, "bob", 1));
    EXPECT_TRUE(m.OK(1).Visible);
    EXPECT_EQ(c.dispatch.TableReset, False);

    c.dispatch.HandStarted = 1;
    m.OK(2).Visible = true;
    m.AnNiu(2).setPicture({});
    // With HandStarted set and the other mark up, this frame for an unknown name resets the table
    // and restores the button picture.
    feed(nameFrame(23, 1, "nobody", 0));
    EXPECT_EQ(pictureOf(m.AnNiu(2)), c.view.Ids.AnNiuResId[6].toInt());
    EXPECT_EQ(c.dispatch.TableReset, True);
}

TEST_F(SeatingTest, VoiceDrawAfterTheTableIsSeated)
{
    c.table.Players[0].Name = "alice";
    seatNames();
    w.random().script({0.0});
    // The random source is scripted to 0.0. Seat byte 15 carries the own record, and Alice gets
    // language 27 and code 10 with VoiceKind 2.
    feed(userFrame(15, "Alice", "alice"));
    MsgFrame bob = userFrame(1, "Bob", "bob", {{64, 2}});
    // Bob's language and code come from the texts at bytes 210 and 218, and byte 64 = 2 gives him
    // VoiceKind 3.
    PutText(bob, 210, "99");
    PutText(bob, 218, "77");
    feed(bob);
    EXPECT_TRUE(w.loop().sleeps().empty());
    feed(userFrame(4, "Carol", "carol"));
    // No sleeps happen until the third record seats the table. Then there are two sleeps of 500,
    // and a repeated record adds none.
    EXPECT_EQ(w.loop().sleeps(), (std::vector<int>{500, 500}));   // the seat wind, once
    const auto& u = c.dispatch.Users;
    EXPECT_EQ(u[0].VoiceLang, L1("27"));
    EXPECT_EQ(u[0].VoiceCode, L1("10"));
    EXPECT_EQ(u[2].VoiceCode, L1("20"));   // j 0 was taken: the first free one
    EXPECT_EQ(u[1].VoiceLang, L1("99"));
    EXPECT_EQ(u[1].VoiceCode, L1("77"));
    EXPECT_EQ(u[0].VoiceKind, 2);
    EXPECT_EQ(u[1].VoiceKind, 3);
    EXPECT_EQ(c.dispatch.SavedVoice[1], L1("77"));
    EXPECT_EQ(c.dispatch.UserFrameCount, 4);
    feed(userFrame(4, "Carol", "carol"));
    EXPECT_EQ(w.loop().sleeps().size(), 2u);
}

TEST_F(SeatingTest, ThreeWomenGetThreeVoices)
{
    c.table.Players[0].Name = "alice";
    seatNames();
    // With byte 64 left at 0 in all three records, the codes are handed out in order, and the
    // first three of the six woman-voice slots are marked used.
    w.random().script({0.0});
    feed(userFrame(15, "Alice", "alice"));
    feed(userFrame(1, "Bob", "bob"));
    feed(userFrame(4, "Carol", "carol"));
    QStringList codes;
    for (const auto& u : c.dispatch.Users)
        codes << u.VoiceCode;
    EXPECT_EQ(codes, (QStringList{"10", "20", "30"}));
    EXPECT_EQ(c.dispatch.WomanVoiceUsed, (std::array<int16_t, 6>{True, True, True, 0, 0, 0}));
}

TEST_F(SeatingTest, WealthMarkFromQualifyingRecords)
{
    seatTable();
    // Seat byte 15 writes WealthMul[0] and byte 4 writes WealthMul[2], while 0x14 applies nothing.
    // Byte 234 = 5 is the multiplier.
    const struct { int seatByte; int k; bool applied; } cases[] = {{15, 0, true}, {4, 2, true}, {0x14, 2, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.seatByte);
        // Each case starts from a cleared multiplier, a hidden label and the image at (300, 200),
        // so the checks see only that record's effect.
        c.dispatch.WealthMul = {};
        m.lbwealth.Visible = false;
        m.Imgwealth.Move(300, 200);
        feed(userFrame(k.seatByte, "X", "x", {{234, 5}}));
        EXPECT_EQ(c.dispatch.WealthMul[static_cast<std::size_t>(k.k)], k.applied ? 5 : 0);
        EXPECT_EQ(m.lbwealth.Visible, k.applied);
        if (!k.applied)
            continue;
        EXPECT_EQ(m.lbwealth.caption(), L1("5"));
        EXPECT_EQ(m.lbwealth.FontSize, 18);
        // The label sits at the image's position offset by 54 across and 2 down: 300 + 54 = 354
        // and 200 + 2 = 202.
        EXPECT_EQ(m.lbwealth.Left, 354);
        EXPECT_EQ(m.lbwealth.Top, 202);
    }
}

TEST_F(SeatingTest, WatcherSeatsTheTableFromThreeRecords)
{
    c.conn.WatchMode = True;
    // Alice's record carries 77 at byte 226, the value preset as Users[0].UserId. She takes
    // relative seat 0 with bit 2, and bob's caption stays empty until all three records are in.
    c.dispatch.Users[0].UserId = 77;
    m.img_zhuang.Visible = false;
    feed(userFrame(1, "Bob", "bob"));
    feed(userFrame(2, "Alice", "alice", {{226, 77}}));
    EXPECT_TRUE(m.Nid(1).caption().isEmpty());
    MsgFrame carol = userFrame(4, "Carol", "carol");
    PutText(carol, 48, "w3");
    // The third record seats all three, shows the banker image and fills the captions and both
    // boards. Carol's w3 face gives picture 403 on the table and on the score board.
    feed(carol);
    const auto& p = c.table.Players;
    EXPECT_EQ(p[0].Name, L1("alice"));
    EXPECT_EQ(p[0].SeatBit, 2);
    EXPECT_EQ(p[1].Name, L1("bob"));
    EXPECT_EQ(p[1].SeatBit, 1);
    EXPECT_EQ(p[2].Name, L1("carol"));
    EXPECT_EQ(p[2].SeatBit, 4);
    EXPECT_TRUE(m.img_zhuang.Visible);
    EXPECT_EQ(c.dispatch.Users[0].NickName, L1("Alice"));
    EXPECT_EQ(m.Nid(1).caption(), L1("[] Bob"));
    EXPECT_EQ(c.boards.Score.ID(2).caption(), L1("Carol"));
    EXPECT_EQ(c.boards.Hero.ID(0).caption(), L1("Alice"));
    EXPECT_EQ(pictureOf(c.boards.Score.Tou(2)), 403);
    EXPECT_EQ(pictureOf(m.Tou(2)), 403);
}

} // namespace
} // namespace torvelle::testing
