// The settlement of a finished hand: each seat's amount and running total,
// the gold it brings, the prompt to continue and the next-hand countdown.
#include "play/Claims.h"

#include "connection/ConnectionState.h"
#include "table/Table.h"

#include <algorithm>

namespace torvelle::play {
namespace {

// A seat's amount of the hand: eight bytes from row 22, lowest first,
// negated when row 30 says 2.
double HandAmountOf(const dispatch::DispatchState& d, int seat)
{
    uint64_t v = 0;
    for (int k = 7; k >= 0; --k)
        v = (v << 8) | static_cast<uint8_t>(d.SettleTable[static_cast<std::size_t>(22 + k)][static_cast<std::size_t>(seat)]);
    const double amount = static_cast<double>(v);
    return d.SettleTable[30][static_cast<std::size_t>(seat)] == 2 ? -amount : amount;
}

void ShowContinuePrompt(Table& c)
{
    auto& f = c.view.MainForm;
    if (f.Sysmsg.exists(0)) {
        f.Sysmsg(0).Clear();
        f.Sysmsg(0).AddItem(QStringLiteral("请点击【继续】按钮继续游戏！"));
    }
    if (f.Sysmsg.exists(1)) {
        f.Sysmsg(1).Clear();
        f.Sysmsg(1).AddItem(QStringLiteral("游戏将在15秒内开始"));
    }
}

void StartNextHandCountdown(Table& c)
{
    auto& f = c.view.MainForm;
    connection::ArmJob(c.conn, connection::ReadyCountdown);
    c.play.CountDown = 15;
    f.Number.setCaption(QStringLiteral("15"));
    f.Number.ForeColor = 65280;
    f.Number.Visible = true;
    f.Time_Img.Visible = true;
    f.Time_Img.ZOrder(0);
    f.Number.ZOrder(0);
}

} // namespace

void ShowJieSuan(Table& c)
{
    auto& d = c.dispatch;
    for (int seat = 0; seat < 3; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        const double amount = HandAmountOf(d, seat);
        c.table.HandAmount[s] = amount;
        d.SessionTotal[s] += amount;
        auto& u = d.Users[s];
        u.Gold = std::max(0.0, u.Gold + amount);
    }
    ShowContinuePrompt(c);
    c.view.AnNiuOn[2] = False;
    c.conn.InGame = False;
    c.play.ReadySent = False;
    c.dispatch.TableReset = False;
    c.conn.Hold21 = False;
    if (!c.conn.WatchMode)
        StartNextHandCountdown(c);
}

void ShowScoreWithPrizes(Table& c) { ShowJieSuan(c); }

} // namespace torvelle::play
