/*
 * Unit tests of the table's seat arithmetic, tile-picture entries, discard-turn rule, hand search,
 * and small text helpers, each checked against fixed inputs. Most cases are tables walked in a
 * loop, with the input streamed into the failure message so a failing case names itself. The
 * hand-search test sets up one player's hand slots directly in a TableState and needs no other
 * set-up.
 */
#include "table/TableState.h"
#include "wire/TextHelpers.h"

#include <gtest/gtest.h>

using namespace torvelle;

TEST(SeatBits, SeatIndexAndRelativeSeat)
{
    // Bit 0 maps to index 0 like bit 1, and bit 3 maps to 1 like bit 2, so values that are not a
    // single bit are pinned down too.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {8, 3}};
    for (auto [bit, index] : cases)
        EXPECT_EQ(SeatIndex(bit), index) << "bit " << bit;
    EXPECT_EQ(RelativeSeat(1, 4), 1);
    // A seat taken relative to itself gives 0.
    EXPECT_EQ(RelativeSeat(4, 4), 0);
    EXPECT_EQ(RelativeSeat(2, 1), 1);  // own bit 2: bit 1 sits left
    EXPECT_EQ(RelativeSeat(2, 4), 2);  // and bit 4 right
    EXPECT_EQ(PowerOfTwo(0), 1);
    EXPECT_EQ(PowerOfTwo(2), 4);
    // A negative exponent gives 1, the same as exponent 0.
    EXPECT_EQ(PowerOfTwo(-3), 1);
}

TEST(TilePictures, EntriesByViewAndBacks)
{
    struct Case { TileCode tile; int view; int entry; };
    const Case cases[] = {
        {0x11, 4, 144},  // 东风 standing in the own hand
        {0x15, 0, 4},    // 红中 lying, own view
        {0x89, 3, 143},  // 9筒 for the right seat
        {0x21, 1, 45},   // 1条 for the left seat
    };
    for (const Case& c : cases)
        EXPECT_EQ(TileEntry(c.tile, c.view), c.entry) << std::hex << c.tile;
    EXPECT_EQ(StandingBackEntry(1), 43);
    EXPECT_EQ(StandingBackEntry(3), 115);
    EXPECT_EQ(FaceDownEntry(1), 44);
    EXPECT_EQ(FaceDownEntry(3), 116);
    EXPECT_EQ(FaceDownEntry(0), 8);
    EXPECT_EQ(SeatView(0), 0);
    EXPECT_EQ(SeatView(1), 1);
    EXPECT_EQ(SeatView(2), 3);
    // Masking with 255 keeps the low byte: 0x2015 becomes 0x15.
    EXPECT_EQ(0x2015 & 255, 0x15);
}

TEST(TableStateRules, DiscardIsDueOnTwoFiveEightElevenFourteen)
{
    // Each count listed as due leaves remainder 2 when divided by 3; none of the counts listed as
    // not due does.
    for (int n : {2, 5, 8, 11, 14})
        EXPECT_TRUE(DiscardDue(n)) << n;
    for (int n : {0, 1, 3, 4, 7, 10, 13})
        EXPECT_FALSE(DiscardDue(n)) << n;
}

TEST(TableStateRules, FindInMyHandLooksOnlyAtConcealedSlots)
{
    TableState t;
    PlayerState& me = t.Players[0];
    // With HandStart 4 and sum 2, only slots 4 and 5 are searched. Slot 3 lies before the
    // concealed part and slot 6 lies past the count.
    me.HandStart = 4;
    me.sum = 2;
    me.Hand[3].Img = 9;   // a meld tile
    me.Hand[4].Img = 10;
    me.Hand[5].Img = 11;
    me.Hand[6].Img = 12;  // beyond sum
    // The result is the slot number itself (5), not the offset from HandStart (1).
    EXPECT_EQ(FindInMyHand(t, 11), 5);
    EXPECT_TRUE(IsInMyHand(t, 10));
    EXPECT_FALSE(IsInMyHand(t, 9));
    EXPECT_FALSE(IsInMyHand(t, 12));
    // The count is far larger than the hand's slots, and a tile that is absent still gives -1.
    me.sum = 40;  // a corrupt count never reads past the hand
    EXPECT_EQ(FindInMyHand(t, 99), -1);
}

TEST(SmallHelpers, MinPositivePadRightTileNames)
{
    // Zeros and negatives are skipped; when no value is positive, the result is 0.
    EXPECT_EQ(MinPositive({0, 5, 3, -1}), 3);
    EXPECT_EQ(MinPositive({0, 0, 0, 0}), 0);
    EXPECT_EQ(MinPositive({7, 2, 9, 4}), 2);
    EXPECT_EQ(PadRight("abc", 5), "abc  ");
    // A string longer than the width comes back whole and is never cut.
    EXPECT_EQ(PadRight("abc", 2), "abc");
    EXPECT_EQ(GetTileName(5, 1), QStringLiteral("红中"));
    EXPECT_EQ(GetTileName(3, 4), QStringLiteral("3万"));
    EXPECT_EQ(GetTileName(7, 8), QStringLiteral("7筒"));
    // A number or suit outside the named ones gives an empty name.
    EXPECT_EQ(GetTileName(9, 1), "");
    EXPECT_EQ(GetTileName(3, 16), "");
}

TEST(WrapLines, CutsByColumnsWithSpaceLedContinuations)
{
    auto sizes = [](const QStringList& lines) {
        std::vector<qsizetype> v;
        for (const QString& l : lines)
            v.push_back(l.size());
        return v;
    };
    using V = std::vector<qsizetype>;
    // The first line holds 47 columns at width 46; continuation lines begin with a space. So 120
    // letters split as 47, then 1+45, then 1+28.
    EXPECT_EQ(sizes(WrapLines(QString(47, 'a'), 46)), (V{47}));
    const QStringList two = WrapLines(QString(47, 'a') + 'b', 46);
    EXPECT_EQ(sizes(two), (V{47, 2}));
    EXPECT_EQ(two[1], " b");
    EXPECT_EQ(sizes(WrapLines(QString(120, 'a'), 46)), (V{47, 46, 29}));
    const QStringList wide = WrapLines(QString(30, QChar(0x4E2D)), 46);
    // Thirty wide characters split as 24, then a space plus the remaining 6.
    EXPECT_EQ(sizes(wide), (V{24, 7}));
    EXPECT_TRUE(wide[1].startsWith(' '));
    // Text stops at the NUL character, so "cd" after it is dropped.
    EXPECT_EQ(WrapLines(QStringLiteral("ab") + QChar(0) + "cd", 46), QStringList{"ab"});
    // Empty input gives no lines at all, not one empty line.
    EXPECT_TRUE(WrapLines("", 46).isEmpty());
}
