/*
 * Runs the table window's load: it wires the socket events and timers first, then starts up in a
 * fixed order of start values, sound, shuffle and table values, controls, the hall's command line,
 * the goods catalogue, the login frame and connection, the window and the hall link. Each helper
 * writes shared Client state that later steps read, so the early resets come before the command
 * line overwrites some of the same fields. An error thrown during start-up is caught in Form_Load
 * and ends the program through failStartUp with an error number.
 */
#include "app/StartUp.h"
#include "app/LogCategory.h"

#include "app/Tick.h"
#include "client/Client.h"
#include "connection/HallWindow.h"
#include "connection/Jobs.h"
#include "connection/NetErrors.h"
#include "connection/Proxy.h"
#include "connection/Senders.h"
#include "match/MatchMessages.h"
#include "match/RoomMode.h"
#include "play/SoundPlayer.h"
#include "props/GoodsCatalog.h"
#include "props/TablePanels.h"
#include "rewards/GoodsWindow.h"
#include "rewards/JadeBanner.h"
#include "view/DesignPictures.h"
#include "view/TableControls.h"
#include "window/HallMessages.h"
#include "window/Leaving.h"
#include "window/Reconnect.h"
#include "window/WindowFrame.h"

#include <exception>

namespace torvelle::connection {

namespace {

// Error number thrown when BuildLoginFrame fails; Form_Load passes it on to failStartUp.
constexpr int SubscriptOutOfRange = 9;
const QString Warning = QStringLiteral("警告");

void startValues(Client& c)
{
    auto& conn = c.conn;
    auto& mf = c.view.MainForm;
    ResetNetBuffers(c);
    c.dispatch.StartBtnMode = True;
    conn.RobotMode = False;
    c.play.TurnSeconds = 8;
    conn.Hold21 = False;
    mf.WebBrowser3.Visible = false;
    c.view.FrameBtnIdle = True;
    view::PutDesignPictures(c.platform.pictures, mf);
    FitToScreen(c);
    c.view.AdFailed = False;
    // Every soft timer is switched off, but only the link watch and stopwatch counters are zeroed
    // here; the other counters keep their counts.
    for (auto& t : conn.SoftTimers)
        t.Flag = False;
    conn.SoftTimers[LinkWatchJob].Count = 0;
    conn.SoftTimers[Stopwatch].Count = 0;
    c.view.ChatReady = True;
    conn.LoginPending = False;
}

void shuffleAndTableValues(Client& c)
{
    auto& conn = c.conn;
    auto& mf = c.view.MainForm;
    conn.g_bCanRecon = False;
    c.dispatch.PrevNames = {};
    c.dispatch.NameCount = 0;
    c.play.ShuffleIdx = 0;
    mf.TimerShuffle.setEnabled(false);
    mf.LblShuffle.Visible = false;
    mf.ImgShuffle.Visible = false;
    c.play.ShuffleOn = c.play.ShuffleShown = False;
    const QString base = QStringLiteral("正在随机换座中");
    // Four shuffle captions: the base text followed by 2, 3, 4 and 5 dots (i + 2 for i = 0..3).
    for (int i = 0; i < 4; ++i)
        c.play.ShuffleText[static_cast<std::size_t>(i)] = base + QString(i + 2, '.');
    c.dispatch.TableReset = False;
    c.play.ChatBlink = 0;
    c.dispatch.PlayerCount = 0;
    c.dispatch.HandStarted = conn.RecvPending = c.play.ReadySent = False;
}

void buildTablesAndControls(Client& c)
{
    auto& conn = c.conn;
    c.dispatch.LoadingUI = True;
    view::InitResIds(c.view.Ids, c.view.XScale);
    view::InitSeatControls(c);
    c.dispatch.LoadingUI = False;
    c.dispatch.JuNum = 0;
    c.dispatch.HandLive = False;
    c.rewards.BuyPending = False;
    c.rewards.BuyCount = 0;
    c.dispatch.HandEnded = False;
    c.table.LastDiscardImg = -1;
    c.table.PrevBlinkTile = -1;
    match::InitMatchData(c);
    rewards::InitPrizeChipUI(c);
    // G_MatchType and RobotFlag are reset here and then set again from the command line by
    // readCommandLine, which startUp calls afterwards.
    c.dispatch.G_MatchType = 0;
    conn.RobotFlag = False;
}

void showRoomName(Client& c, const QString& room)
{
    auto& label = c.view.MainForm.Location;
    // Worked size: at XScale 0.8 a 12-character room name gets 10, then 8. At XScale 1.0 or more
    // the label keeps its current size, and only the two-point cut for names over 10 characters
    // applies.
    if (c.view.XScale < 1.0)
        label.FontSize = 10;
    if (room.size() > 10)
        label.FontSize -= 2;
    label.setCaption(room);
}

// Step 9: the command line's fields 1 to 15.
void readCommandLine(Client& c, const QString& line)
{
    auto& conn = c.conn;
    conn.Args = ReadHallFields(line);
    const HallArgs& a = conn.Args;
    conn.WatchMode = a.WatchMode ? True : False;
    if (a.WatchMode)
        c.dispatch.Users[0].UserId = static_cast<double>(a.WatchUserId);
    c.table.Players[0].Name = a.UserName;
    conn.LoginName = a.UserName;
    showRoomName(c, a.RoomName);
    conn.RobotFlag = a.RobotFlag ? True : False;
    conn.HallTitle = a.HallTitle;
    c.dispatch.G_MatchType = static_cast<int16_t>(
        match::GetRoomMatchType(c, 0));
    match::ShowMainFormByMatchType(c);
}

const QString ConfigCheck = QStringLiteral("请检查Vemba大厅配置文件！");

// Step 10: the goods catalogue; false when start-up must stop with the box.
// A defective entry gets the same box before it ends start-up through the
// error path.
bool readGoods(Client& c, const QString& line)
{
    // The site fields are read from the same command line into the same Args, so HallDir and
    // SiteNo are filled before the picture paths are built.
    ReadSiteFields(line, c.conn.Args);
    auto& goods = c.rewards.Goods;
    rewards::InitGoodsPicPaths(goods, c.conn.Args.HallDir, c.conn.Args.SiteNo);
    try {
        return rewards::GetAllGoods(goods, c.conn.Args.SiteNo);
    } catch (const rewards::CatalogReadError&) {
        c.platform.boxes.show(ConfigCheck, MessageBoxes::OkOnly, Warning);
        throw;
    }
}

void loginFrameAndConnect(Client& c)
{
    auto& conn = c.conn;
    // TimerBong is off while the login frame is built; on this path only the direct connection
    // switches it back on.
    c.conn.TimerBong.setEnabled(false);
    conn.LinkReady = True;
    if (!BuildLoginFrame(c, conn.Args.UserName, conn.Args.UserPass))
        throw StartupError{SubscriptOutOfRange};
    conn.Args.UserPass.clear();
    // Proxy type 0 connects the socket directly and arms the login job. Type 5 clears the login
    // job's flag and connects through the proxy. Any other type does neither.
    if (conn.Args.ProxyType == 0) {
        c.platform.socket.connectTo(conn.Args.ServerHost, conn.Args.ServerPort);
        c.conn.TimerBong.setEnabled(true);
        ArmJob(conn, LoginJob);
    } else if (conn.Args.ProxyType == 5) {
        conn.SoftTimers[LoginJob].Flag = False;
        ConnectViaProxy(c);
    }
}

void showWindow(Client& c)
{
    auto& conn = c.conn;
    auto& mf = c.view.MainForm;
    mf.Show();
    Form_Resize(c);
    // A robot run keeps the hall title read from the command line, shows its robot caption and
    // uses 2-second turns instead of the 8 set in startValues. Any other run replaces the title
    // with BuiltInHallTitle.
    if (conn.RobotFlag) {
        mf.Caption = conn.Args.RobotCaption;
        c.play.TurnSeconds = 2;
        conn.RobotMode = True;
    } else {
        conn.HallTitle = QString::fromUtf16(BuiltInHallTitle);
    }
    view::InitTableControls(c);
    rewards::InitJadeTask(c);
    c.table.Players[0].SeatBit = 0;
    conn.Reconnecting = False;
    conn.ExitPending = False;
    if (conn.WatchMode)
        c.dispatch.JuNum = 0;
}

void refuse(Client& c, const QString& text)
{
    c.platform.boxes.show(text, MessageBoxes::OkOnly, Warning);
    c.platform.process.end();
}

void startUp(Client& c)
{
    if (c.platform.process.previousInstance()) {
        c.platform.boxes.show(QStringLiteral("Torvelle-Sarvik游戏已经运行！"), MessageBoxes::OkOnly, Warning);
        RestoreHallAndEnd(c);
    }
    startValues(c);
    play::StartSound(c);
    shuffleAndTableValues(c);
    buildTablesAndControls(c);
    const QString line = c.platform.process.commandLine().trimmed();
    if (line.isEmpty())
        refuse(c, QStringLiteral("本游戏需从游戏大厅中启动！"));
    readCommandLine(c, line);
    if (!readGoods(c, line))
        refuse(c, ConfigCheck);
    rewards::LoadGoodsWindow(c);
    // The first ticker line is set before connecting, so it shows while the connection starts; the
    // proxyLinked handler later replaces it.
    auto& ticker = c.view.MainForm.Sysmsg(0);
    ticker.Clear();
    ticker.AddItem(QStringLiteral("正在连接服务器..."));
    loginFrameAndConnect(c);
    showWindow(c);
    AttachHallLink(c);
}

// The start-up error path: the box for a known network error number (none
// for the others), the hall restored, the end.
[[noreturn]] void failStartUp(Client& c, int number)
{
    ShowNetError(c, number);
    RestoreHallAndEnd(c);
}

} // namespace

void WireConnection(Client& c)
{
    WireSocketEvents(c);
    c.events.reconnectNeeded.listen([&c](const ReconnectNeeded&) { LoadReconnectWindow(c); });
    c.events.proxyLinked.listen([&c](const ProxyLinked&) {
        auto& ticker = c.view.MainForm.Sysmsg;
        if (!ticker.exists(0))
            return;
        ticker(0).Clear();
        ticker(0).AddItem(QStringLiteral("连接代理服务器成功！"));
    });
    c.conn.TimerBong.onTimer = [&c] { app::TimerBong_Timer(c); };
    // The keep-alive handler reads Players[0].SeatBit at each tick, so it uses the seat bit
    // current at that moment, not the one at wiring.
    c.conn.TimerKeepAlive.onTimer = [&c] { TimerKeepAlive_Timer(c, c.table.Players[0].SeatBit); };
    WireLeaving(c);
}

void Form_Load(Client& c)
{
    // Wiring comes first because startUp connects the socket and arms TimerBong, whose handlers
    // must already be in place.
    WireConnection(c);
    try {
        startUp(c);
    } catch (const StartupError& e) {
        failStartUp(c, e.number);
    } catch (const rewards::CatalogReadError& e) {
        failStartUp(c, e.number);
    } catch (const std::exception& e) {
        reportFault({lcApp(), QStringLiteral("start-up")}, QString::fromUtf8(e.what()));
        failStartUp(c, 5);
    }
}

} // namespace torvelle::connection
