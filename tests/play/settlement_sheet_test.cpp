// The settlement sheet: each seat's column in the result window, the hero
// row, the records, the prompt, the countdown and the prizes of a hand.
#include "play_fixture.h"

#include "play/Claims.h"
#include "play/Settlement.h"
#include "rewards/RewardPopups.h"

namespace torvelle::testing {
namespace {

// The sheet draws a single rule before a column's bonus and win subtotal, and a double rule after
// that subtotal and again before the totals. The tests locate blocks by these rules because a
// column's length depends on its pattern and declaration lines.
const QString Rule = QStringLiteral("--------------------");
const QString DoubleRule = QStringLiteral("====================");

// A won hand at stake 10 in coins, hand 4 of the stay.
class SettlementSheet : public PlayTest {
protected:
    // Every seat starts with a stake of 10 in row 0, unit 1 (coins) in row 1 and 1 in row 19. The
    // drawn-hand test clears row 19 to make the hand drawn. JuNum 4 is the number the hero row
    // shows.
    SettlementSheet()
    {
        for (int s = 0; s < 3; ++s) {
            row(0, s, 10);
            row(1, s, 1);
            row(19, s, 1);
        }
        c.dispatch.JuNum = 4;
    }
    // SettleTable is indexed by row first, then seat, and holds int16_t cells, so each write here
    // stores one byte or a small flag.
    void row(int r, int seat, int v) { c.dispatch.SettleTable[std::size_t(r)][std::size_t(seat)] = int16_t(v); }
    // Writes a signed amount the way the settle table carries it: the sign row gets 2 for a loss
    // and 0 otherwise, and the magnitude goes low byte first into eight rows. For example, -5000
    // sets the sign row to 2; since 5000 is 0x1388, row first gets 0x88, row first + 1 gets 0x13
    // and the other six rows stay 0.
    void amount(int seat, int first, int signRow, qint64 v)
    {
        row(signRow, seat, v < 0 ? 2 : 0);
        const quint64 m = quint64(v < 0 ? -v : v);
        for (int k = 0; k < 8; ++k)
            row(first + k, seat, int((m >> (8 * k)) & 0xFF));
    }
    // The hand amount sits in rows 22 to 29 with its sign in row 30; the win amount sits in rows
    // 92 to 99 with its sign in row 89.
    void handAmount(int seat, qint64 v) { amount(seat, 22, 30, v); }
    void winAmount(int seat, qint64 v) { amount(seat, 92, 89, v); }
    // Lists 0 to 2 are the seats' columns; lists 4 and 5 hold the single final-score line shown
    // for seats 0 and 1.
    QStringList lines(int j) { return c.boards.Score.State(j).items(); }
    // Finds an exact match starting from the given index and gives -1 when the text is absent.
    int indexOf(int j, const QString& text, int from = 0) { return int(lines(j).indexOf(text, from)); }
};

TEST_F(SettlementSheet, ColumnOpensWithGoldStakeAndClosesWithSubtotals)
{
    // The cash caption is copied unchanged into the column's first line, after the 初始 label.
    f.Cash(1).setCaption("850金币");
    // Bonus 3 shows as 30 in the 翻翻乐 line and is added to the win amount: 40 + 30 gives the 70 of
    // the win subtotal.
    t.Players[1].Bonus = 3;
    t.Players[1].SubTotal = 55;
    winAmount(1, 40);
    winAmount(2, 40);
    play::ShowJieSuan(c);
    const QStringList l = lines(1);
    EXPECT_EQ(l.mid(0, 3), QStringList({"初始：850金币", "房间底金:  10", " "}));
    // one empty line before the last rule: all three lists were as long
    EXPECT_EQ(l.mid(18, 8), QStringList({Rule, "  翻翻乐：30", "胡牌小计：70金币", DoubleRule, " ", "小计：55金币", "", DoubleRule}));
    // Seat 2 has no bonus, so a single space stands where the 翻翻乐 line would be, and its win
    // subtotal is its 40 alone.
    EXPECT_EQ(lines(2).mid(18, 4), QStringList({Rule, " ", "胡牌小计：40金币", DoubleRule}));
    // The hero row's number is JuNum 4 padded with spaces.
    EXPECT_EQ(c.boards.Hero.Num.items(), QStringList({"4           "}));
}

TEST_F(SettlementSheet, DrawnHandShowsEachListsOwnShownHandPayment)
{
    // Clearing row 19 for seat 0 makes the hand drawn, and row 87 with LiangDone marks seat 2 as
    // having shown its hand. Each column then gets one 亮倒 line per seat that showed, and each line
    // carries that column's own win amount, not the amount of the seat that showed.
    row(19, 0, 0);
    row(87, 2, 1);
    t.LiangDone[2] = 1;
    winAmount(0, 15);
    winAmount(1, 15);
    winAmount(2, -30);
    play::ShowJieSuan(c);
    const QStringList own = {"亮倒：15金币", "亮倒：15金币", "亮倒：-30金币"};
    for (int s = 0; s < 3; ++s) {
        // The 亮倒 lines end right above the column's first single rule.
        const int at = indexOf(s, Rule) - 1;
        EXPECT_EQ(lines(s)[at], own[s]) << s;
        // With only one seat shown, the line above it is not a second copy.
        EXPECT_NE(lines(s)[at - 1], own[s]) << s;
    }

    // Clears every list the sheet fills, so the second run's lines are read on their own.
    for (int s : {0, 1, 2, 4, 5, 6})
        c.boards.Score.State(s).Clear();
    // Seat 1 now shows its hand too, so each column holds two equal 亮倒 lines.
    row(87, 1, 1);
    t.LiangDone[1] = 1;
    play::ShowJieSuan(c);
    for (int s = 0; s < 3; ++s) {
        const int at = indexOf(s, Rule);
        EXPECT_EQ(lines(s).mid(at - 2, 2), QStringList({own[s], own[s]})) << s;
    }
}

// Holds one seat's record for a hand: the hand amount, gold, points and total score going in, then
// the expected win and loss counts and the gold and points after.
struct RecordCase { qint64 amount; double gold, points; qint64 score; int wins, losses; double goldAfter, pointsAfter; };
class SheetRecords : public SettlementSheet, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(SheetRecords, GoldPointsWinsAndLossesFollowTheAmount)
{
    const RecordCase k = GetParam();
    handAmount(1, k.amount);
    auto& u = c.dispatch.Users[1];
    u.Gold = k.gold;
    u.Points = k.points;
    t.Players[1].TotalScore = k.score;
    play::ShowJieSuan(c);
    EXPECT_EQ(u.Gold, k.goldAfter);
    EXPECT_EQ(u.Points, k.pointsAfter);
    EXPECT_EQ(u.WinCount, k.wins);
    EXPECT_EQ(u.LossCount, k.losses);
}

// A loss of 250 takes gold of 100 down to 0, not below, and counts a loss. With an amount of 0 the
// total score decides: 5 counts a win, while 0 or -5 counts a loss, and gold and points stay as
// they were. A win of 70 adds 70 to gold (100 to 170) and to points (5 to 75).
INSTANTIATE_TEST_SUITE_P(Settlement, SheetRecords, ::testing::Values(
    RecordCase{-250, 100, 5, 0, 0, 1, 0, 1},
    RecordCase{0, 100, 5, 5, 1, 0, 100, 5},
    RecordCase{0, 100, 5, 0, 0, 1, 100, 5},
    RecordCase{0, 100, 5, -5, 0, 1, 100, 5},
    RecordCase{70, 100, 5, 0, 1, 0, 170, 75}));

TEST_F(SettlementSheet, TotalsBlockAndUnits)
{
    handAmount(0, 120);
    // A unit of 2 in row 1 turns seat 0's totals to 金条, while its win subtotal and subtotal lines
    // keep 金币, as the checks below show.
    row(1, 0, 2);
    t.Players[0].TotalScore = 12;
    c.dispatch.WealthDouble = 2;
    c.dispatch.PropLine = "2";
    c.dispatch.GoldCapped[0] = 1;
    c.dispatch.PctLabel = "服务费";
    c.dispatch.SettlePct = 5;
    t.Players[0].SubTotal = 9;
    winAmount(0, 20);
    play::ShowJieSuan(c);
    const QStringList l = lines(0);
    // The totals block opens with the wealth-double line from WealthDouble 2. After it come the
    // total score, GoldCapped's 金币封顶, the fee from PctLabel and SettlePct, and the final score of
    // 120.
    const int totals = indexOf(0, "财富加倍 ×2");
    ASSERT_GT(totals, 0);
    EXPECT_EQ(l.mid(totals + 1), QStringList({"总分：12金条", "", "金币封顶", "服务费5%", "最终分：120金条"}));
    EXPECT_TRUE(l.contains("胡牌小计：20金币"));
    EXPECT_TRUE(l.contains("小计：9金币"));
    // Seat 1 has none of these extra lines, so its column ends with blank lines before its final
    // score of 0.
    EXPECT_EQ(lines(1).mid(lines(1).size() - 4), QStringList({"", "", " ", "最终分：0金币"}));
    EXPECT_EQ(lines(4), QStringList({"最终分：120金条"}));
    // The cash caption, the hero grade (its number padded to a fixed width before the unit) and
    // the hero sum all carry the final amount and unit.
    EXPECT_EQ(f.Cash(0).caption(), "120金条");
    EXPECT_EQ(c.boards.Hero.Grade(0).items(), QStringList({"120      金条"}));
    EXPECT_EQ(c.boards.Hero.sumScore(0).caption(), "120金条");
}

TEST_F(SettlementSheet, EmptyLinesBringTheTotalsOfAllSeatsInLine)
{
    row(2, 0, 0x02);    // seat 0 has no pattern lines: 18 lines against 25
    play::ShowJieSuan(c);
    for (int s = 0; s < 3; ++s) {
        // Searching from 22 skips the double rule that closes the win subtotal (at 21 in the first
        // test) and finds the one that opens the totals.
        EXPECT_EQ(indexOf(s, DoubleRule, 22), 25) << s;
        EXPECT_EQ(lines(s)[26], "总分：0金币") << s;
    }
    // Seat 0's shorter column is padded with eight empty lines, 17 to 24, so its double rule also
    // lands at 25.
    EXPECT_EQ(lines(0).mid(17, 8), QStringList(8, QString()));
    EXPECT_EQ(lines(1)[24], "");
}

TEST_F(SettlementSheet, PrizeItemsColourTheListAndAddTheirGold)
{
    handAmount(1, 120);
    c.play.PrizeGold[1] = 30;
    // Only seat 1 has prize items. An item's last eight characters are its colour and the rest is
    // its text: "宝石x1   65280" gives the text 宝石x1 and the colour 65280. The shorter "ab" is shown
    // as it is.
    c.rewards.PrizeLines = {"", "宝石x1   65280|钻石x2     255|ab", ""};
    c.play.ChestInfo[0][0] = "金宝箱";
    c.dispatch.Users[1].Gold = 1000;
    play::ShowJieSuan(c);
    const QStringList l = lines(1);
    // The items follow the final-score line after one empty line, and an empty line closes the
    // column.
    EXPECT_EQ(l.mid(indexOf(1, "最终分：120金币")), QStringList({"最终分：120金币", "", "宝石x1", "钻石x2", "ab", ""}));
    // The later item's colour, 255, is the one left on seat 1's list; seat 0, with no items, keeps
    // 0.
    EXPECT_EQ(c.boards.Score.State(1).ForeColor, 255);
    EXPECT_EQ(c.boards.Score.State(0).ForeColor, 0);
    // The prize gold is added to the shown final score (120 + 30 = 150) and to the cash (1000 +
    // 150 = 1150). The column's own final line keeps 120.
    EXPECT_EQ(lines(5), QStringList({"最终分：150金币"}));
    EXPECT_EQ(c.boards.Hero.Grade(1).items(), QStringList({"150      金币"}));
    EXPECT_EQ(f.Cash(1).caption(), "1150金币");
    EXPECT_EQ(c.boards.Hero.sumScore(1).caption(), "150金币");
    // The sheet uses up the prize gold, the seat's prize line and the chest entry.
    EXPECT_EQ(c.play.PrizeGold[1], 0);
    EXPECT_TRUE(c.rewards.PrizeLines[1].isEmpty());
    EXPECT_TRUE(c.play.ChestInfo[0][0].isEmpty());
}

// A prize line for seat 0 and the colour its list should end with.
struct ColourCase { const char* items; qint32 colour; };
class PrizeColours : public SettlementSheet, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(PrizeColours, OnlyAWholeNumberInRangeIsAColour)
{
    c.rewards.PrizeLines = {QString::fromUtf8(GetParam().items)};
    play::ShowJieSuan(c);
    EXPECT_EQ(c.boards.Score.State(0).ForeColor, GetParam().colour);
}

// Leading zeros still read as 65280. A later field of 16777216, one holding a non-digit, or a
// negative one leaves the earlier 255 in place.
INSTANTIATE_TEST_SUITE_P(Settlement, PrizeColours, ::testing::Values(
    ColourCase{"abc00065280", 65280}, ColourCase{"a     255|b16777216", 255},
    ColourCase{"a     255|b   12x45", 255}, ColourCase{"a     255|b  -65280", 255}));

TEST_F(SettlementSheet, NamesFacesPromptAndCountdown)
{
    // A numeric second field changes the seat's face picture; the non-numeric x of the second seat
    // leaves its face as it was.
    c.dispatch.HistNames[1] = {"bob", "12"};
    c.dispatch.HistNames[2] = {"carol", "x"};
    const int before = c.boards.Score.Tou(2).picture().resourceId;
    w.clock().setTickMs(7000);
    c.conn.Hold21 = True;
    play::ShowJieSuan(c);
    EXPECT_EQ(c.boards.Score.Tou(1).picture().resourceId, 403);
    EXPECT_EQ(c.boards.Score.Tou(2).picture().resourceId, before);
    EXPECT_EQ(c.boards.Score.ID(1).caption(), "bob");
    EXPECT_TRUE(c.rewards.ScoreFormDue);
    // The due time is stamped with the tick of the sheet itself; the window comes up only once
    // more than two seconds have passed.
    EXPECT_EQ(c.rewards.ScoreDueTime, TickStamp(7000));
    EXPECT_FALSE(c.boards.Score.Visible);
    EXPECT_EQ(f.Sysmsg(0).items(), QStringList({"请点击【继续】按钮继续游戏！"}));
    EXPECT_EQ(f.Sysmsg(1).items(), QStringList({"游戏将在15秒内开始"}));
    EXPECT_TRUE(c.conn.SoftTimers[connection::ReadyCountdown].Flag);
    EXPECT_EQ(c.play.CountDown, 15);
    EXPECT_EQ(f.Number.caption(), "15");
    EXPECT_EQ(f.Number.ForeColor, 65280);
    EXPECT_TRUE(f.Number.Visible && f.Time_Img.Visible);
    // The sheet ends the hand: the held state, the in-game flag and the ready flag are cleared,
    // and the 15-second countdown starts.
    EXPECT_FALSE(c.conn.Hold21 || c.conn.InGame || c.play.ReadySent);
    EXPECT_EQ(c.rewards.PropScoreState, 2);
}

TEST_F(SettlementSheet, ResultWindowComesUpTwoSecondsAfterTheSheet)
{
    // The sheet is stamped at 5000. At 7000 exactly two seconds have passed and the window stays
    // hidden; at 7001 it shows, owned by the table window, and the due flag is cleared.
    w.clock().setTickMs(5000);
    play::ShowJieSuan(c);
    w.clock().setTickMs(7000);
    rewards::StepRewardPopups(c);
    EXPECT_FALSE(c.boards.Score.Visible);
    w.clock().setTickMs(7001);
    rewards::StepRewardPopups(c);
    EXPECT_TRUE(c.boards.Score.Visible);
    EXPECT_EQ(c.boards.Score.owner(), &f);
    EXPECT_FALSE(c.rewards.ScoreFormDue);
}

TEST_F(SettlementSheet, MinimisedTableOrWatchModeLeaveTheirPartOut)
{
    f.WindowState = ui::StateMinimized;
    c.conn.WatchMode = True;
    f.Number.setCaption("7");
    c.rewards.PropEndDue = True;
    // With the table minimised and in watch mode, the result window is not scheduled, the
    // countdown timer does not start and the number keeps its old caption. The 15-second message
    // still goes out, and PropScoreState stays 0 even though PropEndDue is set.
    play::ShowJieSuan(c);
    EXPECT_FALSE(c.rewards.ScoreFormDue);
    EXPECT_FALSE(c.conn.SoftTimers[connection::ReadyCountdown].Flag);
    EXPECT_EQ(f.Number.caption(), "7");
    EXPECT_EQ(f.Sysmsg(1).items(), QStringList({"游戏将在15秒内开始"}));
    EXPECT_EQ(c.rewards.PropScoreState, 0);
}

TEST_F(SettlementSheet, PrizeSummaryShowsOnlyThePrizes)
{
    c.play.PrizeGold[0] = 60;
    c.rewards.PrizeLines = {"宝石x1   65280"};
    c.boards.Score.State(0).ForeColor = 123;
    c.conn.InGame = True;
    c.play.ReadySent = True;
    c.conn.Hold21 = True;
    f.Pic1.Move(10 * 15, 20 * 15, 1024 * 15, 768 * 15);   // the table window's twips
    f.Left = 1500;
    f.Top = 3000;
    c.boards.Score.Width = 7545;
    c.boards.Score.Height = 8130;
    // Unlike the full sheet, this writes only the draw header on each column, seat 0's prize lines
    // as they arrive (colour field included) and the prize gold as the hand amount. The list
    // colour is left as it was.
    play::ShowScoreWithPrizes(c);
    EXPECT_FALSE(c.conn.InGame);
    EXPECT_EQ(lines(0), QStringList({"      黄  庄", "", "宝石x1   65280", ""}));
    EXPECT_EQ(lines(1), QStringList({"      黄  庄"}));
    EXPECT_EQ(c.boards.Score.State(0).ForeColor, 123);
    EXPECT_EQ(t.HandAmount[0], 60);
    EXPECT_EQ(lines(4), QStringList({"最终分：60金币"}));
    EXPECT_EQ(c.boards.Hero.Grade(0).items(), QStringList({"60       金币"}));
    EXPECT_TRUE(c.boards.Score.Visible);
    // The window is centred on the table picture in pixels. The picture starts at 10 px, and (1024
    // - 7545 / 15) / 2 = (1024 - 503) / 2 = 260.5. The height gives (768 - 8130 / 15) / 2 = (768 -
    // 542) / 2 = 113 for Top.
    EXPECT_DOUBLE_EQ(c.boards.Score.Left, 1500 + (10 + 260.5) * 15);
    EXPECT_DOUBLE_EQ(c.boards.Score.Top, 3000 + (20 + 113) * 15);
    // The ready and held flags are left alone; only InGame is cleared, and the countdown still
    // starts.
    EXPECT_TRUE(c.play.ReadySent && c.conn.Hold21);
    EXPECT_TRUE(c.conn.SoftTimers[connection::ReadyCountdown].Flag);
}

} // namespace
} // namespace torvelle::testing
