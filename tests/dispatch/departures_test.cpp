// The table status (type 16), departures (type 21), the exit notice
// (type 22) and gold shortages.
#include "dispatch_fixture.h"
#include "ui/WrappedText.h"
#include "view/Scale.h"
#include "wire/Gbk.h"

namespace torvelle::testing {
namespace {

// Every test starts from the same three-seat table, with two other players counted and the clock
// fixed, so that ticker timestamps and seat clearing can be compared exactly.
class DeparturesTest : public DispatchTest {
protected:
    // The name labels get a non-empty caption so expectCleared can tell they were emptied, and the
    // fixed time 9:05:07 appears in the ticker as "9:5:7".
    DeparturesTest()
    {
        seatTable();
        c.dispatch.Users[1].NickName = "Bob";
        c.dispatch.Users[2].NickName = "Carol";
        for (int i = 0; i < 3; ++i)
            m.Nid(i).setCaption("n");
        c.dispatch.PlayerCount = 2;
        w.clock().setTimeOfDay(QTime(9, 5, 7));
    }
    // The seat byte is a mask of seat bits, and word 3 picks the status kind as the tests use it:
    // 0 waiting, 1 departure, 2 table formed, 3 gold shortage. The gold shortage tests show that
    // the mask lists the seats that remain, not the ones that are short.
    MsgFrame status(int w3, int seat, int w1 = 0, std::initializer_list<std::pair<int, int>> body = {})
    {
        return F(16, seat, 0, {0, w1, 0, w3}, body);
    }
    // Byte 8 is the high byte of word 0, so it is written after F() has set the words. Otherwise
    // setWord would overwrite it.
    MsgFrame leave(const QByteArray& name, int w1 = 0, int offsetFlag = 0)
    {
        MsgFrame f = F(21, 0, 0, {0, w1, 0, 0});
        f[8] = static_cast<uint8_t>(offsetFlag);
        PutText(f, 16, name);
        return f;
    }
    // A departed seat must lose all three traces: the table name, the name label's caption and the
    // dispatcher's nickname.
    void expectCleared(int i)
    {
        EXPECT_TRUE(c.table.Players[i].Name.isEmpty());
        EXPECT_TRUE(m.Nid(i).caption().isEmpty());
        EXPECT_TRUE(c.dispatch.Users[i].NickName.isEmpty());
    }
};

// Only a waiting status with word 1 set shows the wealth from body byte 16. A value of 99 shows at
// 18 points and 100 drops to 13, while 0 hides both controls.
TEST_F(DeparturesTest, WaitingStatusOnlyShowsTheWealth)
{
    const struct { int v; bool shown; int font; } cases[] = {{99, true, 18}, {100, true, 13}, {0, false, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.v);
        // These are reset on each pass so that no case takes the after-a-hand path, which would
        // arm the seat change.
        c.dispatch.HandEndPending = False;
        c.conn.InGame = True;
        feed(status(0, 0, 1, {{16, k.v}}));
        EXPECT_EQ(m.Imgwealth.Visible, k.shown);
        EXPECT_EQ(m.lbwealth.Visible, k.shown);
        if (k.shown) {
            EXPECT_EQ(m.lbwealth.caption(), QString::number(k.v));
            EXPECT_EQ(m.lbwealth.FontSize, k.font);
        }
        EXPECT_EQ(c.conn.InGame, True);
        EXPECT_EQ(c.play.SeatChangeDue, False);
    }
}

// The layout is checked at scale 0.78125. WebBrowser3 sits right under the shuffle image, at a top
// of 406.25 + 30 = 436.25 (the image's height), and takes its width of 80.
TEST_F(DeparturesTest, WaitingAfterAHandPlacesTheClockAndArmsTheSeatChange)
{
    c.view.XScale = c.view.YScale = 0.78125;
    m.Imgwealth.Move(500, 100);
    m.ImgShuffle.Width = 80;
    m.ImgShuffle.Height = 30;
    c.dispatch.HandEndPending = True;
    c.frmExit.Label1.Visible = false;
    c.frmExit.Label3.Visible = true;
    c.view.AniOn = True;
    m.Timer_ani.setEnabled(true);
    // This waiting status follows a hand because HandEndPending is set. It swaps the exit form's
    // labels, stops the animation and resets the animation timer's tag to "0".
    feed(status(0, 0, 1));
    EXPECT_EQ(c.dispatch.HandEndPending, False);
    EXPECT_EQ(c.play.SeatChangeDue, True);
    EXPECT_EQ(c.play.ShuffleOn, True);
    const auto& v = c.view;
    EXPECT_EQ(m.Time_Img.Left, 500 - view::ScaleX(v, 50));
    EXPECT_EQ(m.Time_Img.Top, 100 + view::ScaleY(v, 150));
    EXPECT_EQ(m.Number.Left, m.Time_Img.Left + view::ScaleX(v, 48));
    EXPECT_EQ(m.Number.Top, m.Time_Img.Top + view::ScaleY(v, 5));
    EXPECT_EQ(m.ImgShuffle.Left, 106.25);
    EXPECT_EQ(m.ImgShuffle.Top, 406.25);
    EXPECT_EQ(m.LblShuffle.Top, 406.25 + view::ScaleY(v, 6));
    EXPECT_EQ(m.WebBrowser3.Top, 436.25);
    EXPECT_EQ(m.WebBrowser3.Width, 80);
    EXPECT_EQ(m.WebBrowser3.Height, 60);
    EXPECT_TRUE(c.frmExit.Label1.Visible);
    EXPECT_FALSE(c.frmExit.Label3.Visible);
    EXPECT_EQ(c.view.AniOn, False);
    EXPECT_FALSE(m.Timer_ani.enabled());
    EXPECT_EQ(m.Timer_ani.tag, L1("0"));
}

// Seat mask 2 is alice's seat bit, so she is marked as banker. Body bytes 268 and 269 become the
// first two bytes of ReconnectId, and the seated names are copied into PrevNames.
TEST_F(DeparturesTest, TableFormedMarksTheBanker)
{
    MsgFrame f = status(2, 2, 0, {{268, 0x80}, {269, 0x01}});
    c.dispatch.NameCount = 2;
    feed(f);
    EXPECT_EQ(c.table.Players[0].IsBanker, True);
    EXPECT_EQ(m.lbZhuang.FontSize, 12);
    EXPECT_EQ(c.dispatch.ReconnectId, (std::array<uint8_t, 4>{0x80, 0x01, 0, 0}));
    EXPECT_EQ(c.dispatch.PrevNames[1], L1("bob"));
    EXPECT_EQ(c.dispatch.PrevNames[2], L1("carol"));
    EXPECT_EQ(c.dispatch.HandEndPending, True);
    EXPECT_EQ(c.dispatch.NameCount, 0);

    // Seat mask 1 makes bob the banker. His nickname of 11 letters makes the banker label drop
    // from 12 to 9 points.
    c.dispatch.Users[1].NickName = "ABCDEFGHIJK";
    feed(status(2, 1));
    EXPECT_EQ(m.lbZhuang.caption(), L1("ABCDEFGHIJK"));
    EXPECT_EQ(m.lbZhuang.FontSize, 9);
}

TEST_F(DeparturesTest, OtherPlayerLeftEndsTheHand)
{
    feed(status(1, 3));   // bits 1 and 2 remain: carol (bit 4) left
    EXPECT_EQ(c.frmOtherExit.Label1.caption(), QStringLiteral("玩家Carol退出了游戏！游戏结束！"));
    EXPECT_TRUE(c.frmOtherExit.Visible);
    // The single 2000 ms wait moves the fixed clock from 9:5:7 to 9:5:9, which is the time the
    // ticker shows.
    EXPECT_EQ(w.loop().sleeps(), std::vector<int>{2000});
    // The time is read after the 2 s wait.
    EXPECT_EQ(m.Sysmsg(0).List(0), QStringLiteral("Carol退出了游戏！ 9:5:9"));
    expectCleared(2);
    // Only Carol's seat is emptied, so the player count goes from 2 to 1, and the table is no
    // longer active.
    EXPECT_EQ(c.dispatch.PlayerCount, 1);
    EXPECT_TRUE(c.boards.Hero.Visible);
    EXPECT_EQ(c.dispatch.TableActive, False);
}

// Mask 5 holds bits 1 and 4 but not the own bit 2, so the own seat is gone. The program ends after
// closing the socket once, and it sends no ScRestore to the hall.
TEST_F(DeparturesTest, OwnSeatDroppedEndsWithoutRestoringTheHall)
{
    w.socket().setState(7);
    EXPECT_TRUE(feedEnds(status(1, 5)));
    EXPECT_EQ(w.socket().closes(), 1);
    for (const auto& o : w.hall().outgoing())
        EXPECT_NE(o.wParam, hallmsg::ScRestore);
}

TEST_F(DeparturesTest, UserLeaveClearsTheSeatAndStartsTheReadyCountdown)
{
    const struct { bool pending; int w1; bool boss; int countdown; } cases[] = {
        {false, 0, false, 0}, {true, 0, false, 15}, {true, 1, false, 10}, {true, 0, true, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.countdown);
        seatTable();
        c.dispatch.Users[1].NickName = "Bob";
        m.Sysmsg(1).AddItem("old");
        c.dispatch.HandEndPending = k.pending ? True : False;
        c.play.BossKeyDown = k.boss ? True : False;
        c.play.CountDown = 0;
        m.Number.Visible = false;
        c.conn.TimerKeepAlive.setEnabled(false);
        c.conn.SoftTimers[connection::ReadyCountdown].Flag = False;
        feed(leave("bob", k.w1));
        EXPECT_EQ(m.Sysmsg(0).List(0), QStringLiteral("Bob退出了游戏 9:5:7"));
        EXPECT_EQ(m.Sysmsg(1).ListCount(), 0);
        expectCleared(1);
        for (const auto& p : c.table.Players)
            EXPECT_EQ(p.SeatBit, 0);
        EXPECT_EQ(c.dispatch.HandEndPending, True);
        EXPECT_TRUE(c.conn.TimerKeepAlive.enabled());
        EXPECT_EQ(c.conn.SoftTimers[connection::ReadyCountdown].Flag, k.pending ? True : False);
        EXPECT_EQ(c.play.CountDown, k.countdown);
        EXPECT_EQ(m.Number.Visible, k.pending);
    }
    // A leave frame carrying the own seat's name ends the program.
    EXPECT_TRUE(feedEnds(leave("alice")));
}

TEST_F(DeparturesTest, UserLeaveNameSentOneHigher)
{
    c.table.Players[2].Name = "Aob";
    // With byte 8 set to 1, "Bob" clears the seat named "Aob", whose first letter is one lower,
    // and leaves the seat named "bob".
    feed(leave("\x42\x6F\x62", 0, 1));
    EXPECT_TRUE(c.table.Players[2].Name.isEmpty());
    EXPECT_EQ(c.table.Players[1].Name, L1("bob"));
}

// Status 3 with mask 5 leaves the own bit 2 out, so the own seat is short. Word 1 of 2 picks the
// "change room" text and 0 picks the allowance text. The link is closed and reconnecting is turned
// off, and nothing is sent.
TEST_F(DeparturesTest, OwnGoldShortageStopsTheLink)
{
    const struct { int w1; const char16_t* text; } cases[] = {
        {2, u"您的金币不够，请更换房间或充值后继续游戏！"}, {0, u"您的金币不够，请领取低保或充值后继续游戏！"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.w1);
        seatTable();
        c.dispatch.Users[1].NickName = "Bob";
        w.socket().setState(7);
        w.socket().clearSent();
        c.conn.TimerBong.setEnabled(true);
        c.conn.g_bCanRecon = True;
        feed(status(3, 5, k.w1));
        EXPECT_EQ(c.frmOtherExit.Label1.caption(), QString::fromUtf16(k.text));
        // Clearing the own seat's table empties the ticker line again.
        EXPECT_EQ(m.Sysmsg(0).ListCount(), 0);
        EXPECT_GE(w.socket().closes(), 1);
        EXPECT_FALSE(c.conn.TimerBong.enabled());
        EXPECT_EQ(c.conn.g_bCanRecon, False);
        expectCleared(1);
        expectCleared(2);
        EXPECT_TRUE(w.socket().sent().isEmpty());
    }
}

TEST_F(DeparturesTest, GoldShortageOfOthersNamesThemAndKeepsTheLink)
{
    w.socket().setState(7);
    c.conn.TimerBong.setEnabled(true);
    // The two short names are joined with a Chinese comma in one ticker line. The link and
    // TimerBong stay up and no notice form is shown.
    feed(status(3, 2));   // bits 1 and 4 short: bob and carol
    EXPECT_EQ(m.Sysmsg(0).List(0), QStringLiteral("玩家Bob，Carol金币不够，退出游戏！"));
    expectCleared(1);
    expectCleared(2);
    EXPECT_TRUE(c.conn.TimerBong.enabled());
    EXPECT_EQ(w.socket().closes(), 0);
    EXPECT_FALSE(c.frmOtherExit.Visible);

    seatTable();
    c.dispatch.Users[1].NickName = "Bob";
    // When the own seat is short as well, the notice names Bob and adds the own shortage in one
    // sentence.
    feed(status(3, 4));   // bits 1 and 2 short: bob and the own seat
    EXPECT_EQ(c.frmOtherExit.Label1.caption(), QStringLiteral("玩家Bob以及您的金币不够，请领取低保或充值后继续游戏！"));
}

TEST_F(DeparturesTest, ExitNoticeEndsTheSeat)
{
    w.socket().setState(7);
    c.conn.TimerBong.setEnabled(true);
    // The text starts at byte 16 in GBK, and the zero at byte 18 ends it, so the 0x41 after it is
    // not shown. The notice waits twice for 2000 ms and sends one frame of type 16 with the own
    // seat bit 2. It then stops TimerBong and sets ExitPending.
    feed(F(22, 0, 0, {}, {{16, 0xC4}, {17, 0xE3}, {18, 0}, {19, 0x41}}));
    EXPECT_EQ(w.loop().sleeps(), (std::vector<int>{2000, 2000}));
    EXPECT_EQ(c.frmOtherExit.Label1.caption(), QStringLiteral("你"));
    ASSERT_EQ(w.socket().sent().size(), 1);
    const MsgFrame up = MsgFrame::fromBytes(reinterpret_cast<const uint8_t*>(w.socket().sent()[0].constData()),
                                            static_cast<std::size_t>(w.socket().sent()[0].size()));
    EXPECT_EQ(up.type(), 16);
    EXPECT_EQ(up.seat(), 2);
    EXPECT_FALSE(c.conn.TimerBong.enabled());
    EXPECT_EQ(c.conn.ExitPending, True);

    MsgFrame f = F(22);
    // A 202-byte text is cut to its first 200 characters, so "yz" is dropped.
    PutText(f, 16, QByteArray(200, 'x') + "yz");
    feed(f);
    EXPECT_EQ(c.frmOtherExit.Label1.caption(), QString(200, 'x'));
}

// The table-ended notice keeps its design size while the text fits and
// takes a smaller one, never below 9 points, for the longest texts: a
// server's notice of 100 Chinese characters and the gold shortage of two
// others with names of 32 bytes (16 Chinese characters, 32 letters).
TEST_F(DeparturesTest, TheTableEndedNoticeFitsEveryText)
{
    const ui::Label& l = c.frmOtherExit.Label1;
    // The label's sizes are divided by 15, the same factor PixelForm uses for its pixel sizes. The
    // wrapped text must fit in both width and height.
    auto fits = [&] {
        const QSizeF used = ui::wrappedTextSize(l, l.caption(), l.Width / 15);
        return used.width() <= l.Width / 15 && used.height() <= l.Height / 15;
    };
    MsgFrame notice = F(22);
    PutText(notice, 16, gbk::encode(QString(100, QChar(0x6E38))));
    feed(notice);
    ASSERT_EQ(l.caption().size(), 100);
    EXPECT_TRUE(fits()) << l.FontSize;
    EXPECT_GE(l.FontSize, 9);

    seatTable();
    c.dispatch.Users[1].NickName = QString(16, QChar(0x9F8D));
    c.dispatch.Users[2].NickName = QStringLiteral("Wandering_Dragon_of_the_East_123");
    // Mask 0 means no seat remains, which gives the longest shortage notice with both long
    // nicknames.
    feed(status(3, 0));   // every seat short, the own included
    ASSERT_TRUE(l.caption().startsWith(QStringLiteral("玩家") + c.dispatch.Users[1].NickName.left(1)));
    EXPECT_TRUE(fits()) << l.FontSize;
    EXPECT_GE(l.FontSize, 9);

    feed(F(22, 0, 0, {}, {{16, 0xC4}, {17, 0xE3}}));
    // After the long texts, a short notice brings the font back to its design size of 14.25.
    EXPECT_EQ(l.FontSize, 14.25);
}

// In watch mode each kind of departure ends the program, and it shows exactly one box with the
// fixed watcher text.
TEST_F(DeparturesTest, WatcherEndsOnEveryDeparture)
{
    const MsgFrame frames[] = {status(1, 3), status(3, 3), leave("bob")};
    for (const MsgFrame& f : frames) {
        SCOPED_TRACE(f.type());
        c.conn.WatchMode = True;
        seatTable();
        c.dispatch.Users[2].NickName = "Carol";
        w.boxes().scriptAnswers({});
        const int before = static_cast<int>(w.boxes().shown().size());
        EXPECT_TRUE(feedEnds(f));
        ASSERT_EQ(w.boxes().shown().size(), before + 1);
        EXPECT_EQ(w.boxes().shown().back().text, QStringLiteral("有用户退出，旁观结束！"));
    }
}

} // namespace
} // namespace torvelle::testing
