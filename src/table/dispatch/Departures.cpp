// Who leaves and whether the table plays on: the table status (type 16),
// a user's departure (type 21) and the notice that ends the own seat
// (type 22).
#include "connection/HallWindow.h"
#include "dispatch/Dispatcher.h"
#include "dispatch/TableHelpers.h"
#include "props/PropBridge.h"
#include "play/OwnedWindows.h"
#include "play/StandUp.h"
#include "table/Table.h"
#include "ui/WrappedText.h"
#include "view/Scale.h"
#include "view/TurnClock.h"

namespace torvelle::dispatch {

using wire::TableStatus;

namespace {

// How clearSeat treats a leaver: GoldOther leaves the system lines alone, because GoldShortage
// writes its own line just before clearing. GoldOwn and UserLeft also forget the seat's name from
// the last seating, tell the running plugin and redraw the wealth mark.
enum class ClearKind { PlayerLeft, GoldOther, GoldOwn, UserLeft };
// Milliseconds that each sleepMs call below holds the message loop while a notice is on screen.
constexpr int BlockMs = 2000;

// Only a watcher is affected: any departure ends the watching, with a message box and then the end
// of the process. A seated player returns at once.
void watchEnds(Table& c)
{
    if (!c.conn.WatchMode)
        return;
    c.platform.boxes.show(QStringLiteral("有用户退出，旁观结束！"));
    c.platform.process.end();
}

// Clears relative seat i (1 or 2) after its user left.
void clearSeat(Table& c, int i, ClearKind kind, const QString& line = {})
{
    auto& m = c.view.MainForm;
    c.dispatch.TableReset = False;
    --c.dispatch.PlayerCount;
    if (m.OK.exists(i)) m.OK(i).Visible = false;
    if (m.Tou.exists(i)) m.Tou(i).setPicture(ui::Picture{});
    if (m.Nid.exists(i)) m.Nid(i).setCaption({});
    if (m.Cash.exists(i)) m.Cash(i).setCaption({});
    if (m.Level.exists(i)) m.Level(i).setCaption({});
    if (kind != ClearKind::GoldOther) {
        m.Sysmsg(0).Clear();
        if (!line.isEmpty()) m.Sysmsg(0).AddItem(line);
        if (kind == ClearKind::UserLeft) m.Sysmsg(1).Clear();
    }
    if (kind == ClearKind::GoldOwn || kind == ClearKind::UserLeft)
        c.dispatch.PrevNames[i].clear();
    c.table.Players[i].Name.clear();
    c.dispatch.Users[i] = UserInfo{};
    if (m.img_vip.exists(i)) m.img_vip(i).Visible = false;
    // Both VIP animation counters go back to zero, so the next user of this seat starts from a
    // fresh count.
    c.view.VipTick[i] = 0;
    c.view.VipPhase[i] = 0;
    if (kind == ClearKind::GoldOwn || kind == ClearKind::UserLeft) {
        rewards::CallRunningProp(c, "ClearUser", [i](PropPlugin& p) { p.ClearUser(i); });
        // The per-seat multiplier is zeroed only while the table has a multiplier at all. With
        // WealthDouble 0 the entry keeps its value.
        if (c.dispatch.WealthDouble != 0)
            c.dispatch.WealthMul[i] = 0;
        // True is passed only for a user departure, false for the own gold shortage.
        ShowTableWealth(c, kind == ClearKind::UserLeft);
    }
}

// Hides the three start pictures and stops the countdown timer that onStartCountdown armed. Its
// tag is reset to the same "0" that handler sets.
void stopStartAnimation(Table& c)
{
    auto& m = c.view.MainForm;
    for (int i = 0; i < 3; ++i)
        if (m.Picture_ani.exists(i)) m.Picture_ani(i).Visible = false;
    m.Timer_ani.setEnabled(false);
    m.Timer_ani.tag = QStringLiteral("0");
    c.view.AniOn = False;
}

// The quit window asks its plain question again.
void resetExitQuestion(Table& c)
{
    c.frmExit.Label1.Visible = true;
    c.frmExit.Label3.Visible = false;
}

// The turn clock beside the wealth mark, the seat-change picture and its
// caption and web panel below the own hand.
void placeClockAndShuffle(Table& c)
{
    auto& m = c.view.MainForm;
    const view::ViewState& v = c.view;
    // The clock sits 50 scaled units left of the wealth mark and 150 below it, with its number 48
    // right and 5 down. The web panel goes directly under the shuffle picture, at the same width
    // and twice its height.
    m.Time_Img.Move(m.Imgwealth.Left - view::ScaleX(v, 50), m.Imgwealth.Top + view::ScaleY(v, 150));
    m.Number.Move(m.Time_Img.Left + view::ScaleX(v, 48), m.Time_Img.Top + view::ScaleY(v, 5));
    m.ImgShuffle.Move(view::ScaleX(v, 136), view::ScaleY(v, 520));
    m.LblShuffle.Move(m.ImgShuffle.Left, m.ImgShuffle.Top + view::ScaleY(v, 6));
    m.WebBrowser3.Move(m.ImgShuffle.Left, m.ImgShuffle.Top + m.ImgShuffle.Height, m.ImgShuffle.Width,
                       2 * m.ImgShuffle.Height);
}

// While the plugin is in its score phase (PropScoreState 1), its ending is only flagged through
// PropEndDue. Otherwise any running plugin (PropState 1 or more) is closed now.
void endPluginShow(Table& c)
{
    if (c.rewards.PropScoreState == 1)
        c.rewards.PropEndDue = True;
    else if (c.rewards.PropState >= 1)
        rewards::ExitPropPlugin(c, 0);
}

// The notice takes the design's size, or the largest smaller one at which
// the whole text fits its label (a server's text may run to 100 characters).
void fitNotice(ui::Label& l)
{
    // Label sizes are in twips, 15 to a pixel, so both limits are divided by 15 to match the width
    // handed to wrappedTextSize.
    constexpr double TwipsPerPixel = 15;
    constexpr double DesignSize = 14.25, Step = 0.75, Smallest = 6;
    const double width = l.Width / TwipsPerPixel, height = l.Height / TwipsPerPixel;
    // Tries 14.25, 13.5 and so on down to 6.75, and returns at the first size that fits. If none
    // fits, the loop ends with the size at 6, which is never measured.
    for (l.FontSize = DesignSize; l.FontSize > Smallest; l.FontSize = l.FontSize - Step) {
        const QSizeF used = ui::wrappedTextSize(l, l.caption(), width);
        if (used.width() <= width && used.height() <= height)
            return;
    }
}

void showOtherExit(Table& c, const QString& text)
{
    // The caption must be set before fitNotice, which measures the label's current caption. The
    // window is then loaded and centred before it is shown.
    c.frmOtherExit.Label1.setCaption(text);
    fitNotice(c.frmOtherExit.Label1);
    c.frmOtherExit.load();
    play::CentreOverTable(c, c.frmOtherExit);
    c.frmOtherExit.Show(0, &c.view.MainForm);
    c.frmOtherExit.Visible = true;
}

void hideShuffle(Table& c)
{
    auto& m = c.view.MainForm;
    m.LblShuffle.Visible = false;
    m.ImgShuffle.Visible = false;
    m.WebBrowser3.Visible = false;
    c.play.ShuffleOn = False;
    c.play.ShuffleShown = False;
}

// HandEndPending is consumed here, so the hand-end steps run once: the game flags drop, and for a
// seated player the clock and shuffle controls are laid out and ShuffleOn is set. A w1 of 1 also
// marks a seat change as due. The wealth mark follows t.wealth on every waiting status, and 0
// hides it.
void tableWaiting(Table& c, const TableStatus& t)
{
    auto& d = c.dispatch;
    if (d.HandEndPending) {
        d.HandEndPending = False;
        c.conn.InGame = False;
        c.dispatch.HandEnded = False;
        if (!c.conn.WatchMode) {
            if (t.w1 == 1) c.play.SeatChangeDue = True;
            placeClockAndShuffle(c);
            c.play.ShuffleOn = True;
        }
    }
    d.WealthDouble = t.wealth;
    auto& m = c.view.MainForm;
    m.Imgwealth.Visible = t.wealth != 0;
    m.lbwealth.Visible = t.wealth != 0;
    if (t.wealth != 0) {
        PlaceWealthLabel(c, t.wealth);
        m.lbwealth.ZOrder(0);
    }
}

void playerLeft(Table& c, const TableStatus& t)
{
    // Worked example: a seat value of 7 means no seat is missing, so the status is ignored. For
    // seat 5 the leaver's bit is 7 - 5 = 2, which RelSeat turns into a relative seat.
    if (t.seat >= 7)
        return;
    const int r = RelSeat(c, 7 - t.seat);
    c.conn.SoftTimers[connection::ReadyCountdown].Flag = False;
    c.dispatch.HandEnded = False;
    c.conn.InGame = False;
    // Relative seat 0 is the own seat: the plugin is closed, the socket and main form are torn
    // down and the process is ended.
    if (r == 0) {
        watchEnds(c);
        if (c.rewards.PropState > 0) rewards::ExitPropPlugin(c, 0);
        c.platform.socket.close();
        c.view.MainForm.Unload();
        c.platform.process.end();
    }
    const QString nick = c.dispatch.Users[r].NickName;
    showOtherExit(c, QStringLiteral("玩家") + nick + QStringLiteral("退出了游戏！游戏结束！"));
    // The loop is held 2 s with the notice up, then the seat is cleared and the hero board is
    // shown.
    c.platform.loop.sleepMs(BlockMs);
    clearSeat(c, r, ClearKind::PlayerLeft, nick + QStringLiteral("退出了游戏！ ") + TimeText(c));
    play::ShowCentredOverTable(c, c.boards.Hero);
    c.dispatch.TableActive = False;
    endPluginShow(c);
    watchEnds(c);
}

// The seat whose bit equals t.seat becomes banker. Its nickname goes in the banker label, at size
// 9 when it has 11 or more characters and at 12 otherwise.
void tableFormed(Table& c, const TableStatus& t)
{
    auto& m = c.view.MainForm;
    for (int i = 0; i < 3; ++i) {
        if (c.table.Players[i].SeatBit != t.seat)
            continue;
        c.table.Players[i].IsBanker = True;
        const QString& nick = c.dispatch.Users[i].NickName;
        m.lbZhuang.setCaption(nick);
        m.lbZhuang.FontSize = nick.size() >= 11 ? 9 : 12;
        break;
    }
    // A table that is not in the normal state is restored, the hall is minimized and the table is
    // activated, unless the boss key is down.
    if (m.WindowState != ui::StateNormal && !c.play.BossKeyDown) {
        m.setWindowState(ui::StateNormal);
        connection::MinimizeHall(c);
        ActivateTable(c);
    }
    c.dispatch.PrevNames[1] = c.table.Players[1].Name;
    c.dispatch.PrevNames[2] = c.table.Players[2].Name;
    c.dispatch.ReconnectId = t.reconnectId;
    m.ImgShuffle.Visible = false;
    m.LblShuffle.Visible = false;
    m.WebBrowser3.Visible = false;
    // Both flags are set so that the next waiting status or departure runs the hand-end steps.
    c.dispatch.HandEndPending = True;
    c.dispatch.HandEnded = True;
    c.dispatch.NameCount = 0;
}

} // namespace

void GoldShortage(Table& c, const TableStatus& t);

void onTableStatus(Table& c, const TableStatus& t)
{
    // Every status, of whatever kind, first stops the start animation and resets the quit window.
    // Any kind other than the three named ones is handled as a gold shortage.
    stopStartAnimation(c);
    resetExitQuestion(c);
    switch (t.kind) {
    case TableStatus::Waiting: tableWaiting(c, t); break;
    case TableStatus::PlayerLeft: playerLeft(c, t); break;
    case TableStatus::TableFormed: tableFormed(c, t); break;
    default: GoldShortage(c, t); break;
    }
}

// These wrappers let GoldShortage.cpp reach the helpers of the unnamed namespace. ownShort selects
// GoldOwn over GoldOther.
void ClearSeatForGold(Table& c, int i, bool ownShort) { clearSeat(c, i, ownShort ? ClearKind::GoldOwn : ClearKind::GoldOther); }
void ShowOtherExit(Table& c, const QString& text) { showOtherExit(c, text); }
void EndPluginShow(Table& c) { endPluginShow(c); }
void WatchEnds(Table& c) { watchEnds(c); }
void HideShuffle(Table& c) { hideShuffle(c); }

void onUserLeave(Table& c, const wire::UserLeave& u)
{
    hideShuffle(c);
    // An empty name matches no seat, so a departure without a name clears nothing. A departure
    // under the own player's name ends the process.
    if (!u.name.isEmpty() && u.name == c.table.Players[0].Name) {
        watchEnds(c);
        c.platform.process.end();
    }
    for (int i : {1, 2})
        if (!u.name.isEmpty() && u.name == c.table.Players[i].Name)
            clearSeat(c, i, ClearKind::UserLeft, c.dispatch.Users[i].NickName + QStringLiteral("退出了游戏 ") + TimeText(c));
    // The plugin is re-initialised at most once per hand: ResetForHandStart sets AinitDue and this
    // block clears it, and it runs only while a plugin runs and a hand has started.
    if (PropPlugin* p = rewards::RunningProp(c); p && c.dispatch.HandStarted && c.play.AinitDue) {
        c.play.AinitDue = False;
        for (int i : {1, 2}) {
            rewards::RecState(*p, 2, false, i);
            if (c.view.MainForm.Tou.exists(i)) c.view.MainForm.Tou(i).Visible = true;
        }
        rewards::CallProp("Ainit", [p] { p->Ainit(QStringLiteral("zevevazoz") + QStringLiteral(".xml")); });
    }
    // All seat bits are dropped, so until the next seating no player matches a seat bit in
    // tableFormed, GoldShortage or MarkBanker.
    for (auto& p : c.table.Players)
        p.SeatBit = 0;
    auto& d = c.dispatch;
    if (d.HandEndPending) {
        d.HandEndPending = False;
        c.view.AnNiuOn[2] = False;
        c.conn.InGame = c.play.ReadySent = c.dispatch.TableReset = c.dispatch.HandEnded = False;
        if (!c.conn.WatchMode) {
            auto& m = c.view.MainForm;
            connection::ArmJob(c.conn, connection::ReadyCountdown);
            // Worked example: with the boss key down the countdown is 1 second; otherwise it is 10
            // with shortCountdown and 15 without.
            c.play.CountDown = c.play.BossKeyDown ? 1 : (u.shortCountdown ? 10 : 15);
            view::ShowClockSeconds(m, c.play.CountDown);
        }
    }
    // Set whatever its value was, so the next waiting status or departure again finds the hand end
    // pending.
    d.HandEndPending = True;
    if (!c.conn.TimerKeepAlive.enabled())
        c.conn.TimerKeepAlive.setEnabled(true);
    if (c.view.AniOn)
        stopStartAnimation(c);
    watchEnds(c);
    c.tableEvents.seatsChanged.notify({});
}

void onExitNotice(Table& c, const wire::ExitNotice& n)
{
    // The link watch and the ready countdown stop first. The loop is then held 2 s twice, around
    // the moment the notice appears, and only after that does the player stand up and ExitPending
    // get set.
    c.conn.SoftTimers[connection::LinkWatchJob].Flag = False;
    c.conn.SoftTimers[connection::ReadyCountdown].Flag = False;
    c.conn.InGame = False;
    c.platform.loop.sleepMs(BlockMs);
    auto& m = c.view.MainForm;
    for (int i = 0; i < 3; ++i)
        if (m.Tou.exists(i)) m.Tou(i).setPicture(ui::Picture{});
    showOtherExit(c, n.text);
    c.platform.loop.sleepMs(BlockMs);
    c.dispatch.TableActive = False;
    play::SendStandUp(c);
    c.conn.TimerBong.setEnabled(false);
    c.conn.SoftTimers[connection::ReadyCountdown].Flag = False;
    c.conn.SoftTimers[connection::LinkWatchJob] = {};
    c.conn.InGame = False;
    c.conn.ExitPending = True;
    c.dispatch.TableReset = False;
}

} // namespace torvelle::dispatch
