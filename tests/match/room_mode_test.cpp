// The room's match type, the table window's look by it, the room's
// standings (message 47) and another seat's gold (message 92).
#include "match/panels_fixture.h"

#include "match/RoomMode.h"
#include "support/PlainPng.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

using namespace wire;

// Covers four things: the room's match type, looked up from the match definitions; how
// ShowMainFormByMatchType lays out the table window for an ordinary room (type 1) and for a match
// room (type 2); the room standings of message 47; and a seat's gold change from message 92.
// Picture 777 supplies the match-room cloth in the layout tests.
class RoomMode : public PanelsTest {};

TEST_F(RoomMode, TheTypeComesFromTheDefinitionOfTheRoomsId)
{
    // With only the placeholder entry and no definitions, any room id gives type 1.
    m.AllMatch.resize(1);
    m.AllMatchNum = 0;
    EXPECT_EQ(match::GetRoomMatchType(c, 0), 1);
    EXPECT_EQ(match::GetRoomMatchType(c, 7), 1);
    for (int type : {3, 5}) {
        match::MatchDef d;
        d.MId = 7;
        d.MType = int16_t(type);
        m.AllMatch.push_back(d);
    }
    m.AllMatchNum = 2;
    // Two definitions share id 7, and the first, type 3, wins. The unknown id 8 still gives 1.
    EXPECT_EQ(match::GetRoomMatchType(c, 7), 3);
    EXPECT_EQ(match::GetRoomMatchType(c, 8), 1);
}

TEST_F(RoomMode, AnOrdinaryRoomShowsGoldAndLevels)
{
    // An ordinary room empties and hides the match-time label, hides the match box, and shows gold
    // and levels at all three seats.
    f.lbl_matchtime.setCaption("x");
    f.lbl_matchtime.Visible = f.pic_matchinfo.Visible = true;
    c.dispatch.G_MatchType = 1;
    match::ShowMainFormByMatchType(c);
    EXPECT_TRUE(f.Pic_prize.Visible);
    EXPECT_FALSE(f.pic_matchinfo.Visible);
    EXPECT_FALSE(f.lbl_matchtime.Visible);
    EXPECT_EQ(f.lbl_matchtime.caption(), "");
    for (int s = 0; s < 3; ++s) {
        EXPECT_TRUE(f.Cash(s).Visible && f.Level(s).Visible);
        EXPECT_FALSE(f.lbl_score(s).Visible || f.lbl_sort(s).Visible);
    }
}

TEST_F(RoomMode, AMatchRoomShowsScoresPlacesAndTheMatchBox)
{
    // In a match room the match box sits at 105, 654, and each seat shows score and place instead
    // of gold and level.
    w.pictures().put(777, QByteArray("GIF89a"));
    c.dispatch.G_MatchType = 2;
    match::ShowMainFormByMatchType(c);
    EXPECT_FALSE(f.Pic_prize.Visible);
    EXPECT_TRUE(f.pic_matchinfo.Visible);
    EXPECT_EQ(f.pic_matchinfo.Left, 105);
    EXPECT_EQ(f.pic_matchinfo.Top, 654);
    for (int s = 0; s < 3; ++s) {
        EXPECT_FALSE(f.Cash(s).Visible || f.Level(s).Visible);
        EXPECT_TRUE(f.lbl_score(s).Visible && f.lbl_sort(s).Visible);
    }
}

