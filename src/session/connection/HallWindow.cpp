/*
 * Talks to the hall window, found by the caption in conn.HallTitle, and makes a fresh server link.
 * Restore and minimise go to the hall as system commands only when the caption is not blank, and
 * the process is ended when no hall window has that caption. ConnectAnew marks a login pending,
 * puts the login type back into the stored frame and connects. A direct link restarts the 50 ms
 * tick and arms the login job, while a proxy link hands over to ConnectViaProxy.
 */
#include "connection/HallWindow.h"

#include "connection/Proxy.h"
#include "connection/Senders.h"
#include "connection/Session.h"
#include "wire/MessageType.h"

#include <cstdlib>

namespace torvelle::connection {

namespace {

bool titleBlank(const Session& c) { return c.conn.HallTitle.trimmed().isEmpty(); }

void sysCommandToHall(Session& c, uint32_t command)
{
    if (titleBlank(c))
        return;
    auto& hall = c.platform.hall;
    if (!hall.findWindow(c.conn.HallTitle))
        c.platform.process.end();
    hall.sendMessage(c.conn.HallTitle, hallmsg::SysCommand, command, 0);
}

void connectDirect(Session& c)
{
    auto& conn = c.conn;
    auto& socket = c.platform.socket;
    // The buffers are reset first so that no bytes from the old link are read as the new one's.
    ResetNetBuffers(c);
    if (socket.state() != Socket::Closed)
        socket.close();
    socket.connectTo(conn.Args.ServerHost, conn.Args.ServerPort);
    c.conn.TimerBong.setEnabled(true);
    ArmJob(conn, LoginJob);
}

} // namespace

bool FindHall(Session& c) { return c.platform.hall.findWindow(c.conn.HallTitle); }

void RestoreHall(Session& c) { sysCommandToHall(c, hallmsg::ScRestore); }

void MinimizeHall(Session& c) { sysCommandToHall(c, hallmsg::ScMinimize); }

void PostToHall(Session& c, uint32_t msg)
{
    if (titleBlank(c) || !c.platform.hall.findWindow(c.conn.HallTitle))
        return;
    c.platform.hall.postMessage(c.conn.HallTitle, msg, 0, 0);
}

void RestoreHallAndEnd(Session& c)
{
    RestoreHall(c);
    c.platform.process.end();
    std::abort();   // end() never returns
}

void ConnectAnew(Session& c)
{
    auto& conn = c.conn;
    if (conn.NetErrorShown)
        return;
    conn.LinkReady = True;
    conn.LoginPending = True;
    // A login anew, also after a reconnection turned the frame into its own.
    conn.LoginFrame[frameoff::Type] = TypeByte(MsgType::Login);
    if (conn.Args.ProxyType == 0) {
        connectDirect(c);
    } else if (conn.Args.ProxyType == 5) {
        // On the proxy path the login job stays off, and ConnectViaProxy takes over the
        // connection.
        conn.SoftTimers[LoginJob].Flag = False;
        ConnectViaProxy(c);
    }
}

void StopLinkWatch(Session& c)
{
    auto& watch = c.conn.SoftTimers[LinkWatchJob];
    watch.Flag = False;
    watch.Count = 0;
}

bool HallThere(Session& c) { return c.platform.hall.findWindow(c.conn.HallTitle); }

// Posts without PostToHall's blank-title and window checks.
void PostToFoundHall(Session& c, uint32_t msg) { c.platform.hall.postMessage(c.conn.HallTitle, msg, 0, 0); }

} // namespace torvelle::connection
