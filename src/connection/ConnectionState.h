#pragma once
// The state of the server connection: the two frame rings, the frames kept
// for the handlers and for sending, the tick's job switches and the held
// frames. One lives in every Client.
#include "connection/FrameRing.h"
#include "shared/MsgFrame.h"
#include "shared/TableState.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace torvelle {
struct Client;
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
struct ReceivedChat {
    MsgFrame frame;          // the whole frame (a local copy)
    int kind = 0;            // w0 low byte: 0 text, 1/2 quick phrase, 3 emoticon
    int number = 0;          // w3 low byte: phrase number or emoticon id
    QString text;            // bytes 16.., mixed GBK, up to the first zero
    QString senderName;      // bytes 217..232, single-byte, up to a zero
    int rel = 0;             // relative seat of the seat bit (0 self, 1 left, 2 right)
    int sender = 0;          // first seat whose name matches senderName, else 0
};

constexpr int ProxyBufSize = 1024;

struct ConnectionState {
    // Received bytes and frames waiting to be written to the socket.
    FrameRing RecvRing;
    FrameRing SendRing;

    // Token bytes taken over from received frames, stamped into every
    // frame the client sends.
    std::array<uint8_t, 2> SessionBytes{};

    // The header of the last received frame, the last frame of a type
    // other than 19 and 29, and the last turn prompt.
    torvelle::MsgHead MsgHead{};
    MsgFrame RawFrame{};
    MsgFrame PromptFrame{};
    // Names from the seat-name messages, by seat index.
    std::array<QString, 3> SeatNames{};

    // The login frame (type 18), or the reconnect frame made from it.
    MsgFrame LoginFrame{};

    // The text the next chat frame carries; emptied when it is sent.
    QString ChatText;

    // The jobs of the 50 ms tick.
    std::array<SoftTimer, SoftTimerCount> SoftTimers{};
    int16_t RecvPending = False;
    int16_t LoginPending = False;

    // Frames held back: a type-21 frame at the head of the receive ring,
    // and the two plug-in frames that the hand start sends later.
    int16_t Hold21 = False;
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
    // Called after handshake bytes arrived into ProxyBuf.
    std::function<void(Client&)> OnProxyReply;

    // The hall window's caption.
    QString HallTitle = QStringLiteral("Vemba山庄");

    // The chat side of the receiver: a frame for the prop plug-in (marker
    // 272 or 260 in bytes 236-239) and a decoded chat line. Unset: dropped.
    std::function<void(Client&, MsgFrame&)> PluginChatFrame;
    std::function<void(Client&, const ReceivedChat&)> ChatDisplay;

    // Not yet owned elsewhere: the option byte of the last own turn prompt
    // and whether a hand is being played.
    uint8_t PromptOption = 0;
    int16_t InGame = False;
};

// Requests a job of the tick: its flag on and its counter back to 0.
inline void ArmJob(ConnectionState& conn, int slot)
{
    conn.SoftTimers[static_cast<std::size_t>(slot)].Flag = True;
    conn.SoftTimers[static_cast<std::size_t>(slot)].Count = 0;
}

} // namespace torvelle::connection
