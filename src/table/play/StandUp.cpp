/*
 * Leaves the seat: SendStandUp writes the stand-up frame only while the socket is connected.
 * Connected or not, it then stops the soft-timer jobs and both timers, clears the own emoticon,
 * waits, empties the chat, turns reconnection off and hides the seat-change display. The wait is
 * twice as long while c.conn.Reconnecting is set.
 */
#include "play/StandUp.h"

#include "platform/Waits.h"
#include "table/Table.h"
#include "wire/ClientMessages.h"

namespace torvelle::play {

using namespace connection;

namespace {

constexpr double StandUpWait = 0.4;
constexpr double StandUpWaitReconnecting = 0.8;

void hideSeatChange(Table& c)
{
    auto& mf = c.view.MainForm;
    mf.LblShuffle.Visible = false;
    mf.ImgShuffle.Visible = false;
    mf.TimerShuffle.setEnabled(false);
    c.play.ShuffleOn = c.play.ShuffleShown = False;
    mf.WebBrowser3.Visible = false;
}

} // namespace

void StopTick(Table& c)
{
    auto& conn = c.conn;
    for (int slot : {SendJob, RecvJob, LoginJob, BlinkJob, LinkWatchJob, TurnCountdown, ReadyCountdown, Stopwatch})
        conn.SoftTimers[static_cast<std::size_t>(slot)].Flag = False;
    // Only LinkWatchJob and Stopwatch have their counts reset; the other jobs keep their counts
    // with their flags off.
    conn.SoftTimers[LinkWatchJob].Count = 0;
    conn.SoftTimers[Stopwatch].Count = 0;
    c.conn.TimerBong.setEnabled(false);
    c.conn.TimerKeepAlive.setEnabled(false);
}

void StopOwnEmoticon(Table& c)
{
    c.play.DBQS_flag = False;
    c.play.DBQS_Num = 0;
    c.play.DBQ_click_time = {};
}

void SendStandUp(Table& c)
{
    if (c.platform.socket.state() == Socket::Connected)
        c.platform.socket.sendData(wire::EncodeStandUp(c.table.Players[0].SeatBit).toByteArray());
    StopTick(c);
    StopOwnEmoticon(c);
    WaitSeconds(c.platform, c.conn.Reconnecting ? StandUpWaitReconnecting : StandUpWait);
    c.view.MainForm.Chat.setText({});
    // Cleared only after the wait, so any events that run during the wait still see the earlier
    // value.
    c.conn.g_bCanRecon = False;
    hideSeatChange(c);
}

} // namespace torvelle::play
