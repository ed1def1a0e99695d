// The dispatcher's branches of the shown hand, the face-up wall tile and
// the reveal of the hands.
#include "dispatch/HandMessages.h"

#include "play/Claims.h"
#include "play/HandDisplays.h"
#include "play/TileImages.h"
#include "table/Table.h"
#include "view/ControlPictures.h"

namespace torvelle::dispatch {
namespace {

// Only the low four bits, the seat-bit part, of both values are compared.
bool ForOwnSeat(Table& c, uint8_t seat) { return (seat & 15) == (c.table.Players[0].SeatBit & 15); }

// The own tiles that match the hint list are raised, from slot `from` on.
void RaiseHintTiles(Table& c, int from)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    // Hint codes below 1 are skipped. Every hint raises each matching tile in range by 10 pixels,
    // so two equal tiles both rise.
    for (TileCode hint : t.HintTiles) {
        if (hint < 1)
            continue;
        // The scan starts at the later of from and HandStart, and it stops at the end of the
        // concealed tiles or at the first slot that ValidSlot rejects.
        for (int j = std::max<int>(from, me.HandStart); j < me.HandStart + me.sum && play::ValidSlot(j); ++j)
            if (me.Hand[static_cast<std::size_t>(j)].Tile == hint)
                if (ui::Image* im = play::TileImage(c, me.Hand[static_cast<std::size_t>(j)].Img))
                    im->Top = me.HandTop - 10;
    }
}

void ShowHandClock(Table& c)
{
    auto& p = c.play;
    auto& op = c.view.MainForm.Operation;
    // With the boss key down the countdown starts at 0; otherwise it starts at 10.
    p.CountDown = c.play.BossKeyDown ? 0 : 10;
    play::HideClaimBar(c);
    // Operation buttons 1 to 5 are shown where they exist; button 5 is then enabled and given its
    // picture.
    for (int k = 1; k <= 5; ++k)
        if (op.exists(k)) { op(k).Visible = true; op(k).ZOrder(0); }
    if (op.exists(5)) {
        op(5).Enabled = true;
        view::LoadResPic(c.platform.pictures, c.view.Ids.OperationResId[16].toInt(), view::kPictureType, op(5));
        op(5).Visible = true;
        op(5).ZOrder(0);
    }
    p.OwnPrompt = True;
    play::ShowClock(c, 752 * c.view.XScale, 430 * c.view.YScale);
    if (DiscardDue(c.table.Players[0].sum))
        c.table.CanDiscard = True;
    connection::ArmJob(c.conn, connection::TurnCountdown);
}

// Both shown-hand handlers run this first, whatever seat the message is for.
void Begin(Table& c)
{
    play::ClosePrompt(c);
    c.table.LastOwnDiscard = 0;
}

} // namespace

void onShowHandAccepted(Table& c, const wire::LiangAccept& m)
{
    Begin(c);
    if (ForOwnSeat(c, m.seat)) {
        TableState& t = c.table;
        t.OwnLiang = t.LiangPending = True;
        t.AnDaoChosenCount = 0;
        play::showLiangDao(c, 0, 0, {});
        RaiseHintTiles(c, t.Players[0].HandStart);
        ShowHandClock(c);
    }
    play::BubblesToFront(c);
}

void onShowHandList(Table& c, const wire::LiangAccept& m)
{
    Begin(c);
    if (ForOwnSeat(c, m.seat)) {
        TableState& t = c.table;
        t.OwnLiang = t.LiangPending = True;
        // Mode 2 keeps the triplets already chosen and raises hint tiles after them; with two
        // chosen, the raising starts at HandStart + 6. Mode 3 starts over at zero chosen and shows
        // the tip image. Any other mode only starts the clock.
        if (m.mode == 2) {
            play::showLiangDao(c, 0, t.AnDaoChosenCount, {});
            t.HintTiles = m.hints;
            RaiseHintTiles(c, t.Players[0].HandStart + 3 * t.AnDaoChosenCount);
        } else if (m.mode == 3) {
            t.AnDaoChosenCount = 0;
            play::showLiangDao(c, 0, 0, {});
            RaiseHintTiles(c, t.Players[0].HandStart);
            auto& tip = c.view.MainForm.img_tip;
            tip.ZOrder(0);
            tip.Visible = true;
            c.play.TipShown = True;
        }
        ShowHandClock(c);
    }
    play::BubblesToFront(c);
}

void onFlipTile(Table& c, const wire::FlipTile& m)
{
    TableState& t = c.table;
    auto& f = c.view.MainForm;
    // When front and back are adjacent and front is even, front is moved onto back before the
    // position is used.
    if (t.WallFront + 1 == t.WallBack && t.WallFront % 2 == 0)
        t.WallFront = t.WallBack;
    const int pos = t.WallFront;
    // Wall positions map to four sides: 0 to 21, 22 to 41, 42 to 63, and 64 up. For example,
    // position 30 is side 1.
    const int side = pos <= 21 ? 0 : pos <= 41 ? 1 : pos <= 63 ? 2 : 3;
    const TileCode tile = static_cast<TileCode>(m.tile & 0xFF);
    // Each suit has nine faces, so suit index 1 with rank 3 gives face 11. A face outside 0 to 35
    // shows nothing and returns early.
    const int face = 9 * SuitIndex(tile) + Rank(tile) - 1;
    if (face < 0 || face >= 36)
        return;
    // The picture entry is 36 per side plus the face; side 1 with face 11 gives entry 47.
    play::ShowTile(c, pos, 36 * side + face);
    const auto& store = c.platform.pictures;
    view::LoadResPic(store, c.view.Ids.MJResId[static_cast<std::size_t>(144 + face)].toInt(), view::kPictureType, f.ImgAddScoreTip);
    view::LoadResPic(store, 460 + m.multiplier, view::kPictureType, f.LblAddScoreTip);
    // With atOnce, the three tip images appear immediately and the timer is stopped and cleared.
    // Otherwise the timer is set up below.
    if (m.atOnce) {
        f.Timer_ShowAddScore.tag.clear();
        f.Timer_ShowAddScore.setEnabled(false);
        for (ui::Image* im : {&f.PicAddScoreTip, &f.ImgAddScoreTip, &f.LblAddScoreTip}) {
            im->Visible = true;
            im->ZOrder(0);
        }
        return;
    }
    ui::Image* wall = play::TileImage(c, pos);
    const double wl = wall ? wall->Left : 0, wt = wall ? wall->Top : 0;
    // Each tag holds a tenth of the gap between the tip image's centre and the wall tile's corner.
    // If the wall image is missing, the gap is measured from 0.
    f.PicAddScoreTip.Tag = QString::number(static_cast<float>((f.ImgAddScoreTip.Width / 2 + f.ImgAddScoreTip.Left - wl) / 10));
    f.ImgAddScoreTip.Tag = QString::number(static_cast<float>((f.ImgAddScoreTip.Height / 2 + f.ImgAddScoreTip.Top - wt) / 10));
    f.LblAddScoreTip.Tag = QStringLiteral("0");
    f.PicAddScoreTip.Visible = false;
    // The timer is handed the wall position through its tag.
    f.Timer_ShowAddScore.tag = QString::number(pos);
    f.Timer_ShowAddScore.setEnabled(true);
}

void onShowHands(Table& c, const wire::ShowHands& m)
{
    // HandsShown is set before TanPai lays out the revealed tiles for the message's seat.
    c.play.HandsShown = True;
    play::TanPai(c, m.seat, m.tiles);
}

} // namespace torvelle::dispatch
