#pragma once
// Getting back to the table after the link to the game server was lost. The
// link watch of the tick loads the reconnect controller hidden; after a
// one-second countdown it makes an attempt every 3 seconds: the socket is
// connected again and the login frame goes out turned into a reconnect frame
// (type 28) with the token bytes and the reconnect id. The controller unloads
// itself once the socket is up; when 2001 attempts did not get it up, the
// player is told, the hall window restored and the program ends.
#include "platform/Timer.h"
#include "ui/Form.h"
#include "wire/MsgFrame.h"

#include <cstdint>

namespace torvelle {
struct Client;
}

namespace torvelle::connection {

constexpr int MaxReconnectTries = 2001;

class FrameRing;

// The reconnect controller. It is loaded hidden and normally never shown.
class ReconnectForm : public ui::Form {
public:
    explicit ReconnectForm(TimerHost& timers);

    ui::Label lbReconnect{*this, "lbReconnect"};
    ui::Label lbTime{*this, "lbTime"};
    ui::Image pbReconnect{*this, "pbReconnect"};
    ui::Image pbCancel{*this, "pbCancel"};
    // The countdown (1000 ms) and the attempts (3000 ms).
    Timer TimerReconnect;
    Timer TimerCount;

    // Attempts made, and the seconds still shown before they start.
    int16_t ReconnectTries = 0;
    int16_t ReconnectCountdown = 1;
};

// Turns the frame into the reconnect frame: type 28, the token bytes and the
// four bytes of the reconnect id; nothing else changes.
void MakeReconnectFrame(Client& c, MsgFrame& frame);

// Drops the bytes of a frame that arrived only in part (whole frames stay).
void DropPartialFrame(FrameRing& ring);

// One attempt: the ticker text, the reconnect frame, the socket closed and
// connected again (directly, with the login job armed, or through the proxy
// handshake).
void ReconnectServer(Client& c, MsgFrame& frame);

// Loads the controller hidden (the link watch's hook); nothing when it is
// loaded already.
void LoadReconnectWindow(Client& c);
// Unloads the controller when it is loaded.
void UnloadReconnectWindow(Client& c);
// The controller when loaded, else nullptr.
ReconnectForm* ReconnectWindow(Client& c);

// The controller's event handlers.
void TimerReconnect_Timer(Client& c);
void TimerCount_Timer(Client& c);
void pbReconnect_Click(Client& c);
void pbCancel_Click(Client& c);

} // namespace torvelle::connection
