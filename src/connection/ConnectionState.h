#pragma once
// The state of the server connection: the two frame rings, the frames kept
// for the handlers and for sending, the tick's job switches and the held
// frames. One lives in every Client.
#include "connection/FrameRing.h"
#include "connection/HallArgs.h"
#include "shared/MsgFrame.h"
#include "shared/TableState.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace torvelle {
struct Client;
}

namespace torvelle::connection {

class ReconnectForm;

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

// The services of later subsystems that this one calls. Each is installed by
// the subsystem that owns it; an unset one does the least: nothing.
struct ConnectionHooks {
    // The dispatcher: handles the frame just taken (MsgHead, RawFrame).
    std::function<void(Client&, torvelle::MsgHead&)> MsgDecode;
    // The table layout of a hand.
    std::function<void(Client&)> InitDesk;
    // The whole per-hand reset (tiles, layout, game data), before a login anew.
    std::function<void(Client&)> ResetHand;
    // The SOCKS5 handshake on the socket (connection mode 5).
    std::function<void(Client&)> ConnectViaProxy;
    // Loads the reconnect window, hidden; it drives the reconnection.
    std::function<void(Client&)> LoadReconnectWindow;
    // The goods window, loaded without being shown.
    std::function<void(Client&)> LoadGoodsWindow;
    // Subsystems' start-up: sound device and music, seat controls, table
    // controls, match data, prize chips, jade tasks.
    std::function<void(Client&)> InitSeatControls;
    std::function<void(Client&)> InitTableControls;
    std::function<void(Client&)> InitMatchData;
    std::function<int(Client&, int roomId)> GetRoomMatchType;
    std::function<void(Client&)> ShowMainFormByMatchType;
    std::function<void(Client&)> InitPrizeChipUI;
    std::function<void(Client&)> InitJadeTask;
    // The prop plug-in: rec_state(3, connected), FixBuffPos, ExitPropPlugin(flag).
    std::function<void(Client&, bool connected)> PropLinkState;
    std::function<void(Client&)> FixBuffPos;
    std::function<void(Client&, int flag)> ExitPropPlugin;
    // The speech bubbles and the exchange window of the table window.
    std::function<void(Client&)> HideSpeechBubbles;
    std::function<void(Client&)> ShowSpeechBubblesClear;
    std::function<void(Client&)> HideExchangeWindow;
    // The sound of start-up: sound paths, device, background music.
    std::function<void(Client&)> InitSound;
};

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
    // Where the handshake stands: 2 greeting, 4 authentication, 6 connect
    // request sent and answer awaited; 0 none.
    uint8_t ProxyStep = 0;
    // When the request of that step went out (monotonic ms).
    int64_t ProxySentAt = 0;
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

    // The hall's command line as start-up read it (the credential is
    // dropped once the login frame is built).
    HallArgs Args;
    int16_t WatchMode = False;
    int16_t RobotFlag = False;
    int16_t RobotMode = False;
    QString LoginName;
    // The hall window found by the last search of the link watch; 0 none.
    int HallHwnd = 0;
    // The subclassing of the table window is in place.
    bool HallAttached = false;
    int16_t g_bCanRecon = False;
    int16_t HandRunning = False;
    int16_t Reconnecting = False;
    int16_t ExitPending = False;
    // The reconnect controller while it is loaded (else empty), and the one
    // that unloaded itself, kept until its handler has returned.
    std::shared_ptr<ReconnectForm> frmReconnect;
    std::shared_ptr<ReconnectForm> RetiredReconnect;
    // Set by the quit confirmation: the picture and match downloads stop.
    int16_t StopDownload = False;

    // Start values of the shared state not yet kept by their subsystems.
    int16_t StartBtnMode = True;
    int16_t TurnSeconds = 8;
    int16_t FrameBtnIdle = True;
    int16_t AdFailed = False;
    int16_t ChatReady = True;
    int16_t BgMusicOn = True;
    int16_t SysSoundOn = True;
    int16_t FuncSoundOn = True;
    int16_t BossKeyDown = False;
    int16_t TimeoutCount = 0;
    std::array<QString, 3> PrevNames{};
    int16_t NameCount = 0;
    int16_t ShuffleIdx = 0;
    int16_t ShuffleOn = False;
    int16_t ShuffleShown = False;
    std::array<QString, 4> ShuffleText{};
    int16_t TableReset = False;
    int16_t HandStarted = False;
    int16_t ReadySent = False;
    int16_t ChatBlink = 0;
    int16_t BlinkLeft = 0;
    int16_t PlayerCount = 0;
    int16_t LoadingUI = False;
    int16_t JuNum = 0;
    int16_t BuyCount = 0;
    int16_t BuyPending = False;
    int16_t HandEnded = False;
    int16_t G_MatchType = 0;
    int16_t PropState = 0;
    // How often the window frame was painted (start-up paints it per test).
    int DrawSkinCount = 0;
    // The goods window has been loaded (not shown) by start-up.
    bool GoodsWindowLoaded = false;

    // The services of other subsystems that the start-up, the tick and the
    // hall link call; unset ones do nothing.
    ConnectionHooks Hooks;
};

// Requests a job of the tick: its flag on and its counter back to 0.
inline void ArmJob(ConnectionState& conn, int slot)
{
    conn.SoftTimers[static_cast<std::size_t>(slot)].Flag = True;
    conn.SoftTimers[static_cast<std::size_t>(slot)].Count = 0;
}

} // namespace torvelle::connection
