#include "window/HallMessages.h"

#include "client/Client.h"
#include "connection/HallWindow.h"
#include "play/HandReset.h"
#include "play/StandUp.h"
#include "play/TableLayout.h"
#include "view/ControlPictures.h"
#include "window/Leaving.h"

namespace torvelle::connection {

namespace {

constexpr int ReadyButton = 2;
constexpr int ReadyButtonIdlePic = 4;

bool connected(Client& c) { return c.platform.socket.state() == Socket::Connected; }

// Leave the table when free (the hall's leave request): stand up when
// connected, back to the hall state, the table layout reset.
void leaveOnRequest(Client& c)
{
    if (connected(c)) {
        StopLinkWatch(c);
        play::SendStandUp(c);
    }
    BackToHall(c);
    play::InitDesk(c);
}

void answerLeave(Client& c)
{
    if (!HallThere(c))
        return;
    if (c.conn.LoginPending) {
        PostToFoundHall(c, hallmsgs::LoginBusy);
        return;
    }
    if (c.conn.InGame) {
        PostToFoundHall(c, hallmsgs::InGame);
        return;
    }
    leaveOnRequest(c);
    PostToFoundHall(c, hallmsgs::Free);
}

void leaveNow(Client& c)
{
    if (connected(c)) {
        StopLinkWatch(c);
        play::SendStandUp(c);
    }
    BackToHall(c);
    // The answer is posted to no window; it reaches nobody.
}

// A login anew takes a seat at an empty table: the last hand's tiles are
// cleared first (the hall may ask without having asked the client to leave,
// or while the next-hand countdown still held the last hand), or the next
// deal would find the hand slots full and end the program.
void clearTableForLogin(Client& c)
{
    play::ClearHand(c);
    play::InitDesk(c);
    play::ResetGameData2(c);
}

void connectAgain(Client& c)
{
    clearTableForLogin(c);
    ConnectAnew(c);
    auto& mf = c.view.MainForm;
    c.view.AnNiuOn[ReadyButton] = False;
    const int pic = c.view.Ids.AnNiuResId[ReadyButtonIdlePic].toInt();
    if (mf.AnNiu.exists(ReadyButton))
        view::LoadResPic(c.platform.pictures, pic, view::kPictureType, mf.AnNiu(ReadyButton));
    mf.Time_Img.Visible = false;
    mf.Number.Visible = false;
}

} // namespace

int32_t WindowProc(Client& c, uint32_t msg, uint32_t, int32_t)
{
    switch (msg) {
    case hallmsgs::InGame:
        if (HallThere(c))
            PostToFoundHall(c, c.conn.InGame ? hallmsgs::InGame : hallmsgs::Free);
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
