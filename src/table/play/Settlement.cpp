// The settlement sheet of a finished hand: each seat's column of result
// lines in the result window, the hero row, the players' gold, points, wins,
// losses and titles, the prompt to continue, the next-hand countdown and the
// hand's page in the history file.
#include "play/Settlement.h"

#include "connection/ConnectionState.h"
#include "dispatch/TableHelpers.h"
#include "play/Claims.h"
#include "props/PropBridge.h"
#include "table/Table.h"
#include "view/Pictures.h"
#include "wire/Gbk.h"
#include "wire/TextHelpers.h"
#include "view/TurnClock.h"

#include <algorithm>

namespace torvelle::play {
namespace {

constexpr int Seats = 3;
// DoubleRule ends each subtotal block; the one from AppendSubtotals is the line that FinishColumns
// lines up across the lists.
const QString Rule = QStringLiteral("--------------------");
const QString DoubleRule = QStringLiteral("====================");
const QString Coins = QStringLiteral("金币");

ui::ListBox& List(Table& c, int seat) { return c.boards.Score.State(seat); }

// Reads rows 31 to 46 as up to eight lead and trail byte pairs and decodes them as GBK; a zero
// lead byte ends the text early.
QString TitleOf(const dispatch::DispatchState& d, int seat)
{
    QByteArray bytes;
    for (int k = 0; k <= 14; k += 2) {
        const int lead = SettleRow(d, 31 + k, seat) & 0xFF;
        if (lead == 0)
            break;
        bytes.append(static_cast<char>(lead));
        bytes.append(static_cast<char>(SettleRow(d, 32 + k, seat) & 0xFF));
    }
    return gbk::decode(bytes);
}

// Opening gold, amounts, title, the hand number and the base stake.
void OpenColumns(Table& c, std::array<double, Seats>& huAmount)
{
    auto& d = c.dispatch;
    auto& f = c.view.MainForm;
    for (int seat = 0; seat < Seats; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        List(c, seat).AddItem(QStringLiteral("初始：") + (f.Cash.exists(seat) ? f.Cash(seat).caption() : QString()));
        // Rows 22-29 with sign row 30 give the seat's hand amount, which is added to the session
        // total at once; rows 92-99 with sign row 89 give the win amount that the later subtotal
        // lines use.
        c.table.HandAmount[s] = SettleAmount(d, seat, 22, 30);
        d.SessionTotal[s] += c.table.HandAmount[s];
        huAmount[s] = SettleAmount(d, seat, 92, 89);
        d.Users[s].LevelTitle = TitleOf(d, seat);
        if (f.Level.exists(seat))
            f.Level(seat).setCaption(d.Users[s].LevelTitle);
    }
    c.boards.Hero.Num.AddItem(PadRight(QString::number(d.JuNum), 12));
    for (int seat = 0; seat < Seats; ++seat) {
        const int base = SettleRow(d, 0, seat);
        List(c, seat).AddItem(QStringLiteral("房间底金:  ") + QString::number(base));
        List(c, seat).AddItem(QStringLiteral(" "));
        // Bonus is scaled by the base stake here, before AppendWinSubtotals shows it; nothing
        // undoes this, so a second call for the same hand would scale it again.
        c.table.Players[static_cast<std::size_t>(seat)].Bonus *= base;
    }
}

// The 亮倒 payments of a hand without a winner: every qualifying seat adds
// one line to each list, each list showing its own seat's amount.
void AppendDrawnHandPayments(Table& c, const std::array<double, Seats>& huAmount)
{
    const auto& d = c.dispatch;
    if (SettleRow(d, 19, 0) != 0)
        return;
    for (int s = 0; s < Seats; ++s) {
        // Row 87 and LiangDone must share a set bit; with two qualifying seats, each list gets two
        // identical lines, both with its own seat's amount.
        if ((SettleRow(d, 87, s) & c.table.LiangDone[static_cast<std::size_t>(s)]) == 0)
            continue;
        for (int t = 0; t < Seats; ++t)
            List(c, t).AddItem(QStringLiteral("亮倒：") + AmountText(huAmount[static_cast<std::size_t>(t)]) + Coins);
    }
}

void AppendWinSubtotals(Table& c, const std::array<double, Seats>& huAmount)
{
    for (int seat = 0; seat < Seats; ++seat) {
        const auto& p = c.table.Players[static_cast<std::size_t>(seat)];
        auto& list = List(c, seat);
        list.AddItem(Rule);
        list.AddItem(p.Bonus != 0 ? QStringLiteral("  翻翻乐：") + QString::number(p.Bonus) : QStringLiteral(" "));
        // Subtotal = scaled bonus + win amount; e.g. a Bonus of 2 on a base of 100 (200) and a win
        // amount of -50 show 150.
        list.AddItem(QStringLiteral("胡牌小计：") + AmountText(double(p.Bonus) + huAmount[static_cast<std::size_t>(seat)]) + Coins);
        list.AddItem(DoubleRule);
    }
}

void AppendSubtotals(Table& c)
{
    for (int seat = 0; seat < Seats; ++seat) {
        auto& list = List(c, seat);
        list.AddItem(QStringLiteral(" "));
        list.AddItem(QStringLiteral("小计：") + QString::number(c.table.Players[static_cast<std::size_t>(seat)].SubTotal) + Coins);
        list.AddItem(DoubleRule);
    }
}

// The user record after the hand: gold, wins or losses, points.
void UpdateRecord(Table& c, int seat)
{
    const auto s = static_cast<std::size_t>(seat);
    const double amount = c.table.HandAmount[s];
    auto& u = c.dispatch.Users[s];
    // Gold never goes below 0, and a zero amount counts as a win only when the seat's total score
    // is positive.
    u.Gold = std::max(0.0, u.Gold + amount);
    const bool win = amount > 0 || (amount == 0 && c.table.Players[s].TotalScore > 0);
    ++(win ? u.WinCount : u.LossCount);
    u.Points += amount;
    // Negative points become 1, not 0: 10 points and a -30 amount give 1.
    if (u.Points < 0)
        u.Points = 1;
}

// Records, the totals block and the final line; returns each list's length
// before its totals.
std::array<int, Seats> AppendTotals(Table& c)
{
    const auto& d = c.dispatch;
    std::array<int, Seats> lineCount{};
    for (int seat = 0; seat < Seats; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        // The record is updated from HandAmount before AppendPrizeBlock adds prize gold, so points
        // and the win count leave the prize out.
        UpdateRecord(c, seat);
        auto& list = List(c, seat);
        // The count is taken before the totals lines, so it ends on the DoubleRule from
        // AppendSubtotals.
        lineCount[s] = list.ListCount();
        if (d.WealthDouble != 0)
            list.AddItem(QStringLiteral("财富加倍 ×") + d.PropLine);
        list.AddItem(QStringLiteral("总分：") + QString::number(c.table.Players[s].TotalScore) + UnitOf(d, seat));
        list.AddItem(QString());
    }
    for (int seat = 0; seat < Seats; ++seat)
        List(c, seat).AddItem(d.GoldCapped[static_cast<std::size_t>(seat)] == 1 ? QStringLiteral("金币封顶") : QString());
    for (int seat = 0; seat < Seats; ++seat)
        List(c, seat).AddItem(c.table.HandAmount[static_cast<std::size_t>(seat)] > 0
                                  ? d.PctLabel + QString::number(d.SettlePct) + QStringLiteral("%")
                                  : QStringLiteral(" "));
    return lineCount;
}

// The final amounts, prizes and written totals; then the empty lines that
// bring the second double rule of every list to the same line.
void FinishColumns(Table& c, const std::array<int, Seats>& lineCount)
{
    const int maxLines = *std::max_element(lineCount.begin(), lineCount.end());
    for (int seat = 0; seat < Seats; ++seat) {
        const QString unit = UnitOf(c.dispatch, seat);
        auto& list = List(c, seat);
        list.AddItem(QStringLiteral("最终分：") + AmountText(c.table.HandAmount[static_cast<std::size_t>(seat)]) + unit);
        // ForeColor is reset before the prize block, which may set it again from its items'
        // colours.
        list.ForeColor = 0;
        AppendPrizeBlock(c, seat, true);
        WriteSeatTotals(c, seat, unit);
        const int count = lineCount[static_cast<std::size_t>(seat)];
        for (int k = 0; k < maxLines - count + 1; ++k)
            list.AddItem(QString(), count + k - 1);
    }
}

// Names and avatars of the hand's seats on the result window, loaded but
// not shown.
void ShowSeatFaces(Table& c)
{
    auto& score = c.boards.Score;
    score.load();
    for (int i = 0; i < Seats; ++i) {
        const auto& h = c.dispatch.HistNames[static_cast<std::size_t>(i)];
        bool ok = false;
        const int face = h.PicIndex.trimmed().toInt(&ok);
        // A face outside 0-19, or one that is not a number, would fall outside TouResId, so the
        // avatar is left as it was; the name is still set.
        if (ok && face >= 0 && face < 20)
            dispatch::LoadPic(c, score.Tou(i), c.view.Ids.TouResId[static_cast<std::size_t>(face)].toInt());
        score.ID(i).setCaption(h.Name);
    }
}

} // namespace

void ShowContinuePrompt(Table& c, bool clearReady)
{
    auto& f = c.view.MainForm;
    if (f.Sysmsg.exists(0)) {
        f.Sysmsg(0).Clear();
        f.Sysmsg(0).AddItem(QStringLiteral("请点击【继续】按钮继续游戏！"));
    }
    c.view.AnNiuOn[2] = False;
    c.conn.InGame = False;
    if (clearReady)
        c.play.ReadySent = False;
    c.dispatch.TableReset = False;
    if (f.Sysmsg.exists(1)) {
        f.Sysmsg(1).Clear();
        f.Sysmsg(1).AddItem(QStringLiteral("游戏将在15秒内开始"));
    }
}

void StartNextHandCountdown(Table& c)
{
    auto& f = c.view.MainForm;
    // Arms the ready countdown job and starts the clock at 15, shown at once.
    connection::ArmJob(c.conn, connection::ReadyCountdown);
    c.play.CountDown = 15;
    f.Number.ForeColor = 65280;
    view::ShowClockSeconds(f, c.play.CountDown);
}

void EndPluginScore(Table& c)
{
    // When the plug-in's end is due, the plug-in is exited only if its state is positive, and the
    // score state drops to 0; otherwise the score state becomes 2.
    if (c.rewards.PropEndDue) {
        if (c.rewards.PropState > 0)
            rewards::ExitPropPlugin(c, 0);
        c.rewards.PropScoreState = 0;
    } else {
        c.rewards.PropScoreState = 2;
    }
}

void AppendPrizeBlock(Table& c, int seat, bool withColours)
{
    const auto s = static_cast<std::size_t>(seat);
    auto& lines = c.rewards.PrizeLines;
    // A seat with no prize lines, or one past the list, gets no block and no gold.
    if (s >= lines.size() || lines[s].isEmpty())
        return;
    auto& list = List(c, seat);
    list.AddItem(QString());
    for (QString item : lines[s].split(QLatin1Char('|'))) {
        if (withColours) {
            bool ok = false;
            // Each item's last 8 characters hold its colour: abc00000255 sets colour 255 and shows
            // abc. The 8 characters are cut even when they don't parse.
            const qint64 colour = item.right(8).trimmed().toLongLong(&ok);
            if (ok && colour >= 0 && colour <= 0xFFFFFF)
                list.ForeColor = static_cast<qint32>(colour);
            if (item.size() >= 8)
                item.chop(8);
        }
        list.AddItem(item);
    }
    list.AddItem(QString());
    // Prize gold goes into the hand amount, the gold and the session total. The gold, the lines
    // and ChestInfo are then cleared, so a second call for the seat adds nothing.
    double& gold = c.play.PrizeGold[s];
    c.table.HandAmount[s] += gold;
    c.dispatch.Users[s].Gold += gold;
    c.dispatch.SessionTotal[s] += gold;
    gold = 0;
    lines[s].clear();
    c.play.ChestInfo = {};
}

void WriteSeatTotals(Table& c, int seat, const QString& unit)
{
    const auto s = static_cast<std::size_t>(seat);
    auto& f = c.view.MainForm;
    const double amount = c.table.HandAmount[s];
    if (f.Cash.exists(seat))
        f.Cash(seat).setCaption(AmountText(c.dispatch.Users[s].Gold) + unit);
    // State(seat + 4) is a small list, outside the three that Score_State_Scroll keeps together.
    c.boards.Score.State(seat + 4).AddItem(QStringLiteral("最终分：") + AmountText(amount) + unit);
    c.boards.Hero.Grade(seat).AddItem(PadRight(AmountText(amount), 9) + unit);
    c.boards.Hero.sumScore(seat).setCaption(AmountText(c.dispatch.SessionTotal[s]) + unit);
}

void ShowJieSuan(Table& c)
{
    std::array<double, Seats> huAmount{};
    // Order matters: OpenColumns fills huAmount and scales Bonus for the later subtotal steps, and
    // AppendTotals must run before FinishColumns, whose padding uses its counts.
    OpenColumns(c, huAmount);
    ListHuPatterns(c);
    AppendDrawnHandPayments(c, huAmount);
    AppendWinSubtotals(c, huAmount);
    AppendKongLines(c);
    AppendSubtotals(c);
    FinishColumns(c, AppendTotals(c));
    ShowSeatFaces(c);
    // The score window is marked due, with a time stamp, only when the main window is not
    // minimized.
    if (c.view.MainForm.WindowState != ui::StateMinimized) {
        c.rewards.ScoreFormDue = True;
        c.rewards.ScoreDueTime = TickStamp(c.platform.clock.tickMs());
    }
    ShowContinuePrompt(c, true);
    c.conn.Hold21 = False;
    // A watcher gets the prompt but no countdown.
    if (!c.conn.WatchMode)
        StartNextHandCountdown(c);
    // The hand's page is saved only after every list is complete.
    SaveJuInfo(c, c.dispatch.JuNum);
    EndPluginScore(c);
}


} // namespace torvelle::play
