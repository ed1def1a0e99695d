// The table status for seats short of gold: the ticker line, the other
// seats cleared, and for the own seat the notice and the end of the link.
#include "connection/HallWindow.h"
#include "wire/ServerMessages.h"
#include "dispatch/TableHelpers.h"
#include "play/StandUp.h"
#include "table/Table.h"

namespace torvelle::dispatch {

using wire::TableStatus;

void ClearSeatForGold(Table& c, int i, bool ownShort);
void ShowOtherExit(Table& c, const QString& text);
void EndPluginShow(Table& c);
void WatchEnds(Table& c);
void HideShuffle(Table& c);

namespace {

// "玩家" + the short seats' names (others' nicknames, then the own account
// name) joined by "，".
QStringList shortNames(Table& c, int shortBits, bool& ownShort)
{
    const int own = c.table.Players[0].SeatBit;
    QStringList names;
    for (int bit : {1, 2, 4})
        if ((shortBits & bit) && bit != own)
            names << c.dispatch.Users[RelSeat(c, bit)].NickName;
    ownShort = own != 0 && (shortBits & own);
    return names;
}

QString ownNotice(const QStringList& others, bool changeRoom)
{
    // changeRoom selects one of two advice texts. With no other short seat, the notice speaks only
    // of the own gold.
    const QString advice = changeRoom ? QStringLiteral("请更换房间或充值后继续游戏！") : QStringLiteral("请领取低保或充值后继续游戏！");
    if (others.isEmpty())
        return QStringLiteral("您的金币不够，") + advice;
    return QStringLiteral("玩家") + others.join(QStringLiteral("，")) + QStringLiteral("以及您的金币不够，") + advice;
}

void dropLink(Table& c)
{
    auto& conn = c.conn;
    conn.SoftTimers[connection::LoginJob].Flag = False;
    conn.SoftTimers[connection::LinkWatchJob].Flag = False;
    conn.g_bCanRecon = False;
    c.conn.TimerBong.setEnabled(false);
    c.platform.socket.close();
    conn.SoftTimers[connection::ReadyCountdown].Flag = False;
    ClearSeatForGold(c, 1, true);
    ClearSeatForGold(c, 2, true);
    c.conn.TimerKeepAlive.setEnabled(false);
    play::SendStandUp(c);
}

} // namespace

void GoldShortage(Table& c, const TableStatus& t)
{
    c.conn.InGame = False;
    c.dispatch.HandEnded = False;
    HideShuffle(c);
    // Worked example: a seat value of 3 gives shortBits 4, so only the seat with bit 4 is short of
    // gold.
    const int shortBits = 7 - t.seat;
    bool ownShort = false;
    const QStringList others = shortNames(c, shortBits, ownShort);
    QStringList all = others;
    if (ownShort)
        all << c.table.Players[0].Name;
    auto& m = c.view.MainForm;
    m.Sysmsg(0).Clear();
    m.Sysmsg(0).AddItem(QStringLiteral("玩家") + all.join(QStringLiteral("，")) + QStringLiteral("金币不够，退出游戏！"), 0);
    c.conn.SoftTimers[connection::ReadyCountdown].Flag = False;
    // Other seats are cleared as GoldOther, so the system line just written stays.
    for (int i : {1, 2})
        if (c.table.Players[i].SeatBit & shortBits)
            ClearSeatForGold(c, i, false);
    // The score form is scheduled, stamped with the current tick, only when the window is not
    // minimized.
    if (m.WindowState != ui::StateMinimized) {
        c.rewards.ScoreFormDue = True;
        c.rewards.ScoreDueTime = TickStamp(c.platform.clock.tickMs());
    }
    // For the own seat, the notice is shown and the plugin ended before TableActive drops.
    // dropLink then stops the jobs, closes the socket, clears both other seats as GoldOwn and
    // stands the player up.
    if (ownShort) {
        ShowOtherExit(c, ownNotice(others, (t.w1 & c.table.Players[0].SeatBit) != 0));
        EndPluginShow(c);
    }
    c.dispatch.TableActive = False;
    if (ownShort)
        dropLink(c);
    c.conn.SoftTimers[connection::ReadyCountdown].Flag = False;
    c.conn.InGame = False;
    c.dispatch.TableReset = False;
    WatchEnds(c);
}

} // namespace torvelle::dispatch