// On a small table the match-room cloth shrinks to the table, and the match
// box with it, at its scaled place.
TEST_F(RoomMode, OnASmallTableTheClothShrinksAndTheMatchBoxStaysInside)
{
    w.pictures().put(777, PlainPng({1024, 768}, QColor(20, 90, 40)));
    // 0.78125 is both 800/1024 and 600/768, so the 1024 × 768 cloth becomes 800 × 600. The box
    // moves to 105 × 0.78125 = 82.03125 and 654 × 0.78125 = 510.9375, and its 526 × 34 size and
    // 10.5 font scale by the same factor.
    c.view.XScale = c.view.YScale = 0.78125;
    c.dispatch.G_MatchType = 2;
    match::ShowMainFormByMatchType(c);
    EXPECT_EQ(QImage(f.Pic1.Picture->image).size(), QSize(800, 600));
    const QRectF box(f.pic_matchinfo.Left, f.pic_matchinfo.Top, f.pic_matchinfo.Width, f.pic_matchinfo.Height);
    EXPECT_EQ(box, QRectF(82.03125, 510.9375, 526 * 0.78125, 34 * 0.78125));
    for (const ui::Label& l : f.lbl_matchinfo)
        EXPECT_TRUE(QRectF(0, 0, box.width(), box.height()).contains(QRectF(l.Left, l.Top, l.Width, l.Height)))
            << l.index();
    EXPECT_EQ(f.lbl_matchinfo(0).FontSize, 10.5 * 0.78125);
}

TEST_F(RoomMode, StandingsResetTheSeatingAndStopTheHeartbeatInAMatchRoom)
{
    c.dispatch.G_MatchType = 2;
    c.conn.TimerKeepAlive.setEnabled(true);
    c.conn.SoftTimers[8].Flag = True;
    c.dispatch.UserFrameCount = 3;
    c.conn.SeatNames[1] = QStringLiteral("bob");
    // In a match room the standings stop the keep-alive timer and soft timer 8 and store the rows.
    // They show room number 5 in label 2 and clear the frame count, every seat bit and every seat
    // name.
    match::MsgDecode_47(c, EncodeRoomStandings({5, 1, {{"abc", 150, 2}}}));
    EXPECT_FALSE(c.conn.TimerKeepAlive.enabled());
    EXPECT_EQ(c.conn.SoftTimers[8].Flag, False);
    EXPECT_EQ(m.TableMatchUsers[0], (match::TableMatchUser{"abc", 150, 2}));
    EXPECT_EQ(f.lbl_matchinfo(2).caption(), "5");
    EXPECT_EQ(c.dispatch.UserFrameCount, 0);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(t.Players[std::size_t(s)].SeatBit, 0);
        EXPECT_EQ(c.conn.SeatNames[std::size_t(s)], "");
    }

    c.dispatch.G_MatchType = 1;
    c.conn.TimerKeepAlive.setEnabled(true);
    // In an ordinary room the keep-alive keeps running, while the room number is still shown.
    match::MsgDecode_47(c, EncodeRoomStandings({6, 0, {}}));
    EXPECT_TRUE(c.conn.TimerKeepAlive.enabled());
    EXPECT_EQ(f.lbl_matchinfo(2).caption(), "6");
}

TEST_F(RoomMode, StandingsOutsideTheProtocolChangeNothing)
{
    t.Players[1].SeatBit = 1;
    MsgFrame bad = EncodeRoomStandings({5, 0, {{"abc", 150, 2}}});
    // A top bit in byte 17 makes the room number 32768, so the frame is rejected and the seat bit
    // and rows stay as they were.
    bad[17] = 0x80;
    match::MsgDecode_47(c, bad);
    EXPECT_EQ(t.Players[1].SeatBit, 1);
    EXPECT_EQ(m.TableMatchUsers[0].username, "");
}

TEST_F(RoomMode, AnotherSeatsGoldFollowsItsAccountName)
{
    // 1000 + 300 = 1300, and 1300 - 2000 would go negative, so it shows 0. Only the account name
    // carol matches; alice is only user 0's nickname, so alice and dave change nothing.
    c.dispatch.Users[2].Gold = 1000;
    receive(EncodeSeatGoldChange({300, "carol"}));
    EXPECT_EQ(f.Cash(2).caption(), "1300金币");
    receive(EncodeSeatGoldChange({-2000, "carol"}));
    EXPECT_EQ(f.Cash(2).caption(), "0金币");
    for (const char* other : {"alice", "dave"})
        receive(EncodeSeatGoldChange({300, other}));
    EXPECT_EQ(c.dispatch.Users[2].Gold, 0);
}

} // namespace
} // namespace torvelle::testing
