/*
 * Handles the hand start, the deal, the draw and the start countdown. onHandStart runs
 * ResetForHandStart first, which sends any held frames and sets the flags of a live hand. It then
 * marks the banker and places the wall break from the dice, and finally shows the doubling marks.
 * Deals and draws go to the watcher display in watch mode and to MoPai otherwise, and both notify
 * the tileTaken listeners. The countdown arms Timer_ani, which stopStartAnimation in
 * Departures.cpp later stops.
 */
#include "dispatch/HandMessages.h"

#include "connection/HallWindow.h"
#include "connection/Senders.h"
#include "play/Claims.h"
#include "play/HandDisplays.h"
#include "play/HandReset.h"
#include "play/StartAnimations.h"
#include "play/TableLayout.h"
#include "play/TileImages.h"
#include "props/PropShows.h"
#include "table/Table.h"
#include "view/ControlPictures.h"
#include "watch/WatchDisplays.h"

namespace torvelle::dispatch {
namespace {

using play::ClosePrompt;
using play::BubblesToFront;

void LoadPic(Table& c, int id, ui::Image& target)
{
    view::LoadResPic(c.platform.pictures, id, view::kPictureType, target);
}

int IdOf(const QString& text) { return text.toInt(); }

void SendHeldFrame(Table& c, MsgFrame& frame, int16_t hold)
{
    // A type byte of 0 means nothing is held, and a set hold flag keeps the frame back. The own
    // seat bit is written into the frame before it is sent.
    if (frame[frameoff::Type] == 0 || hold)
        return;
    frame[frameoff::Seat] = c.table.Players[0].SeatBit;
    // A frame the full ring refuses stays held for the next chance.
    if (connection::SendFrame(c, frame))
        frame[frameoff::Type] = 0;
}

void ResetForHandStart(Table& c)
{
    auto& f = c.view.MainForm;
    auto& conn = c.conn;
    SendHeldFrame(c, conn.HoldFrame1, conn.Hold81);
    SendHeldFrame(c, conn.HoldFrame2, conn.Hold182);
    conn.Hold81 = conn.Hold21 = False;
    c.dispatch.HandStarted = 1;
    c.play.SeatChangeDue = False;
    // onUserLeave reads and clears AinitDue, so the plugin is re-initialised at most once per
    // hand.
    c.play.AinitDue = True;
    f.PicAddScoreTip.Visible = f.ImgAddScoreTip.Visible = f.LblAddScoreTip.Visible = false;
    f.Timer_ShowAddScore.setEnabled(false);
    c.dispatch.TableActive = True;
    // A quit question asked between hands would not warn of the hand now
    // running, and the last result sheet would cover the table.
    if (c.frmExit.Visible)
        c.frmExit.Unload();
    c.conn.ExitPending = c.play.HandsShown = False;
    c.boards.Score.Hide();
    // A watcher's hand, desk and game data are cleared and TableReset is set. InitDesk then runs
    // again below for every player.
    if (c.conn.WatchMode) {
        play::ClearHand(c);
        play::InitDesk(c);
        play::ResetGameData2(c);
        c.dispatch.TableReset = True;
    }
    connection::ArmJob(conn, connection::BlinkJob);
    conn.InGame = True;
    for (int i = 0; i <= 2; ++i)
        if (f.OK.exists(i)) f.OK(i).Visible = false;
    c.view.AnNiuOn[2] = True;
    c.dispatch.HandLive = True;
    ++c.dispatch.JuNum;
    play::InitDesk(c);
    play::BuildWall(c);
}

void MarkBanker(Table& c, wire::HandStart& m)
{
    TableState& t = c.table;
    auto& f = c.view.MainForm;
    for (int k = 0; k < 3; ++k) {
        if (t.Players[static_cast<std::size_t>(k)].SeatBit != m.seat)
            continue;
        t.Players[static_cast<std::size_t>(k)].IsBanker = True;
        const QString& name = c.dispatch.Users[static_cast<std::size_t>(k)].NickName;
        f.lbZhuang.setCaption(name);
        f.lbZhuang.FontSize = name.size() >= 11 ? 9 : 12;
        play::ThrowDice(c, k, m.dice);
        // Worked example: banker k 0 with dice 3, 4, 2 and 5 gives (13 - 7) % 4 = 2, then 2 * 17 +
        // 7 = 41, then 82 % 84 = 82. WallFront is 82 and WallBack is (82 + 84 - 2) % 84 = 80.
        const int16_t front = static_cast<int16_t>(((((k + 13 - m.dice[0] - m.dice[1]) % 4) * 17 + m.dice[2] + m.dice[3]) * 2) % 84);
        t.WallFront = static_cast<int16_t>((front + 84) % 84);
        t.WallBack = static_cast<int16_t>((t.WallFront + 84 - 2) % 84);
        return;
    }
}

void ShowDoublingMarks(Table& c, const wire::HandStart& m)
{
    auto& f = c.view.MainForm;
    c.play.DiceDouble = m.diceDouble;
    if (m.diceDouble != 0) {
        for (auto& l : f.lbfont) l.Visible = false;
        // The base label sits 52 scaled units right of the multiplier image, plus 8 more when the
        // view is scaled down.
        f.lblDifen.Left = f.imgBeishu.Left + 52 * c.view.XScale + (c.view.XScale < 1 ? 8 : 0);
        f.lblDifen.Top = f.imgBeishu.Top;
        f.lblDifen.setCaption(QString::number(m.dice[2] + m.dice[3]));
        f.lblDifen.Visible = f.imgBeishu.Visible = true;
        for (int i = 0; i < 2; ++i) {
            // Clamping each face to 1 through 6 keeps the index into SeziResId within 0 through 5.
            const int face = std::clamp<int>(m.dice[static_cast<std::size_t>(2 + i)], 1, 6);
            if (f.imgsezi.exists(i)) {
                LoadPic(c, IdOf(c.view.Ids.SeziResId[static_cast<std::size_t>(face - 1)]), f.imgsezi(i));
                f.imgsezi(i).Visible = true;
            }
        }
        f.lblDifen.ZOrder(0);
    } else {
        f.lblDifen.Visible = f.imgBeishu.Visible = false;
        for (auto& im : f.imgsezi) im.Visible = false;
        for (auto& l : f.lbfont) { l.Visible = false; l.ZOrder(0); }
    }
    if (c.dispatch.WealthDouble != 0) {
        // PropLine takes the wealth label's text for the settlement.
        c.dispatch.PropLine = f.lbwealth.caption();
        f.Imgwealth.Visible = f.lbwealth.Visible = true;
    } else {
        f.Imgwealth.Visible = f.lbwealth.Visible = false;
    }
}

} // namespace

void onHandStart(Table& c, const wire::HandStart& start)
{
    wire::HandStart m = start;   // the dice are read as at least 1 for the wall break
    auto& f = c.view.MainForm;
    ResetForHandStart(c);
    MarkBanker(c, m);
    ShowDoublingMarks(c, m);
    f.img_zhuang.Visible = f.lbZhuang.Visible = true;
    f.lbZhuang.ZOrder(0);
    play::HideClaimBar(c);
    BubblesToFront(c);
    c.tableEvents.handStarted.notify({});
}

void onDeal(Table& c, const wire::TileDraw& m)
{
    TableState& t = c.table;
    t.LastOwnDiscard = 0;
    t.LiangSend = t.AnDaoTimer = False;
    // The prop display is reset only while the own sum is 0.
    if (t.Players[0].sum == 0)
        rewards::ResetPropShow(c);
    c.play.NoRiverDraw = False;
    play::PlaySound(c, c.play.SoundFile[3]);
    if (c.conn.WatchMode)
        watch::WatchShowDraw(c, m.seat, 4, m.tiles);
    else
        play::MoPai(c, m.seat, 4, m.tiles);
    c.tableEvents.tileTaken.notify({m.seat, 4, m.tiles});
    c.view.MainForm.lbl_matchtime.setCaption(QString());
    c.view.MainForm.lbl_matchtime.Visible = false;
}

void onDraw(Table& c, const wire::TileDraw& m)
{
    ClosePrompt(c);
    c.table.LastOwnDiscard = 0;
    c.table.LastDrawImg = -1;
    if (c.conn.WatchMode)
        watch::WatchShowDraw(c, m.seat, 1, m.tiles);
    else
        play::MoPai(c, m.seat, 1, m.tiles);
    c.tableEvents.tileTaken.notify({m.seat, 1, m.tiles});
    BubblesToFront(c);
}

void onStartCountdown(Table& c, const wire::StartCountdown& m)
{
    // Only a w0 of 2 starts the animation; any other countdown frame is ignored.
    if (!m.start)
        return;
    auto& f = c.view.MainForm;
    if (f.Picture_ani.exists(0)) {
        f.Picture_ani(0).ZOrder(0);
        f.Picture_ani(0).Visible = true;
    }
    c.view.AniOn = True;
    f.Timer_ani.setInterval(1500);
    f.Timer_ani.setEnabled(true);
    f.Timer_ani.tag = QStringLiteral("0");
}

} // namespace torvelle::dispatch
