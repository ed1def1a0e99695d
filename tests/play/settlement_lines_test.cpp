// The settlement table as the sheet reads it, the result pattern lines and
// the kong lines.
#include "play_fixture.h"

#include "play/Claims.h"
#include "play/Settlement.h"

namespace torvelle::testing {
namespace {

// Fixture that writes SettleTable cells, indexed row first and then seat, and reads back the lines
// each seat's Score state list holds.
class SettlementLines : public PlayTest {
protected:
    // Values are stored as int16_t; the tests keep them to single bytes or small counts.
    void row(int r, int seat, int v) { c.dispatch.SettleTable[std::size_t(r)][std::size_t(seat)] = int16_t(v); }
    void rowAll(int r, int v) { for (int s = 0; s < 3; ++s) row(r, s, v); }
    // Cells given as {row, seat, value}.
    void rows(std::initializer_list<std::array<int, 3>> cells) { for (const auto& [r, s, v] : cells) row(r, s, v); }
    // All lines of the seat's list, the two of ListHuPatterns' first pass included.
    QStringList lines(int seat) { return c.boards.Score.State(seat).items(); }
    // The lines after the two of the first pass.
    QStringList outcome(int seat) { return lines(seat).mid(2); }
};

TEST_F(SettlementLines, AmountsAndTitleDecodeFromTheirRows)
{
    // Bytes little-endian from row 22: 0x10 + 0x27 * 256 = 10000; a 2 in the sign row, row 30
    // here, makes the amount negative.
    const std::array<int, 8> amount{0x10, 0x27, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 8; ++k)
        row(22 + k, 0, amount[std::size_t(k)]);
    EXPECT_EQ(play::SettleAmount(c.dispatch, 0, 22, 30), 10000);
    row(30, 0, 2);
    EXPECT_EQ(play::SettleAmount(c.dispatch, 0, 22, 30), -10000);
    row(92, 1, 0xE8);
    row(93, 1, 0x03);
    row(89, 1, 2);
    // Seat 1 reads from row 92 with sign row 89: 0xE8 + 0x03 * 256 = 1000, negated by the 2.
    EXPECT_EQ(play::SettleAmount(c.dispatch, 1, 92, 89), -1000);
    for (int k = 0; k < 8; ++k)
        row(92 + k, 2, 0xFF);
    // Eight 0xFF bytes are 2^64 - 1; the expected text is 2^64, the value 2^64 - 1 takes as a
    // double.
    EXPECT_EQ(play::AmountText(play::SettleAmount(c.dispatch, 2, 92, 89)), "18446744073709551616");

    // Zero-ended title bytes in rows 31 to 35 of seat 1; ShowJieSuan shows them on Level(1) and
    // stores them in LevelTitle.
    const std::array<int, 5> title{0xB8, 0xDF, 0xCA, 0xD6, 0};
    for (int k = 0; k < 5; ++k)
        row(31 + k, 1, title[std::size_t(k)]);
    play::ShowJieSuan(c);
    EXPECT_EQ(f.Level(1).caption(), "高手");
    EXPECT_EQ(c.dispatch.Users[1].LevelTitle, "高手");
    // ShowJieSuan also stores seat 0's amount from rows 22 to 30: the -10000 set above.
    EXPECT_EQ(t.HandAmount[0], -10000);
}

TEST_F(SettlementLines, FirstPassMarksDrawnHandBankerAndWinners)
{
    // Seat 0 with row 19 zero gets the drawn-hand mark first, row 13 gives seat 1 the banker mark,
    // and the ID colours are 65280 for seat 0 and 255 for seats 1 and 2, whose row 20 is set.
    rows({{19, 0, 0}, {19, 1, 1}, {19, 2, 1}, {13, 1, 1}, {20, 1, 1}, {20, 2, 1}});
    play::ListHuPatterns(c);
    EXPECT_EQ(lines(0).mid(0, 2), QStringList({"黄庄", " "}));
    EXPECT_EQ(lines(1).mid(0, 2), QStringList({" ", "庄家"}));
    EXPECT_EQ(c.boards.Score.ID(0).ForeColor, 65280);
    EXPECT_EQ(c.boards.Score.ID(1).ForeColor, 255);
    EXPECT_EQ(c.boards.Score.ID(2).ForeColor, 255);
}

// Pattern lines 1, 6 and 7 by the low byte of the pattern word.
struct BaseCase { int b0, r90, r91; const char* line1; const char* line6; const char* line7; };
class BasePatterns : public SettlementLines, public ::testing::WithParamInterface<BaseCase> {};

TEST_P(BasePatterns, NameTheBaseAndTheFourOfAKindMultipliers)
{
    const BaseCase k = GetParam();
    rowAll(19, 1);
    row(5, 1, k.b0);
    row(90, 1, k.r90);
    row(91, 1, k.r91);
    play::ListHuPatterns(c);
    const QStringList l = outcome(1);
    ASSERT_GE(l.size(), 7);
    EXPECT_EQ(l[0], QString::fromUtf8(k.line1));
    EXPECT_EQ(l[5], QString::fromUtf8(k.line6));
    EXPECT_EQ(l[6], QString::fromUtf8(k.line7));
}

// Row 90 = 1 gives ×2 and 3 gives ×8, row 91 = 2 gives ×16; 0x31 with both zero still writes both
// lines at ×1, and 0x03 names no base.
INSTANTIATE_TEST_SUITE_P(Settlement, BasePatterns, ::testing::Values(
    BaseCase{0x48, 0, 0, "龙七对  ×８双龙七对  ×１６", " ", " "},
    BaseCase{0x40, 0, 0, "双龙七对  ×１６", " ", " "},
    BaseCase{0x03, 0, 0, " ", " ", " "},
    BaseCase{0x12, 3, 0, "碰碰胡  ×２", "明四归一 ×8", " "},
    BaseCase{0x21, 0, 2, "屁胡  ×１", " ", "暗四归一 ×16"},
    BaseCase{0x31, 0, 0, "屁胡  ×１", "明四归一 ×1", "暗四归一 ×1"},
    BaseCase{0x50, 1, 0, " ", "明四归一 ×2", " "}));

TEST_F(SettlementLines, PatternLinesTwoToFive)
{
    rowAll(19, 1);
    row(3, 0, 0x12);
    row(4, 0, 0x12);
    row(3, 1, 0x01);
    row(4, 1, 0x01);
    play::ListHuPatterns(c);
    EXPECT_EQ(outcome(0).mid(1, 4), QStringList({"清一色  ×４", "大三元   ×８", "手抓一　×2", "抢杠 ×２"}));
    EXPECT_EQ(outcome(1).mid(1, 4), QStringList({" ", "小三元  ×４", "卡五星 ×２", " "}));
}

TEST_F(SettlementLines, HighPatternByteLeavesThePatternLinesOut)
{
    // Seat 2 keeps every cell zero and still gets all 7 pattern lines and 5 marks, the length the
    // other two seats fall short of.
    rows({{2, 0, 0x02}, {2, 1, 0x81}, {5, 0, 0x11}, {19, 0, 1}, {19, 1, 0}});
    play::ListHuPatterns(c);
    EXPECT_EQ(outcome(0).size(), 6);    // marks with the 海捞 line
    EXPECT_EQ(outcome(1).size(), 5);    // a drawn hand has none
    EXPECT_EQ(outcome(2).size(), 7 + 5);
}

TEST_F(SettlementLines, OutcomeMarksOfAWonHand)
{
    rowAll(19, 1);
    row(6, 1, 1);
    for (int r : {20, 21, 14, 8})
        row(r, 2, 1);
    row(88, 0, 1);
    play::ListHuPatterns(c);
    EXPECT_EQ(outcome(1).mid(7), QStringList({"点炮包胡", " ", " ", " ", " ", " "}));
    EXPECT_EQ(outcome(2).mid(7), QStringList({" ", " ", " ", "杠上炮  ×２", "亮倒  ×２", "海捞  ×２"}));
    EXPECT_EQ(outcome(0)[9], "杠开  ×２ ");

    for (int s = 0; s < 3; ++s)
        c.boards.Score.State(s).Clear();
    // With row 21 set too, seat 1's mark drops 包胡 and a padded 亮倒 line appears at index 11.
    row(21, 1, 1);
    play::ListHuPatterns(c);
    EXPECT_EQ(outcome(1)[7], "点炮");
    EXPECT_EQ(outcome(1)[11], "亮倒  ");
}

struct DrawnCase { int r87; int liang; const char* mark; };
class DrawnShownHand : public SettlementLines, public ::testing::WithParamInterface<DrawnCase> {};

TEST_P(DrawnShownHand, MarksThePaymentAndWritesNoHaiLaoLine)
{
    const DrawnCase k = GetParam();
    rowAll(19, 0);
    row(21, 1, 1);
    row(87, 1, k.r87);
    t.LiangDone[1] = int16_t(k.liang);
    play::ListHuPatterns(c);
    const QStringList l = outcome(1);
    ASSERT_EQ(l.size(), 7 + 5);
    EXPECT_EQ(l.last(), QString::fromUtf8(k.mark));
}

// Row 87 and LiangDone pick seat 1's last line: both set give "亮倒", LiangDone alone the padded
// form, row 87 alone a space.
INSTANTIATE_TEST_SUITE_P(Settlement, DrawnShownHand, ::testing::Values(
    DrawnCase{1, 1, "亮倒"}, DrawnCase{0, 1, "亮倒  "}, DrawnCase{1, 0, " "}));

// Kong lines with base stake 20 unless a case says otherwise.
class KongLines : public SettlementLines {
protected:
    // Row 0 holds each seat's base stake.
    KongLines() { rowAll(0, 20); }
    void kong(int seat, int j, int kind, int tile, int payer = 0)
    {
        // Row 52 counts a seat's records and is raised to j + 1; record j uses rows 53 + 4j for
        // the kind, 54 + 4j for the tile and 56 + 4j for the payer.
        row(52, seat, std::max(j + 1, int(c.dispatch.SettleTable[52][std::size_t(seat)])));
        row(53 + 4 * j, seat, kind);
        row(54 + 4 * j, seat, tile);
        row(56 + 4 * j, seat, payer);
    }
};

TEST_F(KongLines, EachKindPaysByItsRule)
{
    // Kind 3 takes 2 stakes from each other seat, 40 + 40 = 80 to the owner; kind 2 takes one
    // stake each, 20 + 20 = 40.
    kong(2, 0, 3, 0x89);
    kong(0, 0, 2, 0x16);
    play::AppendKongLines(c);
    const QString rule = QStringLiteral("--------------------");
    EXPECT_EQ(lines(0), QStringList({"发财蓄杠：40金币", rule, "9筒暗杠：-40金币", rule}));
    EXPECT_EQ(lines(1), QStringList({"发财蓄杠：-20金币", rule, "9筒暗杠：-40金币", rule}));
    EXPECT_EQ(lines(2), QStringList({"发财蓄杠：-20金币", rule, "9筒暗杠：80金币", rule}));
}

TEST_F(KongLines, DirectKongChargesItsDiscarderAndDoublesPerChainStep)
{
    // Kind 1 with payer Own charges only seat 0; a row 82 or 83 holding the kong's tile brings in
    // the chain count from row 9 or 10, and the amount is 20 * 2^(n+1): 80 for n = 1, 320 for n =
    // 3.
    kong(1, 0, 1, 0x23, Own);
    row(83, 1, 0x23);
    row(10, 1, 1);
    play::AppendKongLines(c);
    EXPECT_EQ(lines(1).mid(0, 2), QStringList({"杠上杠：1番", "3条直杠：80金币"}));
    EXPECT_EQ(lines(0)[0], "3条直杠：-80金币");
    EXPECT_EQ(lines(2)[0], " ");

    for (int s = 0; s < 3; ++s)
        c.boards.Score.State(s).Clear();
    row(82, 1, 0x23);
    row(9, 1, 3);
    play::AppendKongLines(c);
    EXPECT_EQ(lines(1).mid(0, 2), QStringList({"杠上杠：3番", "3条直杠：320金币"}));
}

TEST_F(KongLines, LargeStakesAndLongChainsPrintTheWholeAmount)
{
    // Stake 10000 with kind 3: 20000 from each other seat, 40000 to the owner.
    rowAll(0, 10000);
    kong(0, 0, 3, 0x11);
    play::AppendKongLines(c);
    EXPECT_EQ(lines(0)[0], "东风暗杠：40000金币");
    EXPECT_EQ(lines(1)[0], "东风暗杠：-20000金币");

    for (int s = 0; s < 3; ++s)
        c.boards.Score.State(s).Clear();
    rowAll(0, 10);
    row(52, 0, 0);
    kong(1, 0, 1, 0x23, Own);
    row(82, 1, 0x23);
    // Chain count 40: 10 * 2^41 = 21990232555520, printed in full.
    row(9, 1, 40);
    play::AppendKongLines(c);
    EXPECT_EQ(lines(1)[1], "3条直杠：21990232555520金币");
    EXPECT_EQ(lines(0)[0], "3条直杠：-21990232555520金币");
}

TEST_F(KongLines, DamagedRecordsKeepTheListsInStep)
{
    row(52, 0, 9);    // at most four records are read
    for (int j = 0; j < 4; ++j) {
        row(53 + 4 * j, 0, 2);
        row(54 + 4 * j, 0, 0x41 + j);
    }
    kong(1, 0, 7, 0x11);          // no such kind
    kong(2, 0, 1, 0x22, 0);       // its payer is nobody
    play::AppendKongLines(c);
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(lines(s).size(), 4 + 1 + 1 + 1 + 1 + 1) << s;
    EXPECT_EQ(lines(0)[3], "4万蓄杠：40金币");
    EXPECT_EQ(lines(0)[5], " ");
    EXPECT_EQ(lines(1)[5], " ");
    EXPECT_EQ(lines(2)[7], "2条直杠：40金币");
    EXPECT_EQ(lines(0)[7], " ");
    EXPECT_EQ(lines(1)[7], " ");
}

} // namespace
} // namespace torvelle::testing
