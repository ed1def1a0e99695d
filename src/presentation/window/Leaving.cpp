/*
 * Takes the client from a table back to the hall. BackToHall is the common reset: it closes the
 * socket and waits for the close, clears the three seats, the boards, ticker and chat, counters,
 * dialogs and panels, and minimises the table window. The quit confirmation (frmExit) and the
 * notice of another's exit (frmOtherExit) reset the table through resetTable, then hand over to
 * the hall window, ending the program when no hall is found. frmExit's leave checks its window's
 * load number to notice when events run during its waits have already left the table.
 */
#include "window/Leaving.h"

#include "connection/HallWindow.h"
#include "window/Reconnect.h"
#include "play/HandReset.h"
#include "play/StandUp.h"
#include "play/TableLayout.h"
#include "props/PropBridge.h"
#include "props/TablePanels.h"
#include "rewards/ExchangeWindow.h"
#include "rewards/JadeBanner.h"
#include "client/Client.h"
#include "platform/Waits.h"
#include "view/ControlPictures.h"

#include <QFile>

namespace torvelle::connection {

namespace {

constexpr int ReadyButton = 2;
constexpr int ReadyButtonIdlePic = 4;
constexpr double PluginWait = 0.25;

bool connected(Client& c) { return c.platform.socket.state() == Socket::Connected; }

// Controls missing from an array are skipped, so callers need not check the index.
template <class Array>
void clearCaption(Array& a, int i)
{
    if (a.exists(i))
        a(i).setCaption({});
}

template <class Array>
void hide(Array& a, int i)
{
    if (a.exists(i))
        a(i).Visible = false;
}

void clearSeat(Client& c, int i)
{
    auto& mf = c.view.MainForm;
    const auto k = static_cast<std::size_t>(i);
    if (mf.Tou.exists(i))
        mf.Tou(i).setPicture(ui::Picture{});
    clearCaption(mf.Nid, i);
    clearCaption(mf.Cash, i);
    clearCaption(mf.Level, i);
    clearCaption(mf.lbl_score, i);
    clearCaption(mf.lbl_sort, i);
    c.table.Players[k].Name.clear();
    c.table.Players[k].SeatBit = 0;
    ClearUserRecord(c.dispatch.Users[k]);
    hide(mf.imgTing, i);
    c.dispatch.Users[k].VipGrade = 0;
    hide(mf.img_vip, i);
    c.view.VipTick[k] = 0;
    c.view.VipPhase[k] = 0;
}

void clearBoards(Client& c, int i)
{
    auto& hero = c.boards.Hero;
    auto& score = c.boards.Score;
    if (hero.Tou.exists(i))
        hero.Tou(i).setPicture(ui::Picture{});
    clearCaption(hero.ID, i);
    // Num and the hero board itself are cleared whole on each of the three per-seat calls.
    hero.Num.Clear();
    if (hero.Grade.exists(i))
        hero.Grade(i).Clear();
    hero.Hide();
    if (score.Tou.exists(i))
        score.Tou(i).setPicture(ui::Picture{});
    clearCaption(score.ID, i);
    // Score.State holds two lists per seat, i and i + 4: seat 1 clears lists 1 and 5.
    for (int list : {i, i + 4})
        if (score.State.exists(list))
            score.State(list).Clear();
    score.Hide();
    clearCaption(hero.sumScore, i);
    hide(c.view.MainForm.OK, i);
}

void clearTickerAndChat(Client& c)
{
    auto& mf = c.view.MainForm;
    for (int i = 0; i < 2; ++i)
        if (mf.Sysmsg.exists(i))
            mf.Sysmsg(i).Clear();
    hide(mf.Speak, 0);
    hide(mf.Speak, 1);
    mf.Words.Visible = false;
    if (auto* talk = c.chat.Talk.peek())
        talk->Text1.Clear();
}

void closeSocket(Client& c)
{
    c.platform.socket.close();
    // LoginPending is cleared, so answerLeave no longer reports a login in progress.
    c.conn.LoginPending = False;
    // Events are pumped until the socket leaves Connected, so other handlers can run in the middle
    // of the caller's reset.
    while (connected(c))
        c.platform.loop.pumpEvents();
}

void deleteBesideProgram(Client& c, const QString& name)
{
    const QString path = c.platform.process.appPath() + QLatin1Char('/') + name;
    // A missing file is not an error; nothing happens.
    if (QFile::exists(path))
        QFile::remove(path);
}

void tableCounters(Client& c)
{
    auto& conn = c.conn;
    c.dispatch.PlayerCount = 0;
    conn.InGame = False;
    c.play.TimeoutCount = 0;
    c.dispatch.StartBtnMode = True;
}

void unloadDialogs(Client& c)
{
    c.frmOtherExit.Unload();
    c.frmExit.Unload();
    // The concealed-triplet chooser goes with them, and its seconds stop.
    c.frmAnDao.Unload();
    c.table.AnDaoTimer = False;
}

void resetPanels(Client& c)
{
    auto& mf = c.view.MainForm;
    const int pic = c.view.Ids.AnNiuResId[ReadyButtonIdlePic].toInt();
    if (mf.AnNiu.exists(ReadyButton))
        view::LoadResPic(c.platform.pictures, pic, view::kPictureType, mf.AnNiu(ReadyButton));
    deleteBesideProgram(c, QStringLiteral("tmp"));
    mf.lbwealth.setCaption(QStringLiteral("0"));
    mf.lbwealth.Visible = false;
    mf.Imgwealth.Visible = false;
    c.dispatch.WealthMul.fill(0);
    if (c.rewards.PropState > 0)
        rewards::ExitPropPlugin(c, 0);
    mf.Chat.setText({});
    c.play.TipShown = False;
    mf.img_tip.Visible = false;
}

void resetMatchStrip(Client& c)
{
    auto& mf = c.view.MainForm;
    for (ui::Control* i : {static_cast<ui::Control*>(&mf.ImgShowMatch), static_cast<ui::Control*>(&mf.ImgShowSort),
                          static_cast<ui::Control*>(&mf.ImgOpenMatchBtn)}) {
        i->Visible = false;
        i->Enabled = false;
    }
    mf.Pic_matchDetail.Visible = false;
    mf.Pic_sortDetail.Visible = false;
}

// After a dialog's leave: back to the hall window, or the end without it.
void handOverToHall(Client& c)
{
    // HallHwnd holds only 1 or 0 here, marking whether FindHall found the hall window.
    c.conn.HallHwnd = FindHall(c) ? 1 : 0;
    if (c.conn.HallHwnd == 0)
        c.platform.process.end();
    // With a hall found, the table window is minimised and the hall window restored.
    c.view.MainForm.setWindowState(ui::StateMinimized);
    RestoreHall(c);
}

void resetTable(Client& c)
{
    c.dispatch.TableReset = False;
    BackToHall(c);
    // The game data and desk are reset only after BackToHall has emptied the table and closed the
    // link.
    play::ResetGameData2(c);
    play::InitDesk(c);
}

ui::Picture design(Client& c, const char* name)
{
    // Design pictures are looked up by a Latin-1 name in the pictures folder.
    return view::DesignPicture(c.platform.pictures, QString::fromLatin1(name));
}

} // namespace

void ClearUserRecord(dispatch::UserInfo& u)
{
    // Every text field named here is emptied and every counter zeroed. VipGrade is not among them;
    // clearSeat zeroes it separately.
    u.NickName.clear();
    u.FaceCode.clear();
    u.PlaceName.clear();
    u.LevelTitle.clear();
    u.SexByte = 0;
    u.Points = u.MemberLevel = u.Gold = u.Num40 = u.Num52 = u.Num60 = u.RoomWord = 0;
    u.LoginCount = u.DropCount = u.WinCount = u.LossCount = 0;
}

void BackToHall(Client& c)
{
    auto& conn = c.conn;
    // InGame is cleared first, so the hall's InGame query is answered Free from here on.
    conn.InGame = False;
    c.view.AnNiuOn[ReadyButton] = True;
    play::StopTick(c);
    auto& mf = c.view.MainForm;
    for (int i = 0; i < 2; ++i)
        if (mf.Sysmsg.exists(i))
            mf.Sysmsg(i).Clear();
    play::StopOwnEmoticon(c);
    conn.Hold21 = False;
    closeSocket(c);
    for (int i = 0; i < 3; ++i)
        clearSeat(c, i);
    conn.SeatNames.fill(QString());
    for (int i = 0; i < 3; ++i)
        clearBoards(c, i);
    clearTickerAndChat(c);
    tableCounters(c);
    deleteBesideProgram(c, QStringLiteral("info.qx"));
    c.dispatch.TableReset = False;
    c.dispatch.JuNum = 0;
    // The table window is minimised here, and again by handOverToHall in the dialog paths.
    c.view.MainForm.setWindowState(ui::StateMinimized);
    unloadDialogs(c);
    resetPanels(c);
    c.dispatch.HandEnded = False;
    c.rewards.BuyPending = False;
    c.rewards.BuyCount = 0;
    resetMatchStrip(c);
    rewards::InitPrizeChipUI(c);
    mf.lbl_matchtime.setCaption({});
    mf.lbl_matchtime.Visible = false;
    rewards::InitJadeTask(c);
}

void frmExit_Load(Client& c)
{
    auto& f = c.frmExit;
    f.Width = 4800;
    f.Height = 2730;
    // A loaded window starts from its design: the plain question, not the
    // warning that the exit button chose the last time.
    f.Label1.Visible = true;
    f.Label3.Visible = false;
    // The in-hand warning shows only for a player in a hand, never for a watcher.
    f.Label2.Visible = c.conn.InGame && !c.conn.WatchMode;
    // Both buttons are enabled again, since a previous leave disabled them before the window was
    // unloaded.
    f.pbCloseMe.Enabled = f.pbCancel.Enabled = true;
    // During the seat change the window shows without its panel.
    f.Picture = c.play.ShuffleShown ? ui::Picture{} : design(c, "exit-panel");
    f.Label1.setPicture(design(c, "exit-ask"));
    f.Label2.setPicture(design(c, "exit-in-hand"));
    f.Label3.setPicture(design(c, "exit-starting"));
    f.pbCloseMe.setPicture(design(c, "exit-ok"));
    f.pbCancel.setPicture(design(c, "exit-cancel"));
}

void frmExit_pbCancel_Click(Client& c) { c.frmExit.Unload(); }

void frmExit_pbCloseMe_Click(Client& c)
{
    // The leave waits while events run: a second click must find no window
    // to press, so that one stand-up frame goes.
    auto& f = c.frmExit;
    if (!f.pbCloseMe.Enabled)
        return;
    f.pbCloseMe.Enabled = f.pbCancel.Enabled = false;
    // The window is hidden, not unloaded, so the load number taken below still names this
    // instance.
    f.Hide();
    rewards::HideExchangeWindow(c);
    c.conn.StopDownload = True;
    // The waits below let events run: one of them may leave the table
    // first (the table-ended window, a refused reconnection), and that
    // unloads this window. The leave is then done and goes no further.
    const uint64_t window = c.frmExit.loadNumber();
    if (rewards::RunningProp(c)) {
        // The running plug-in is called first and given PluginWait, a quarter second, before the
        // stand-up is sent.
        rewards::CallRunningProp(c, "UpdataMyProp", [](PropPlugin& p) { p.UpdataMyProp(false); });
        WaitSeconds(c.platform, PluginWait);
        if (!c.frmExit.stillLoaded(window))
            return;
    }
    play::SendStandUp(c);
    if (!c.frmExit.stillLoaded(window))
        return;
    if (connected(c)) {
        // With the link still up, the link watch job's flag and count are reset before resetTable
        // closes the socket.
        c.conn.SoftTimers[LinkWatchJob].Flag = False;
        c.conn.SoftTimers[LinkWatchJob].Count = 0;
    }
    resetTable(c);
    c.frmExit.Label2.Visible = false;
    c.frmExit.Unload();
    UnloadReconnectWindow(c);
    handOverToHall(c);
}

void ReturnToHall(Client& c)
{
    // ReturnToHall is the same leave without the stand-up frame and without the dialog.
    resetTable(c);
    handOverToHall(c);
}

void frmOtherExit_Load(Client& c)
{
    auto& f = c.frmOtherExit;
    f.Width = 4800;
    f.Height = 2730;
    f.Picture = design(c, "exit-panel");
    f.imgOK.setPicture(design(c, "otherexit-ok"));
    f.imgCancel.setPicture(design(c, "otherexit-cancel"));
    // 70 x 30 pixels, below the notice where the quit confirmation has its
    // buttons.
    f.imgOK.Move(720, 1770, 70 * 15, 30 * 15);
    f.imgCancel.Move(2760, 1770, 70 * 15, 30 * 15);
}

void frmOtherExit_imgOK_Click(Client& c)
{
    resetTable(c);
    c.frmOtherExit.Unload();
    handOverToHall(c);
}

void frmOtherExit_imgCancel_Click(Client& c)
{
    // No stand-up or reset happens here: ExitPending is set, the client is marked out of the hand
    // and the link watch flag is cleared.
    c.conn.ExitPending = True;
    c.conn.InGame = False;
    c.conn.SoftTimers[LinkWatchJob].Flag = False;
    c.frmOtherExit.Unload();
}

void WireLeaving(Client& c)
{
    // The handlers capture the client by reference. Until WireLeaving runs, neither dialog has
    // handlers.
    c.frmExit.onLoad = [&c] { frmExit_Load(c); };
    c.frmExit.pbCloseMe.onClick = [&c] { frmExit_pbCloseMe_Click(c); };
    c.frmExit.pbCancel.onClick = [&c] { frmExit_pbCancel_Click(c); };
    c.frmOtherExit.onLoad = [&c] { frmOtherExit_Load(c); };
    c.frmOtherExit.imgOK.onClick = [&c] { frmOtherExit_imgOK_Click(c); };
    c.frmOtherExit.imgCancel.onClick = [&c] { frmOtherExit_imgCancel_Click(c); };
}

} // namespace torvelle::connection
