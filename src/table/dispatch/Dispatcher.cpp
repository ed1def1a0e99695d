/*
 * Takes each received frame, keeps its session token, decodes the message once by its type byte
 * and runs the matching handler. MsgDecode adopts the token before its try block, so the token is
 * kept even when a handler throws; a thrown fault is reported with the frame's type, and the tick
 * continues. runBranch passes match frames to the matchFrame listeners and every type without a
 * case to the running plugin. The login and reconnect replies reset the held-frame state and then
 * either open the table or restore the hall and quit.
 */
#include "dispatch/Dispatcher.h"

#include "connection/HallWindow.h"
#include "dispatch/HandMessages.h"
#include "dispatch/Snapshot.h"
#include "dispatch/TableHelpers.h"
#include "play/HandReset.h"
#include "play/TableLayout.h"
#include "props/PropBridge.h"
#include "table/LogCategory.h"
#include "table/Table.h"
#include "view/WebPanels.h"
#include "wire/MessageType.h"
#include "wire/ServerMessages.h"

#include <array>
#include <exception>

namespace torvelle::dispatch {

namespace {

uint8_t typeByte(MsgType t) { return TypeByte(t); }

// Match frames: the room standings (47) and the tournament messages 72..99.
bool isMatchFrame(uint8_t t)
{
    return t == typeByte(MsgType::RoomStandings) || (t > typeByte(MsgType::MatchFirst) && t <= typeByte(MsgType::MatchLast));
}

// The token bytes of every frame are taken over but those of chat lines,
// reconnect replies and the tournament messages 71..99.
void adoptSessionBytes(Table& c, const MsgFrame& f)
{
    const uint8_t t = f.type();
    if (t == typeByte(MsgType::Chat) || t == typeByte(MsgType::ReconnectReply)
        || (t >= typeByte(MsgType::MatchFirst) && t <= typeByte(MsgType::MatchLast)))
        return;
    c.conn.SessionBytes = f.token();
}

void toPlugin(Table& c, const MsgFrame& f)
{
    // The plugin is handed the bytes of a local copy, not those of f.
    MsgFrame copy = f;
    rewards::CallRunningProp(c, "Rec_MSG", [&](PropPlugin& p) { p.Rec_MSG(copy.bytes); });
}

void msg46(Table& c, const MsgFrame& f)
{
    // Type 46 is forwarded only while a plugin runs (PropState above 0), and Msg46Seen records
    // that it came.
    if (c.rewards.PropState > 0) {
        c.play.Msg46Seen = True;
        toPlugin(c, f);
    }
}

// The frame's one branch, with its message decoded once.
void runBranch(Table& c, const MsgFrame& f)
{
    switch (static_cast<MsgType>(f.type())) {
    case MsgType::Deal: onDeal(c, wire::DecodeTileDraw(f)); break;
    case MsgType::Discard: onSeatDiscard(c, wire::DecodeSeatDiscard(f)); break;
    case MsgType::SeatName: onSeatName(c, wire::DecodeNameMessage(f)); break;
    case MsgType::HandStart: onHandStart(c, wire::DecodeHandStart(f)); break;
    case MsgType::Draw: onDraw(c, wire::DecodeTileDraw(f)); break;
    case MsgType::TurnPrompt: onTurnPrompt(c, wire::DecodeTurnPrompt(f)); break;
    case MsgType::Claim: onSeatClaim(c, wire::DecodeSeatClaim(f)); break;
    case MsgType::SeatResult: onSeatResult(c, wire::DecodeSeatResult(f)); break;
    case MsgType::ShowHandAccepted: onShowHandAccepted(c, wire::DecodeLiangAccept(f)); break;
    case MsgType::ShowHandList: onShowHandList(c, wire::DecodeLiangAccept(f)); break;
    case MsgType::FaceUpWallTile: onFlipTile(c, wire::DecodeFlipTile(f)); break;
    case MsgType::StartCountdown: onStartCountdown(c, wire::DecodeStartCountdown(f)); break;
    case MsgType::ShowHands: onShowHands(c, wire::DecodeShowHands(f)); break;
    case MsgType::TableStatus: onTableStatus(c, wire::DecodeTableStatus(f)); break;
    case MsgType::Settlement: onSettlement(c, wire::DecodeSettlement(f)); break;
    case MsgType::Login: onLoginReply(c, wire::DecodeLoginReply(f)); break;
    case MsgType::Chat: break;   // the receiver has shown it
    case MsgType::UserInfo: onUserInfo(c, wire::DecodeUserFrame(f)); break;
    case MsgType::Departure: onUserLeave(c, wire::DecodeUserLeave(f)); break;
    case MsgType::ExitNotice: onExitNotice(c, wire::DecodeExitNotice(f)); break;
    case MsgType::Ready: onReady(c, wire::DecodeNameMessage(f)); break;
    case MsgType::ReconnectReply: onReconnectReply(c, wire::DecodeReconnectReply(f)); break;
    case MsgType::Snapshot: onSeatSnapshot(c, wire::DecodeSeatSnapshot(f)); break;
    case MsgType::Plugin44: case MsgType::Plugin45: toPlugin(c, f); break;
    case MsgType::Plugin46: msg46(c, f); break;
    // Types without their own case: frames that isMatchFrame accepts go to the table's matchFrame
    // listeners, and every other type goes to the running plugin.
    default:
        if (isMatchFrame(f.type()))
            c.tableEvents.matchFrame.notify({f});
        else
            toPlugin(c, f);
        break;
    }
}

void acceptLogin(Table& c, const wire::LoginReply& r)
{
    auto& m = c.view.MainForm;
    c.conn.HandRunning = True;
    TickerLine0(c, QStringLiteral("连接服务器成功！"));
    m.Sysmsg(1).AddItem(QStringLiteral("欢迎进入Torvelle-Sarvik www.vemba.net"));
    c.tableEvents.loggedIn.notify({});
    for (ui::Control* p : {static_cast<ui::Control*>(&m.Pic_matchDetail), static_cast<ui::Control*>(&m.Pic_sortDetail),
                           static_cast<ui::Control*>(&m.ImgShowMatch), static_cast<ui::Control*>(&m.ImgShowSort)})
        p->Visible = false;
    connection::PostToHall(c, connection::hallmsgs::Leave);
    // In robot mode a turn lasts 2 seconds, whatever the server sends.
    c.play.TurnSeconds = static_cast<int16_t>(c.conn.RobotMode ? 2 : r.turnSeconds);
    c.play.TimeoutLimit = static_cast<int16_t>(r.timeoutLimit);
    c.conn.g_bCanRecon = True;
    c.dispatch.AdUrl = r.adUrl;
    // An empty advertisement URL leaves the first web panel as it was. Otherwise the panel
    // navigates to the URL and is shown unless WebPanelFailed reports panel 1.
    if (!r.adUrl.isEmpty()) {
        c.play.GameAdUrl = r.adUrl + QStringLiteral(".gamead");
        m.WebBrowser1.Navigate(r.adUrl);
        m.WebBrowser1.Visible = !view::WebPanelFailed(c, 1);
    }
    // The second panel's page depends on the horizontal scale: the first path is used only when
    // XScale is exactly 1.0.
    m.WebBrowser2.Navigate(c.view.AdHost + (c.view.XScale == 1.0 ? QStringLiteral("/ad/pellanmj.php")
                                                                  : QStringLiteral("/ad/adormel.php?cat=kktorv")));
    m.WebBrowser2.ZOrder(0);
    m.WebBrowser2.Visible = !view::WebPanelFailed(c, 2);
}

// The snapshot that follows an accepted reconnection lays the whole table
// anew: the tiles of the hand held before the link dropped must not stay
// under it. What the resumed hand still is stays: the player is in a game,
// and the banker keeps his marks.
void clearForResumedHand(Table& c)
{
    // InGame and the banker flags and marks are read before the three resets and written back
    // after them. Reading them after the resets would restore the reset values instead.
    const int16_t inGame = c.conn.InGame;
    std::array<int16_t, 3> banker{};
    for (std::size_t k = 0; k < 3; ++k)
        banker[k] = c.table.Players[k].IsBanker;
    auto& f = c.view.MainForm;
    const bool bankerMark = f.img_zhuang.Visible, bankerName = f.lbZhuang.Visible;
    play::ClearHand(c);
    play::InitDesk(c);
    play::ResetGameData2(c);
    c.conn.InGame = inGame;
    for (std::size_t k = 0; k < 3; ++k)
        c.table.Players[k].IsBanker = banker[k];
    f.img_zhuang.Visible = bankerMark;
    f.lbZhuang.Visible = bankerName;
}

} // namespace

void MsgDecode(Table& c, const MsgFrame& frame)
{
    adoptSessionBytes(c, frame);
    try {
        runBranch(c, frame);
    } catch (const std::exception& e) {
        // A fault inside a branch abandons that branch; the tick goes on.
        reportFault({lcTable(), QStringLiteral("message %1").arg(frame.type())}, QString::fromUtf8(e.what()));
    }
}

void onLoginReply(Table& c, const wire::LoginReply& r)
{
    // The hold flags, held frames, hand counter and session totals are reset whatever the result,
    // so a refused login also leaves nothing held.
    auto& conn = c.conn;
    conn.Hold81 = False;
    conn.Hold182 = False;
    c.play.AinitDue = False;
    conn.HoldFrame1 = MsgFrame{};
    conn.HoldFrame2 = MsgFrame{};
    conn.Hold21 = False;
    c.dispatch.HandStarted = 0;
    c.dispatch.SessionTotal = {};
    c.conn.TimerKeepAlive.setEnabled(true);
    c.dispatch.JuNum = 0;
    c.dispatch.StartBtnMode = True;
    conn.LoginPending = False;
    // Result 1 opens the table. Every other value posts Connect to the hall, shows a ticker line
    // (result 2 has its own text) and restores the hall before quitting.
    if (r.result == 1) {
        acceptLogin(c, r);
        return;
    }
    connection::PostToHall(c, connection::hallmsgs::Connect);
    TickerLine0(c, r.result == 2 ? QStringLiteral("启动游戏失败，请重新在大厅就座后进入游戏！")
                                 : QStringLiteral("验证错误，请重新登陆游戏！"));
    RestoreHallAndQuit(c);
}

void onReconnectReply(Table& c, const wire::ReconnectReply& r)
{
    if (r.accepted) {
        // An accepted reconnection clears the old hand, raises the SendJob soft-timer flag and
        // reports state 3 to a running plugin.
        clearForResumedHand(c);
        TickerLine0(c, QStringLiteral("正在重连服务器，请等待...！"));
        c.conn.HandRunning = True;
        c.conn.Reconnecting = True;
        c.conn.SoftTimers[connection::SendJob].Flag = True;
        if (PropPlugin* p = rewards::RunningProp(c))
            rewards::RecState(*p, 3, true, -1);
        return;
    }
    // A refused reconnection closes any running plugin, shows a message box and quits to the hall.
    if (c.rewards.PropState > 0)
        rewards::ExitPropPlugin(c, 0);
    c.platform.boxes.show(QStringLiteral("重连服务器失败，退出后请重新入座！"));
    RestoreHallAndQuit(c);
}

} // namespace torvelle::dispatch
