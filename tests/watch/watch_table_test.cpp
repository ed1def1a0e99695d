// The watcher's table: the seats rebuilt around the watched user, the
// displays in the dispatcher's place of hand play, and the end of watching.
#include "watch_fixture.h"

#include "table/TableEvents.h"

namespace torvelle::testing {
namespace {

using WatchTable = WatchTest;

TEST_F(WatchTable, ThirdRecordSeatsTheTableAndResetsIt)
{
    const uint8_t bits[] = {Alice, Bob, Carol};
    const int meldEnds[] = {3, 4, 4};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(seat(r).SeatBit, bits[r]);
        EXPECT_EQ(seat(r).HandStart, 4);
        EXPECT_EQ(seat(r).sum, 0);
        EXPECT_EQ(seat(r).MeldEnd, meldEnds[r]);
    }
    EXPECT_EQ(c.dispatch.Users[1].VoiceKind, 3);
    EXPECT_EQ(c.dispatch.Users[2].VoiceKind, 2);
    EXPECT_EQ(c.dispatch.UserFrameCount, 0);
    EXPECT_EQ(c.dispatch.HistNames[0].Name, L1("alice"));   // the result board's names
    EXPECT_EQ(t.WallFront, 0);
    EXPECT_EQ(t.WallBack, 82);
    EXPECT_EQ(QPoint(me.HandLeft, me.HandTop), QPoint(19, 564));
    EXPECT_EQ(QPoint(bob.HandLeft, bob.HandTop), QPoint(163, 192));
    EXPECT_EQ(QPoint(carol.HandLeft, carol.HandTop), QPoint(942, 560));
    EXPECT_EQ(QPoint(me.RiverLeft, me.RiverTop), QPoint(392, 443));
    EXPECT_EQ(QPoint(bob.RiverLeft, bob.RiverTop), QPoint(314, 285));
    // The right seat's river starts above the watched seat's second row.
    EXPECT_EQ(QPoint(carol.RiverLeft, carol.RiverTop), QPoint(688, 376));
}

// Each display has run when the table tells the layers above.
TEST_F(WatchTable, EventsFollowTheDisplays)
{
    QStringList told;
    c.tableEvents.tileTaken.listen([&](const TileTaken& e) {
        told << QStringLiteral("taken %1 %2").arg(e.seat).arg(t.Players[1].sum);
    });
    c.tableEvents.tileDiscarded.listen([&](const TileDiscarded& e) {
        told << QStringLiteral("discarded %1 %2").arg(e.seat).arg(t.Players[1].sum);
    });
    c.tableEvents.claimMade.listen([&](const ClaimMade& e) {
        told << QStringLiteral("claim %1 %2").arg(e.seat).arg(t.Players[1].MeldEnd);
    });
    t.WallFront = 0;
    for (int i = 0; i < 3; ++i)
        receive({.type = 1, .seat = Bob});
    receive({.type = 5, .seat = Bob});
    receive({.type = 2, .seat = Bob, .w = {0, 0, 0, 0x11}});
    t.LastDiscardImg = 70;
    receive({.type = 7, .seat = Bob, .w = {8, 0x12, 0x12, 0x12}});
    EXPECT_EQ(told, (QStringList{"taken 1 4", "taken 1 8", "taken 1 12", "taken 1 13", "discarded 1 12", "claim 1 7"}));
    // Hand play's own-hand face pictures never appear: every tile is a back.
    for (int k = bob.HandStart; k < bob.HandStart + bob.sum; ++k)
        EXPECT_EQ(pictureOf(slot(1, k).Img), 43);
}

TEST_F(WatchTable, TheWatchedUsersDepartureEndsWatchingWithABox)
{
    MsgFrame leave = F(21);
    PutText(leave, 16, "alice");
    for (const MsgFrame& frame : {leave, F(16, 5, 0, {0, 0, 0, 1})}) {
        SCOPED_TRACE(frame.type());
        w.boxes().scriptAnswers({});
        const auto before = w.boxes().shown().size();
        EXPECT_TRUE(feedEnds(frame));
        ASSERT_EQ(w.boxes().shown().size(), before + 1);
        EXPECT_EQ(w.boxes().shown().back().text, QStringLiteral("有用户退出，旁观结束！"));
    }
}

} // namespace
} // namespace torvelle::testing
