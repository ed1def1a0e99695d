#include "dispatch/Dispatcher.h"

#include "connection/HallWindow.h"
#include "dispatch/HandMessages.h"
#include "dispatch/Messages.h"
#include "dispatch/Snapshot.h"
#include "dispatch/TableHelpers.h"
#include "play/HandReset.h"
#include "play/TableLayout.h"
#include "props/PropBridge.h"
#include "table/LogCategory.h"
#include "table/Table.h"

#include <exception>

namespace torvelle::dispatch {

namespace {

constexpr int ReconnectReplyType = 29;
constexpr int MatchFirst = 71, MatchLast = 99;   // 71 is not adopted either

void adoptSessionBytes(Table& c)
{
    const uint8_t t = c.conn.RawFrame.type();
    if (t == ReconnectReplyType || (t >= MatchFirst && t <= MatchLast))
        return;
    c.conn.SessionBytes = c.conn.RawFrame.token();
}

void toPlugin(Table& c)
{
    if (rewards::PropMethods* p = rewards::RunningProp(c))
        p->Rec_MSG(c.conn.RawFrame);
}

void msg46(Table& c)
{
    if (c.conn.PropState > 0) {
        c.play.Msg46Seen = True;
        toPlugin(c);
    }
}

void runBranch(Table& c, int type)
{
    switch (type) {
    case 1: MsgDecode_1(c); break;
    case 2: MsgDecode_2(c); break;
    case 3: MsgDecode_3(c); break;
    case 4: MsgDecode_4(c); break;
    case 5: MsgDecode_5(c); break;
    case 6: MsgDecode_6(c); break;
    case 7: MsgDecode_7(c); break;
    case 11: MsgDecode_11(c); break;
    case 10: MsgDecode_10(c); break;
    case 12: MsgDecode_12(c); break;
    case 9: MsgDecode_9(c); break;
    case 13: MsgDecode_13(c); break;
    case 15: MsgDecode_15(c); break;
    case 16: MsgDecode_16(c); break;
    case 17: MsgDecode_17(c); break;
    case 18: MsgDecode_18(c); break;
    case 19: break;   // chat: the receiver has shown it
    case 20: MsgDecode_20(c); break;
    case 21: MsgDecode_21(c); break;
    case 22: MsgDecode_22(c); break;
    case 23: MsgDecode_23(c); break;
    case 29: MsgDecode_29(c); break;
    case 40: MsgDecode_40(c); break;
    case 44: case 45: toPlugin(c); break;
    case 46: msg46(c); break;
    case 47: c.tableEvents.matchFrame.notify({c.conn.RawFrame}); break;
    default:
        if (type >= 72 && type <= 99)
            c.tableEvents.matchFrame.notify({c.conn.RawFrame});
        else
            toPlugin(c);
        break;
    }
}

void acceptLogin(Table& c, const LoginReply& r)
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
    c.conn.TurnSeconds = static_cast<int16_t>(c.conn.RobotMode ? 2 : r.turnSeconds);
    c.play.TimeoutLimit = static_cast<int16_t>(r.timeoutLimit);
    c.conn.g_bCanRecon = True;
    c.dispatch.AdUrl = r.adUrl;
    if (!r.adUrl.isEmpty()) {
        c.play.GameAdUrl = r.adUrl + QStringLiteral(".gamead");
        m.WebBrowser1.Navigate(r.adUrl);
        m.WebBrowser1.Visible = true;
    }
    m.WebBrowser2.Navigate(c.view.XScale == 1.0 ? QStringLiteral("http://ad.vemba.net/ad/pellanmj.php")
                                                : QStringLiteral("http://ad.vemba.net/ad/adormel.php?cat=kktorv"));
    m.WebBrowser2.ZOrder(0);
    m.WebBrowser2.Visible = true;
}

} // namespace

void MsgDecode(Table& c, MsgHead& head)
{
    adoptSessionBytes(c);
    try {
        runBranch(c, head.type);
    } catch (const std::exception& e) {
        // A fault inside a branch abandons that branch; the tick goes on.
        reportFault({lcTable(), QStringLiteral("message %1").arg(head.type)}, QString::fromUtf8(e.what()));
    }
}

void MsgDecode_18(Table& c)
{
    const LoginReply r = DecodeLoginReply(c.conn.MsgHead, c.conn.RawFrame);
    auto& conn = c.conn;
    conn.Hold81 = False;
    conn.Hold182 = False;
    c.play.AinitDue = False;
    conn.HoldFrame1 = MsgFrame{};
    conn.HoldFrame2 = MsgFrame{};
    conn.Hold21 = False;
    conn.HandStarted = 0;
    c.dispatch.SessionTotal = {};
    c.conn.TimerKeepAlive.setEnabled(true);
    conn.JuNum = 0;
    conn.StartBtnMode = True;
    conn.LoginPending = False;
    if (r.result == 1) {
        acceptLogin(c, r);
        return;
    }
    connection::PostToHall(c, connection::hallmsgs::Connect);
    TickerLine0(c, r.result == 2 ? QStringLiteral("启动游戏失败，请重新在大厅就座后进入游戏！")
                                 : QStringLiteral("验证错误，请重新登陆游戏！"));
    RestoreHallAndQuit(c);
}

void MsgDecode_29(Table& c)
{
    if (DecodeReconnectReply(c.conn.MsgHead).accepted) {
        // The snapshot that follows lays the whole table anew: the tiles of
        // the hand held before the link dropped must not stay under it.
        play::ClearHand(c);
        play::InitDesk(c);
        play::ResetGameData2(c);
        TickerLine0(c, QStringLiteral("正在重连服务器，请等待...！"));
        c.conn.HandRunning = True;
        c.conn.Reconnecting = True;
        c.conn.SoftTimers[connection::SendJob].Flag = True;
        if (rewards::PropMethods* p = rewards::RunningProp(c))
            p->rec_state(3, true, -1);
        return;
    }
    if (c.conn.PropState > 0)
        rewards::ExitPropPlugin(c, 0);
    c.platform.boxes.show(QStringLiteral("重连服务器失败，退出后请重新入座！"));
    RestoreHallAndQuit(c);
}

} // namespace torvelle::dispatch
