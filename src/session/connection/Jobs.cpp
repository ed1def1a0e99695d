/*
 * Runs the connection's per-tick jobs, each on its own slot in SoftTimers. RunSendJob writes at
 * most one queued frame to the socket. TakeReceivedFrame and FinishRecvJob go around the
 * dispatcher, in that order: the first hands over a frame and the second sets the receive slot
 * from what is left on the ring. RunLoginJob sends LoginFrame once the socket is connected.
 * RunLinkWatchJob reacts when the socket has dropped.
 */
#include "connection/Jobs.h"

#include "connection/HallWindow.h"
#include "connection/Proxy.h"
#include "connection/Receiver.h"
#include "connection/Senders.h"
#include "connection/Session.h"
#include "wire/MessageType.h"

namespace torvelle::connection {

namespace {


SoftTimer& slot(Session& c, int k) { return c.conn.SoftTimers[static_cast<std::size_t>(k)]; }

bool connected(Session& c) { return c.platform.socket.state() == Socket::Connected; }

void holdDeparture(Session& c, uint8_t ownSeat, const MsgFrame& f)
{
    // Only the low four bits of the seat are compared: seat 0x12 counts as seat 2. A held
    // departure of the own seat does not start the heartbeat.
    if ((f.seat() & 15) != ownSeat) {
        auto& keepAlive = c.conn.TimerKeepAlive;
        if (!keepAlive.enabled())
            keepAlive.setEnabled(true);
    }
}

} // namespace

void RunSendJob(Session& c)
{
    // The frames wait for the end of a proxy handshake, and the job stays on
    // to send them once the link is ready.
    if (ProxyHandshakeRunning(c)) {
        slot(c, SendJob).Count = 0;
        return;
    }
    // False means no whole frame waits or the socket is not connected; either way the frame stays
    // queued. SendFrame arms the job again for each new frame.
    if (!SendNextFrame(c))
        slot(c, SendJob).Flag = False;
    slot(c, SendJob).Count = 0;
}

std::optional<MsgFrame> TakeReceivedFrame(Session& c, uint8_t ownSeat)
{
    auto& conn = c.conn;
    if (!conn.RecvRing.frameWaiting())
        return std::nullopt;
    conn.RecvPending = True;
    const int32_t before = conn.RecvRing.readPos();
    std::optional<MsgFrame> f = RecvFrame(c);
    // A departure is neither a seat name nor a chat frame, so RecvFrame decoded nothing from it.
    // Putting the read position back leaves it unread, and FinishRecvJob keeps Count at 1 while
    // Hold21 holds it there.
    if (conn.Hold21 && f && f->type() == TypeByte(MsgType::Departure)) {
        conn.RecvRing.setReadPos(before);
        holdDeparture(c, ownSeat, *f);
        return std::nullopt;
    }
    return f;
}

void FinishRecvJob(Session& c)
{
    auto& conn = c.conn;
    if (!conn.RecvRing.frameWaiting()) {
        conn.RecvPending = False;
        slot(c, RecvJob).Count = 0;
    } else {
        slot(c, RecvJob).Count = 1;
    }
}

void RunLoginJob(Session& c)
{
    auto& conn = c.conn;
    // Posted on every run, including the runs where the socket is not yet connected.
    PostToHall(c, hallmsgs::Connect);
    if (connected(c)) {
        conn.LoginPending = True;
        conn.LoginFrame.setToken(conn.SessionBytes);
        c.platform.socket.sendData(conn.LoginFrame.toByteArray());
        ArmJob(conn, LinkWatchJob);
        slot(c, LoginJob).Flag = False;
        c.events.linkState.notify({true});
    }
    slot(c, LoginJob).Count = 0;
}

void RunLinkWatchJob(Session& c)
{
    auto& conn = c.conn;
    if (!connected(c)) {
        c.events.linkState.notify({false});
        // HallHwnd holds 1 or 0 here, not a window handle.
        conn.HallHwnd = FindHall(c) ? 1 : 0;
        if (conn.HallHwnd == 0)
            c.platform.process.end();
        // Without g_bCanRecon the watch stays armed and reports the link down again on each run.
        if (conn.g_bCanRecon) {
            slot(c, LinkWatchJob).Flag = False;
            slot(c, LinkWatchJob).Count = 0;
            conn.HandRunning = False;
            c.events.reconnectNeeded.notify({});
        }
    }
    slot(c, LinkWatchJob).Count = 0;
}

} // namespace torvelle::connection
