#pragma once
// The state of the server connection: the two frame rings, the frames kept
// for the handlers and for sending, the tick's job switches and the held
// frames. One lives in every Client.
#include "connection/HallArgs.h"
#include "platform/Flags.h"
#include "platform/Timer.h"
#include "wire/FrameRing.h"
#include "wire/MsgFrame.h"
#include "wire/ServerMessages.h"

#include <QString>
#include <array>
#include <cstdint>

namespace torvelle {
struct Session;
}

namespace torvelle::connection {


// The slots of the 50 ms tick's job table.
enum SoftTimerSlot : int {
    SendJob = 0, RecvJob = 1, LoginJob = 2, BlinkJob = 3,
    LinkWatchJob = 5, TurnCountdown = 6, ReadyCountdown = 7, Stopwatch = 8,
};
constexpr int SoftTimerCount = 9;

struct SoftTimer {
    int16_t Flag = False;
    int32_t Count = 0;
};

// A chat frame as the receiver decodes it, handed to the chat display.
using ReceivedChat = wire::ChatLine;

constexpr int ProxyBufSize = 1024;

struct ConnectionState {
    explicit ConnectionState(TimerHost& timers)
        : TimerBong(timers, QStringLiteral("TimerBong")), TimerKeepAlive(timers, QStringLiteral("TimerKeepAlive"))
    {
        TimerBong.setInterval(50);
        TimerKeepAlive.setInterval(5000);
    }

    // The 50 ms tick that runs the jobs below, and the heartbeat (type 0x18
    // every five seconds while seated).
    Timer TimerBong;
    Timer TimerKeepAlive;
    // Received bytes and frames waiting to be written to the socket.
    FrameRing RecvRing;
    FrameRing SendRing;

    // Token bytes taken over from received frames, stamped into every
    // frame the client sends.
    std::array<uint8_t, 2> SessionBytes{};

    // Names from the seat-name messages, by seat index.
    std::array<QString, 3> SeatNames{};

    // The login frame (type 18), or the reconnect frame made from it.
    MsgFrame LoginFrame{};

    // The jobs of the 50 ms tick.
    std::array<SoftTimer, SoftTimerCount> SoftTimers{};
    int16_t RecvPending = False;
    int16_t LoginPending = False;

    // Frames held back: a type-21 frame at the head of the receive ring,
    // and the two plug-in frames that the hand start sends later.
    int16_t Hold21 = False;
    // Hold the next plug-in frame whose word 0 is 0x81x (Hold81) or 0x182x
    // (Hold182, outside a hand) in HoldFrame1 / HoldFrame2.
    int16_t Hold81 = False;
    int16_t Hold182 = False;
    MsgFrame HoldFrame1{};
    MsgFrame HoldFrame2{};

    // True: received bytes belong to the game protocol; False: the SOCKS5
    // handshake runs and they go to ProxyBuf.
    int16_t LinkReady = True;
    std::array<uint8_t, ProxyBufSize> ProxyBuf{};
    int32_t ProxyRd = 0;
    int32_t ProxyWr = 0;
    // Where the handshake stands: 2 greeting, 4 authentication, 6 connect
    // request sent and answer awaited; 0 none.
    uint8_t ProxyStep = 0;
    // When the request of that step went out (monotonic ms).
    int64_t ProxySentAt = 0;
    // Counts the connections to the proxy, so that a step that waited can
    // tell whether a newer attempt owns the socket now.
    uint32_t ProxyAttempt = 0;

    // The hall window's caption.
    QString HallTitle = QStringLiteral("Vemba山庄");

    // A hand is being played at the table (the hall asks; plug-in frames
    // are held only outside a hand).
    int16_t InGame = False;

    // The hall's command line as start-up read it (the credential is
    // dropped once the login frame is built).
    HallArgs Args;
    // Watching another player's table instead of playing.
    int16_t WatchMode = False;
    // The hall asked for a robot (RobotFlag); the client plays by itself
    // with two-second turns (RobotMode).
    int16_t RobotFlag = False;
    int16_t RobotMode = False;
    // The account name the login carries.
    QString LoginName;
    // The hall window found by the last search of the link watch; 0 none.
    int HallHwnd = 0;
    // The subclassing of the table window is in place.
    bool HallAttached = false;
    // A lost link may be reconnected (set by the accepted login).
    int16_t g_bCanRecon = False;
    // A hand is being played and the link stands: set by the login and the
    // accepted reconnect, cleared when the link is lost. Clicks, claims and
    // countdowns act only while it is set.
    int16_t HandRunning = False;
    // The reconnect reply was accepted; the snapshot is being laid.
    int16_t Reconnecting = False;
    // The table ended for the player; the client leaves once it is shown.
    int16_t ExitPending = False;
    // Set by the quit confirmation: the picture and match downloads stop.
    int16_t StopDownload = False;
    // A network-error box is open and the program ends once it is answered:
    // no new link is made meanwhile.
    bool NetErrorShown = false;
};

// Requests a job of the tick: its flag on and its counter back to 0.
inline void ArmJob(ConnectionState& conn, int slot)
{
    conn.SoftTimers[static_cast<std::size_t>(slot)].Flag = True;
    conn.SoftTimers[static_cast<std::size_t>(slot)].Count = 0;
}

} // namespace torvelle::connection
