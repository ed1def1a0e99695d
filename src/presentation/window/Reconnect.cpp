/*
 * Runs the hidden reconnect controller. formLoad starts a one-second countdown on TimerReconnect;
 * when it reaches 0, startAttempts switches to TimerCount, whose every tick either unloads the
 * controller once the socket is connected, or makes one more attempt through ReconnectServer, or
 * gives up after MaxReconnectTries. Each attempt turns conn.LoginFrame itself into the reconnect
 * frame, closes the socket, trims a cut-off frame from the receive ring and connects again, either
 * directly or through the proxy. A replaced or unloaded controller is parked in RetiredReconnect
 * instead of being destroyed at once.
 */
#include "window/Reconnect.h"

#include "wire/FrameRing.h"
#include "connection/HallWindow.h"
#include "connection/Proxy.h"
#include "window/Leaving.h"
#include "play/HandReset.h"
#include "play/TableLayout.h"
#include "client/Client.h"
#include "view/ControlPictures.h"
#include "wire/ClientMessages.h"

namespace torvelle::connection {

namespace {

constexpr int CountdownMs = 1000;
constexpr int AttemptMs = 3000;
// The two buttons, 65 x 30 pixels, in the form's twips.
constexpr double ButtonW = 65 * 15, ButtonH = 30 * 15;

bool connected(Client& c) { return c.platform.socket.state() == Socket::Connected; }

void showCountdown(ReconnectForm& f)
{
    f.lbTime.setCaption(QString::number(f.ReconnectCountdown) + QStringLiteral(" 秒后自动重连"));
}

// The countdown is over (or skipped): the attempts start, the window hides.
void startAttempts(ReconnectForm& f)
{
    f.TimerReconnect.setEnabled(false);
    // Setting the countdown back to 1 makes the hidden label read "1 秒后自动重连". The first attempt
    // comes on the first TimerCount tick, not here.
    f.ReconnectCountdown = 1;
    showCountdown(f);
    f.TimerCount.setEnabled(true);
    f.Hide();
}

void formLoad(Client& c, ReconnectForm& f)
{
    const auto& ids = c.view.Ids.VosSetResId;
    // Both buttons are resized to 975 x 450 twips before their pictures are loaded from
    // VosSetResId entries 0 and 2.
    f.pbReconnect.Move(f.pbReconnect.Left, f.pbReconnect.Top, ButtonW, ButtonH);
    f.pbCancel.Move(f.pbCancel.Left, f.pbCancel.Top, ButtonW, ButtonH);
    view::LoadResPic(c.platform.pictures, ids[0].toInt(), view::kPictureType, f.pbReconnect);
    view::LoadResPic(c.platform.pictures, ids[2].toInt(), view::kPictureType, f.pbCancel);
    f.ReconnectTries = 0;
    // With a countdown of 1, the first TimerReconnect tick (1000 ms) brings it to 0, and the
    // attempts start one second after load.
    f.ReconnectCountdown = 1;
    showCountdown(f);
    f.TimerReconnect.setEnabled(true);
    f.TimerCount.setEnabled(false);
}

void wire(Client& c, ReconnectForm& f)
{
    f.onLoad = [&c, &f] { formLoad(c, f); };
    // The timer and click handlers capture only the client and look the controller up again
    // through ReconnectWindow, so a tick that arrives after unload does nothing.
    f.TimerReconnect.onTimer = [&c] { TimerReconnect_Timer(c); };
    f.TimerCount.onTimer = [&c] { TimerCount_Timer(c); };
    f.pbReconnect.onClick = [&c] { pbReconnect_Click(c); };
    f.pbCancel.onClick = [&c] { pbCancel_Click(c); };
}

void clearTickerWith(Client& c, const QString& text)
{
    auto& lists = c.view.MainForm.Sysmsg;
    // Both ticker lists (0 and 1) are emptied where they exist, and the text goes into list 0
    // only.
    for (int i = 0; i < 2; ++i)
        if (lists.exists(i))
            lists(i).Clear();
    if (lists.exists(0))
        lists(0).AddItem(text);
}

} // namespace

ReconnectForm::ReconnectForm(TimerHost& timers)
    : ui::Form(QStringLiteral("frmReconnect")),
      TimerReconnect(timers, QStringLiteral("TimerReconnect")),
      TimerCount(timers, QStringLiteral("TimerCount"))
{
    lbReconnect.setCaption(QStringLiteral("网络断开，需要重连吗？"));
    lbTime.setCaption(QStringLiteral("30 秒后自动重连"));
    TimerReconnect.setInterval(CountdownMs);
    TimerCount.setInterval(AttemptMs);
}

void MakeReconnectFrame(Client& c, MsgFrame& frame)
{
    // It is called with conn.LoginFrame, so the stored login frame itself becomes the reconnect
    // frame. ConnectAnew sets its type back to login.
    frame = wire::EncodeReconnect(frame, c.conn.SessionBytes, c.dispatch.ReconnectId);
}

void DropPartialFrame(FrameRing& ring)
{
    // Only the remainder past whole frames is taken back: with two whole frames and 7 extra bytes
    // waiting, writePos steps back 7.
    ring.setWritePos(ring.writePos() - ring.waiting() % FrameSize);
}

void ReconnectServer(Client& c, MsgFrame& frame)
{
    auto& conn = c.conn;
    auto& socket = c.platform.socket;
    // While the network-error box is open, the attempt is skipped, but TimerCount_Timer has
    // already counted it.
    if (conn.NetErrorShown)
        return;
    clearTickerWith(c, QStringLiteral("正在重新连接服务器..."));
    MakeReconnectFrame(c, frame);
    conn.LinkReady = True;
    socket.close();
    // A frame the loss cut short would keep the ring from ever being empty,
    // and the login job sends only into an empty ring.
    DropPartialFrame(conn.RecvRing);
    // ProxyType 0 connects directly and 5 goes through the proxy. Any other value leaves the
    // socket closed for this attempt.
    if (conn.Args.ProxyType == 0) {
        socket.connectTo(conn.Args.ServerHost, conn.Args.ServerPort);
        ArmJob(conn, LoginJob);
    } else if (conn.Args.ProxyType == 5) {
        conn.SoftTimers[LoginJob].Flag = False;
        ConnectViaProxy(c);
    }
}

ReconnectForm* ReconnectWindow(Client& c)
{
    auto& f = c.frmReconnect;
    return f && f->isLoaded() ? f.get() : nullptr;
}

void LoadReconnectWindow(Client& c)
{
    if (ReconnectWindow(c))
        return;
    // The old form is parked rather than destroyed, and any form parked earlier is released here.
    c.RetiredReconnect = std::move(c.frmReconnect);
    c.frmReconnect = std::make_shared<ReconnectForm>(c.platform.timers);
    wire(c, *c.frmReconnect);
    c.frmReconnect->load();
}

void UnloadReconnectWindow(Client& c)
{
    ReconnectForm* f = ReconnectWindow(c);
    if (!f)
        return;
    f->TimerReconnect.setEnabled(false);
    f->TimerCount.setEnabled(false);
    // When Unload fails, the form stays current and loaded, with both timers already off.
    if (!f->Unload())
        return;
    // The handler that unloads it may still be running inside it.
    c.RetiredReconnect = std::move(c.frmReconnect);
}

void TimerReconnect_Timer(Client& c)
{
    ReconnectForm* f = ReconnectWindow(c);
    if (!f)
        return;
    --f->ReconnectCountdown;
    showCountdown(*f);
    if (f->ReconnectCountdown < 1)
        startAttempts(*f);
}

void TimerCount_Timer(Client& c)
{
    ReconnectForm* f = ReconnectWindow(c);
    if (!f)
        return;
    if (connected(c)) {
        f->TimerCount.setEnabled(false);
        UnloadReconnectWindow(c);
    } else if (f->ReconnectTries < MaxReconnectTries) {
        ++f->ReconnectTries;
        ReconnectServer(c, c.conn.LoginFrame);
    } else {
        // The box lets events run while it is open: the timer must not show
        // it again meanwhile.
        f->TimerCount.setEnabled(false);
        c.platform.boxes.show(QStringLiteral("重连失败，请检查您的网络！"), MessageBoxes::OkOnly);
        RestoreHall(c);
        c.platform.process.end();
    }
}

void pbReconnect_Click(Client& c)
{
    if (ReconnectForm* f = ReconnectWindow(c))
        startAttempts(*f);
}

void pbCancel_Click(Client& c)
{
    // Cancel while still unconnected takes the client back to the hall state and resets the hand
    // and the desk. With the socket up, it only unloads the controller.
    if (!connected(c)) {
        c.view.MainForm.setWindowState(ui::StateMinimized);
        RestoreHall(c);
        c.dispatch.TableReset = False;
        BackToHall(c);
        play::ResetGameData2(c);
        play::InitDesk(c);
    }
    UnloadReconnectWindow(c);
}

} // namespace torvelle::connection
