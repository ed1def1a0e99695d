/*
 * Runs the 50 ms tick that drives the connection. TimerBong_Timer advances the job counters and
 * runs the send, receive, login, blink and link-watch jobs, each when switched on and its counter
 * has reached its period; the play steps and the proxy reply check run in between. The jobs share
 * ConnectionState: SoftTimers hold each job's switch and counter, and the receive ring feeds
 * RecvFrame and the dispatcher. The login job writes LoginFrame and arms the link watch, which
 * watches for a dropped socket. A failure thrown by one step is caught, so the later steps of the
 * same tick still run.
 */
#include "connection/Tick.h"

#include "connection/HallWindow.h"
#include "connection/Proxy.h"
#include "connection/Receiver.h"
#include "connection/Senders.h"
#include "play/Countdowns.h"
#include "shared/Client.h"
#include "view/ControlPictures.h"

#include <exception>
#include <type_traits>

namespace torvelle::connection {

namespace {

constexpr int HoldType = 21;
constexpr int ChatButton = 1;
constexpr int ChatButtonNormal = 2;
constexpr int ChatButtonHover = 3;

SoftTimer& slot(Client& c, int k) { return c.conn.SoftTimers[static_cast<std::size_t>(k)]; }

// Runs a step; a run-time failure inside it ends only that step.
template <class F>
auto contained(F&& step) -> decltype(step())
{
    // For a step that returns a value, a caught failure yields that type built from true. Example:
    // a bool step reads as true.
    try {
        return step();
    } catch (const std::exception&) {
        if constexpr (!std::is_void_v<decltype(step())>)
            return decltype(step()){true};
    }
}

// The job of slot k runs when switched on and due; afterwards a counter at
// or past the period starts again.
template <class F>
void runCounted(Client& c, int k, int period, F&& job)
{
    // Example: the receive job has period 2, so with its flag on it runs every second tick. A
    // counter that reached its period is reset even with the flag off, so it never keeps growing.
    if (slot(c, k).Flag && slot(c, k).Count >= period)
        contained(job);
    if (slot(c, k).Count >= period)
        slot(c, k).Count = 0;
}

bool connected(Client& c) { return c.platform.socket.state() == Socket::Connected; }

void holdDeparture(Client& c)
{
    auto& conn = c.conn;
    // Only the low four bits of the seat are compared. A type-21 frame from another seat turns the
    // keep-alive timer on; one from the own seat changes nothing.
    if ((conn.RawFrame.seat() & 15) != c.table.Players[0].SeatBit) {
        auto& keepAlive = c.view.MainForm.TimerKeepAlive;
        if (!keepAlive.enabled())
            keepAlive.setEnabled(true);
    }
}

void dispatchFrame(Client& c)
{
    // With no dispatcher installed, the frame is taken and dropped.
    if (c.conn.Hooks.MsgDecode)
        c.conn.Hooks.MsgDecode(c, c.conn.MsgHead);
}

void showTile(Client& c, int img, bool visible)
{
    auto& tiles = c.view.MainForm.MJ_Image;
    if (tiles.exists(img))
        tiles(img).Visible = visible;
}

void toggleTile(Client& c, int img)
{
    auto& tiles = c.view.MainForm.MJ_Image;
    if (tiles.exists(img))
        tiles(img).Visible = !tiles(img).Visible;
}

void setChatButton(Client& c, int entry)
{
    auto& bar = c.view.MainForm.AnNiu;
    if (!bar.exists(ChatButton))
        return;
    const int id = c.view.Ids.AnNiuResId[static_cast<std::size_t>(entry)].toInt();
    view::LoadResPic(c.platform.pictures, id, view::kPictureType, bar(ChatButton));
}

} // namespace

void RunSendJob(Client& c)
{
    // The frames wait for the end of a proxy handshake, and the job stays on
    // to send them once the link is ready.
    if (ProxyHandshakeRunning(c)) {
        slot(c, SendJob).Count = 0;
        return;
    }
    // When nothing could be taken, the job switches itself off until the next queued frame arms it
    // again.
    if (!SendNextFrame(c))
        slot(c, SendJob).Flag = False;
    slot(c, SendJob).Count = 0;
}

void RunRecvJob(Client& c)
{
    auto& conn = c.conn;
    if (conn.RecvRing.frameWaiting()) {
        conn.RecvPending = True;
        // The read position is saved so that a held type-21 frame can be put back. While Hold21 is
        // on, every run reads it again and the frames behind it wait.
        const int32_t before = conn.RecvRing.readPos();
        RecvFrame(c);
        if (conn.Hold21 && conn.MsgHead.type == HoldType) {
            conn.RecvRing.setReadPos(before);
            holdDeparture(c);
        } else {
            // A failure inside the dispatcher ends this frame's handling; the
            // job's bookkeeping below still runs.
            contained([&] { dispatchFrame(c); });
        }
    }
    if (!conn.RecvRing.frameWaiting()) {
        conn.RecvPending = False;
        slot(c, RecvJob).Count = 0;
    } else {
        // A count of 1 with period 2 becomes due after the next increment, so a backlog is drained
        // one frame per tick instead of every other tick.
        slot(c, RecvJob).Count = 1;
    }
}

void RunLoginJob(Client& c)
{
    auto& conn = c.conn;
    // The hall is told of the connection attempt on every run, before the socket is checked.
    PostToHall(c, hallmsgs::Connect);
    if (connected(c)) {
        conn.LoginPending = True;
        // The login frame bypasses the send ring and gets the current token bytes just before it
        // is written.
        conn.LoginFrame.setToken(conn.SessionBytes);
        c.platform.socket.sendData(conn.LoginFrame.toByteArray());
        ArmJob(conn, LinkWatchJob);
        // Until the socket connects, the job stays on and retries every fourth tick.
        slot(c, LoginJob).Flag = False;
        if (conn.PropState > 0 && conn.Hooks.PropLinkState)
            conn.Hooks.PropLinkState(c, true);
    }
    slot(c, LoginJob).Count = 0;
}

void RunBlinkJob(Client& c)
{
    auto& conn = c.conn;
    auto& table = c.table;
    if (conn.BlinkLeft > 0) {
        --conn.BlinkLeft;
        // When the discard has moved to another tile, the tile blinked last is made visible again
        // before the new one starts toggling.
        if (table.PrevBlinkTile > -1 && table.PrevBlinkTile != table.LastDiscardImg)
            showTile(c, table.PrevBlinkTile, true);
        if (table.LastDiscardImg > -1)
            toggleTile(c, table.LastDiscardImg);
        table.PrevBlinkTile = table.LastDiscardImg;
    } else if (table.LastDiscardImg > -1) {
        // After the blink count runs out, the last discard is left visible.
        showTile(c, table.LastDiscardImg, true);
    }
    if (conn.ChatBlink > 0) {
        --conn.ChatBlink;
        // Odd counts show the normal picture, even ones the hover picture. Example: ChatBlink 3
        // becomes 2 and shows hover.
        setChatButton(c, conn.ChatBlink % 2 != 0 ? ChatButtonNormal : ChatButtonHover);
    }
    if (conn.ChatBlink <= 0)
        setChatButton(c, ChatButtonNormal);
    slot(c, BlinkJob).Count = 0;
}

void RunLinkWatchJob(Client& c)
{
    auto& conn = c.conn;
    if (!connected(c)) {
        if (conn.PropState > 0 && conn.Hooks.PropLinkState)
            conn.Hooks.PropLinkState(c, false);
        // HallHwnd records only whether the hall window was found; a missing hall ends the
        // program.
        conn.HallHwnd = FindHall(c) ? 1 : 0;
        if (conn.HallHwnd == 0)
            c.platform.process.end();
        // Without g_bCanRecon the watch stays on and checks again on the next tick, since its
        // period is 1.
        if (conn.g_bCanRecon) {
            slot(c, LinkWatchJob).Flag = False;
            slot(c, LinkWatchJob).Count = 0;
            conn.HandRunning = False;
            if (conn.Hooks.LoadReconnectWindow)
                conn.Hooks.LoadReconnectWindow(c);
        }
    }
    slot(c, LinkWatchJob).Count = 0;
}

void TimerBong_Timer(Client& c)
{
    auto& timer = c.view.MainForm.TimerBong;
    // The timer is off while the tick runs, and Reenable's destructor turns it back on however the
    // function is left.
    timer.setEnabled(false);
    struct Reenable {
        Timer& t;
        ~Reenable() { t.setEnabled(true); }
    } reenable{timer};
    // Only slots 0 to 7 are advanced here; slot 8 is not.
    for (int k = 0; k <= 7; ++k)
        ++slot(c, k).Count;
    contained([&] { play::RunTickStartSteps(c); });
    runCounted(c, SendJob, 1, [&] { RunSendJob(c); });
    runCounted(c, RecvJob, 2, [&] { RunRecvJob(c); });
    // The login job waits while received bytes are unread. Its counter still wraps at 4, so it
    // cannot pile up.
    if (c.conn.RecvRing.empty())
        runCounted(c, LoginJob, 4, [&] { RunLoginJob(c); });
    else if (slot(c, LoginJob).Count >= 4)
        slot(c, LoginJob).Count = 0;
    runCounted(c, BlinkJob, 8, [&] { RunBlinkJob(c); });
    contained([&] { play::RunCountdownSteps(c); });
    contained([&] { CheckProxyReplyTime(c); });
    runCounted(c, LinkWatchJob, 1, [&] { RunLinkWatchJob(c); });
    contained([&] { return play::RunTickEndSteps(c); });
}

} // namespace torvelle::connection
