// Who sits where: the seat names (type 3), the user records (type 20) with
// their labels, the ready marks (type 23) and the seat-wind and voice draw.
#include "connection/HallWindow.h"
#include "dispatch/Dispatcher.h"
#include "dispatch/TableHelpers.h"
#include "props/PropBridge.h"
#include "table/Table.h"
#include "view/ViewState.h"

namespace torvelle::dispatch {

using wire::UserFrame;

// onUserInfo chooses between ApplyUserRecord and SelfUpdate by the seat that recordSeat returns,
// and it calls DrawWindAndVoices when the third counted frame arrives.
void ApplyUserRecord(Table& c, const UserFrame& u, int k);
void SelfUpdate(Table& c, const UserFrame& u);
void DrawWindAndVoices(Table& c);

namespace {

constexpr int Seats = 3;
// These seat byte values have a special meaning in a user record: 0 seats a newcomer in a free
// place, and 15 is the own seat's record.
constexpr int NewcomerSeat = 0, OwnRecordSeat = 15;

void hideReadyMarks(Table& c)
{
    for (int k = 0; k < Seats; ++k)
        if (c.view.MainForm.OK.exists(k))
            c.view.MainForm.OK(k).Visible = false;
}

void showReady(Table& c, int k)
{
    auto& ok = c.view.MainForm.OK;
    if (ok.exists(k)) {
        ok(k).Visible = true;
        ok(k).ZOrder(0);
    }
}

bool readyShown(Table& c, int k)
{
    return c.view.MainForm.OK.exists(k) && c.view.MainForm.OK(k).Visible;
}

void fixSeats(Table& c)
{
    auto& players = c.table.Players;
    const auto& names = c.conn.SeatNames;
    // The scan runs from index 2 down, looking for the seat name equal to the own name. It then
    // gives relative seat j the bit 2^((i + 3 - j) % 3); with i = 1, seats 0, 1 and 2 get bits 2,
    // 1 and 4. If no name matches, the seats are left unchanged.
    for (int i = 2; i >= 0; --i) {
        if (names[i] != players[0].Name)
            continue;
        for (int j = 0; j < Seats; ++j) {
            players[j].SeatBit = static_cast<uint8_t>(PowerOfTwo((i + 3 - j) % 3));
            players[j].Name = names[SeatIndex(players[j].SeatBit)];
        }
        return;
    }
}

void stopShuffle(Table& c)
{
    auto& m = c.view.MainForm;
    // The shuffle is stopped only when some part of it is active, but the browser view is hidden
    // on every call.
    if (m.TimerShuffle.enabled() || m.LblShuffle.Visible || c.play.ShuffleOn) {
        m.TimerShuffle.setEnabled(false);
        m.LblShuffle.Visible = false;
        m.ImgShuffle.Visible = false;
        c.play.ShuffleOn = False;
        c.play.ShuffleShown = False;
    }
    m.WebBrowser3.Visible = false;
}

bool nidEmpty(Table& c, int j)
{
    return !c.view.MainForm.Nid.exists(j) || c.view.MainForm.Nid(j).caption().isEmpty();
}

int newcomerSeat(Table& c, const QString& name)
{
    int k = 0;
    // With no player counted yet, the newcomer takes place 1. Otherwise it takes the first of
    // places 1 and 2 with an empty label, or place 0 when both are filled.
    if (c.dispatch.PlayerCount <= 0)
        k = 1;
    else
        for (int j : {1, 2})
            if (nidEmpty(c, j)) { k = j; break; }
    c.table.Players[k].Name = name;
    // NameCount grows only when a place 1 or 2 held a different earlier name.
    if (k >= 1 && !c.dispatch.PrevNames[k].isEmpty() && c.dispatch.PrevNames[k] != name)
        ++c.dispatch.NameCount;
    // On the step from one counted player to two, the table window is restored and brought
    // forward, and the hall is minimized.
    if (++c.dispatch.PlayerCount == 2) {
        c.view.MainForm.setWindowState(ui::StateNormal);
        connection::MinimizeHall(c);
        ActivateTable(c);
    }
    return k;
}

// The seat a user record belongs to; -1 when it is the own seat's update.
int recordSeat(Table& c, const UserFrame& u)
{
    const uint8_t seat = u.seat();
    if (seat == OwnRecordSeat) {
        c.view.AnNiuOn[2] = False;
        return 0;
    }
    // A single seat bit marks a seated user's record. The own bit returns -1, which sends the
    // record to SelfUpdate; any other bit returns its relative seat.
    if (seat == 1 || seat == 2 || seat == 4 || seat == 8) {
        if (PropPlugin* p = rewards::HeldProp(c))
            for (int s : {1, 2})
                rewards::RecState(*p, 2, true, s);
        if (seat == c.table.Players[0].SeatBit)
            return -1;
        return RelSeat(c, seat);
    }
    if (seat == NewcomerSeat)
        return newcomerSeat(c, u.record.AccountName);
    // Any other seat value falls through to place 0.
    return 0;
}

// Spectator mode keeps the first three records and seats the table with the
// third; false while fewer are kept. Later records apply as they come.
bool keepWatchFrame(Table& c, const UserFrame& u)
{
    // Each empty slot takes the next record in turn. Filling the last slot rebuilds the seats and
    // lets the record apply. Once every slot is full, no slot is found empty and every record
    // applies.
    for (auto& kept : c.dispatch.WatchUserFrames) {
        if (kept)
            continue;
        kept = u;
        if (&kept != &c.dispatch.WatchUserFrames.back())
            return false;
        RebuildSeats(c);
        return true;
    }
    return true;
}

} // namespace

void onSeatName(Table& c, const wire::NameMessage&)
{
    c.play.SeatChangeDue = False;
    if (!c.conn.WatchMode) {
        c.conn.SoftTimers[connection::Stopwatch].Flag = False;
        c.conn.TimerKeepAlive.setEnabled(false);
    }
    hideReadyMarks(c);
    for (auto& p : c.table.Players)
        p.IsBanker = False;
    auto& d = c.dispatch;
    ++d.UserFrameCount;
    d.ShowWindReq = True;
    // onUserInfo also adds to UserFrameCount while ShowWindReq is set, so name messages and user
    // records share this count. Only the call that brings it to 3 resets it and fixes the seats
    // from the names.
    if (d.UserFrameCount != 3)
        return;
    d.UserFrameCount = 0;
    ShowContinueButton(c);
    c.view.AnNiuOn[2] = True;
    c.dispatch.LoadingUI = False;
    fixSeats(c);
    for (int s : {1, 2})
        rewards::CallRunningProp(c, "ClearUser", [s](PropPlugin& p) { p.ClearUser(s); });
}

void onUserInfo(Table& c, const UserFrame& u)
{
    // A frame without the plug-in, or a switch other than 1, sets the plug-in state to -1.
    // Otherwise the plug-in is started only from state 0.
    if (u.noPlugin || c.conn.Args.Prop_swicth != 1)
        c.rewards.PropState = -1;
    else if (c.rewards.PropState == 0)
        rewards::InitGameDll(c);
    c.conn.ExitPending = False;
    if (c.conn.WatchMode && !keepWatchFrame(c, u))
        return;
    stopShuffle(c);
    if (c.dispatch.ShowWindReq)
        ++c.dispatch.UserFrameCount;
    const int k = recordSeat(c, u);
    if (k < 0)
        SelfUpdate(c, u);
    else
        ApplyUserRecord(c, u, k);
    // The wind and voice draw runs on the third counted frame, and only after a name message has
    // set ShowWindReq.
    if (c.dispatch.ShowWindReq && c.dispatch.UserFrameCount == 3)
        DrawWindAndVoices(c);
    c.tableEvents.seatsChanged.notify({});
}

void onReady(Table& c, const wire::NameMessage& n)
{
    // A ready mark appears for every place whose player name matches and whose label is filled; a
    // w3 other than 1 shows no mark.
    if (n.w3 == 1)
        for (int k = 0; k < Seats; ++k)
            if (c.table.Players[k].Name == n.name && !nidEmpty(c, k))
                showReady(c, k);
    // Once a hand has started, both other seats showing ready resets the table for the next hand.
    if (c.dispatch.HandStarted >= 1 && readyShown(c, 1) && readyShown(c, 2))
        ResetForNextHand(c);
}

} // namespace torvelle::dispatch
