#include "connection/HallWindow.h"

#include "connection/Leaving.h"
#include "connection/Senders.h"
#include "shared/Client.h"
#include "view/ControlPictures.h"

#include <cstdlib>

namespace torvelle::connection {

namespace {

constexpr int ReadyButton = 2;
constexpr int ReadyButtonIdlePic = 4;

bool titleBlank(const Client& c) { return c.conn.HallTitle.trimmed().isEmpty(); }

void sysCommandToHall(Client& c, uint32_t command)
{
    if (titleBlank(c))
        return;
    auto& hall = c.platform.hall;
    if (!hall.findWindow(c.conn.HallTitle))
        c.platform.process.end();
    hall.sendMessage(c.conn.HallTitle, hallmsg::SysCommand, command, 0);
}

// The search inside the window procedure uses the title as it stands.
bool hallThere(Client& c) { return c.platform.hall.findWindow(c.conn.HallTitle); }

void postToFoundHall(Client& c, uint32_t msg)
{
    c.platform.hall.postMessage(c.conn.HallTitle, msg, 0, 0);
}

void stopLinkWatch(Client& c)
{
    auto& watch = c.conn.SoftTimers[LinkWatchJob];
    watch.Flag = False;
    watch.Count = 0;
}

bool connected(Client& c) { return c.platform.socket.state() == Socket::Connected; }

// Leave the table when free (the hall's leave request): stand up when
// connected, back to the hall state, the table layout reset.
void leaveOnRequest(Client& c)
{
    if (connected(c)) {
        stopLinkWatch(c);
        SendStandUp(c);
    }
    BackToHall(c);
    if (c.conn.Hooks.InitDesk)
        c.conn.Hooks.InitDesk(c);
}

void answerLeave(Client& c)
{
    if (!hallThere(c))
        return;
    if (c.conn.LoginPending) {
        postToFoundHall(c, hallmsgs::LoginBusy);
        return;
    }
    if (c.conn.InGame) {
        postToFoundHall(c, hallmsgs::InGame);
        return;
    }
    leaveOnRequest(c);
    postToFoundHall(c, hallmsgs::Free);
}

void leaveNow(Client& c)
{
    if (connected(c)) {
        stopLinkWatch(c);
        SendStandUp(c);
    }
    BackToHall(c);
    // The answer is posted to no window; it reaches nobody.
}

void connectDirect(Client& c)
{
    auto& conn = c.conn;
    auto& socket = c.platform.socket;
    ResetNetBuffers(c);
    if (socket.state() != Socket::Closed)
        socket.close();
    socket.connectTo(conn.Args.ServerHost, conn.Args.ServerPort);
    conn.LoginFrame[frameoff::Type] = 18;
    c.view.MainForm.TimerBong.setEnabled(true);
    ArmJob(conn, LoginJob);
}

// A login anew takes a seat at an empty table: the last hand's tiles are
// cleared first (the hall may ask without having asked the client to leave,
// or while the next-hand countdown still held the last hand), or the next
// deal would find the hand slots full and end the program.
void clearTableForLogin(Client& c)
{
    if (c.conn.Hooks.ResetHand)
        c.conn.Hooks.ResetHand(c);
}

void connectAgain(Client& c)
{
    auto& conn = c.conn;
    clearTableForLogin(c);
    conn.LinkReady = True;
    conn.LoginPending = True;
    if (conn.Args.ProxyType == 0) {
        connectDirect(c);
    } else if (conn.Args.ProxyType == 5) {
        conn.SoftTimers[LoginJob].Flag = False;
        if (conn.Hooks.ConnectViaProxy)
            conn.Hooks.ConnectViaProxy(c);
    }
    auto& mf = c.view.MainForm;
    c.view.AnNiuOn[ReadyButton] = False;
    const int pic = c.view.Ids.AnNiuResId[ReadyButtonIdlePic].toInt();
    if (mf.AnNiu.exists(ReadyButton))
        view::LoadResPic(c.platform.pictures, pic, view::kPictureType, mf.AnNiu(ReadyButton));
    mf.Time_Img.Visible = false;
    mf.Number.Visible = false;
}

} // namespace

bool FindHall(Client& c) { return c.platform.hall.findWindow(c.conn.HallTitle); }

void RestoreHall(Client& c) { sysCommandToHall(c, hallmsg::ScRestore); }

void MinimizeHall(Client& c) { sysCommandToHall(c, hallmsg::ScMinimize); }

void PostToHall(Client& c, uint32_t msg)
{
    if (titleBlank(c) || !c.platform.hall.findWindow(c.conn.HallTitle))
        return;
    c.platform.hall.postMessage(c.conn.HallTitle, msg, 0, 0);
}

void RestoreHallAndEnd(Client& c)
{
    RestoreHall(c);
    c.platform.process.end();
    std::abort();   // end() never returns
}

int32_t WindowProc(Client& c, uint32_t msg, uint32_t, int32_t)
{
    switch (msg) {
    case hallmsgs::InGame:
        if (hallThere(c))
            postToFoundHall(c, c.conn.InGame ? hallmsgs::InGame : hallmsgs::Free);
        return 0;
    case hallmsgs::Leave: answerLeave(c); return 0;
    case hallmsgs::Free: leaveNow(c); return 0;
    case hallmsgs::Connect: connectAgain(c); return 0;
    default: return 0;
    }
}

void AttachHallLink(Client& c)
{
    auto& hall = c.platform.hall;
    hall.onMessage = [&c](uint32_t msg, uint32_t wParam, int32_t lParam) {
        return WindowProc(c, msg, wParam, lParam);
    };
    hall.attach(c.conn.HallTitle);
    c.conn.HallAttached = true;
}

void DetachHallLink(Client& c)
{
    if (!c.conn.HallAttached)
        return;
    c.platform.hall.detach();
    c.platform.hall.onMessage = nullptr;
    c.conn.HallAttached = false;
}

} // namespace torvelle::connection
