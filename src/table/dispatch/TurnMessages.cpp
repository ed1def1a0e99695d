// The dispatcher's branches between the draws: turn prompts, discards and
// performed claims.
#include "dispatch/HandMessages.h"

#include "play/Claims.h"
#include "play/HandDisplays.h"
#include "play/TileImages.h"
#include "table/Table.h"
#include "view/ControlPictures.h"
#include "watch/WatchDisplays.h"

namespace torvelle::dispatch {
namespace {

using play::ClosePrompt;
using play::BubblesToFront;

// The operation is marked offered (state 2) even when its button does not exist; pictureEntry
// indexes OperationResId.
void OfferButton(Table& c, int k, int pictureEntry)
{
    auto& op = c.view.MainForm.Operation;
    c.play.OperState[static_cast<std::size_t>(k)] = 2;
    if (!op.exists(k))
        return;
    op(k).Enabled = true;
    view::LoadResPic(c.platform.pictures, c.view.Ids.OperationResId[static_cast<std::size_t>(pictureEntry)].toInt(),
                     view::kPictureType, op(k));
}

void ApplyClaimOptions(Table& c, const wire::TurnPrompt& m)
{
    // Only the low eight bits are tested, while the kong branch keeps the whole claim word in
    // ClaimFlags.
    const int bits = m.claims & 0xFF;
    if (bits & action::Pass)
        OfferButton(c, 5, 16);
    // Pong is not offered while a declaration is pending.
    if ((bits & action::Pong) && !c.table.LiangPending)
        OfferButton(c, 1, 4);
    // All three kong kinds share button 2; the full claims value is kept so the kind can still be
    // told apart.
    if (bits & (action::DirectKong | action::ConcealedKong | action::AddedKong)) {
        OfferButton(c, 2, 7);
        c.play.ClaimFlags = m.claims;
    }
    if (bits & action::Win)
        OfferButton(c, 4, 13);
}

void OtherSeatPrompt(Table& c, const wire::TurnPrompt& m)
{
    const int rel = RelativeSeat(c.table.Players[0].SeatBit, m.seat);
    // While the boss key is down the countdown is forced to 1 second.
    c.play.CountDown = c.play.BossKeyDown ? 1 : m.seconds;
    c.play.OwnPrompt = False;
    const double xs = c.view.XScale, ys = c.view.YScale;
    auto& clock = c.view.MainForm.Time_Img;
    double left = clock.Left, top = clock.Top;
    // For the left or right seat the clock moves to a fixed scaled spot; any other relative seat
    // leaves it where it is.
    if (rel == 1) { left = 8 * xs; top = 280 * ys; }
    else if (rel == 2) { left = 936 * xs; top = 280 * ys; }
    play::ShowClock(c, left, top);
}

void OwnPrompt(Table& c, const wire::TurnPrompt& m)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    auto& p = c.play;
    // The claim state is cleared before the new options are applied, so no button from the
    // previous prompt stays offered.
    c.play.PromptOption = m.option;
    p.ClaimSent = False;
    p.ActState = 0;
    p.OperState = {};
    ApplyClaimOptions(c, m);
    // Offer 1 adds the declare button and copies the message's hint tiles. Offer 4 makes the hint
    // the last tile of the own hand: HandStart 0 and sum 14 give slot 13, used only if ValidSlot
    // accepts it.
    if (m.liangOffer == 1) {
        OfferButton(c, 3, 10);
        for (std::size_t i = 0; i < t.HintTiles.size(); ++i)
            t.HintTiles[i] = m.hints[i];
    } else if (m.liangOffer == 4) {
        const int last = me.HandStart + me.sum - 1;
        if (play::ValidSlot(last))
            t.HintTiles[0] = me.Hand[static_cast<std::size_t>(last)].Tile;
    }
    // This is read after ApplyClaimOptions, so it reflects only this prompt's kong and win offers.
    const bool kongOrWin = p.OperState[2] != 0 || p.OperState[4] != 0;
    // While a declaration is pending, the buttons stay hidden unless a kong or a win is on offer.
    if (!(t.LiangPending && !kongOrWin))
        for (int k = 1; k <= 5; ++k)
            if (c.view.MainForm.Operation.exists(k)) {
                c.view.MainForm.Operation(k).Visible = true;
                c.view.MainForm.Operation(k).ZOrder(0);
            }
    if (DiscardDue(me.sum))
        t.CanDiscard = True;
    // After its own declaration, with no kong or win offered, the seat gets no countdown.
    // Otherwise the server's seconds are used, except that 2 or less becomes 8.
    if (t.OwnLiang && !kongOrWin && t.LiangDone[0] == 1)
        p.CountDown = 0;
    else
        p.CountDown = c.play.BossKeyDown ? 1 : (m.seconds <= 2 ? 8 : m.seconds);
    p.OwnPrompt = True;
    const auto& w = c.view.MainForm.Imgwealth;
    // The own clock is placed relative to the wealth image, not at a fixed spot.
    play::ShowClock(c, w.Left - 50 * c.view.XScale, w.Top + 150 * c.view.YScale);
}

void SetFaceUpSizes(Table& c)
{
    // One width and height per tile view 0..3, applied again after every discard.
    const double widths[4] = {48, 45, 36, 45}, heights[4] = {60, 35, 39, 35};
    for (int v = 0; v < 4; ++v)
        play::SetTileSize(c, v, widths[v], heights[v]);
}

void ShowDeclaration(Table& c, int rel, const wire::Declaration& d)
{
    TableState& t = c.table;
    auto& f = c.view.MainForm;
    t.LiangDone[static_cast<std::size_t>(rel)] = 1;
    // Seat 2 uses imgTing index 3; seats 0 and 1 use their own index.
    const int v = rel == 2 ? 3 : rel;
    if (f.imgTing.exists(v))
        f.imgTing(v).Visible = true;
    // The own declaration shows only the mark, with no tiles, bubble or voice.
    if (rel == 0)
        return;
    play::showLiangDao(c, rel, d.hidden, d.shown);
    auto& bubble = f.tsSpeak;
    // Kind 1 takes bubble picture entry rel and kind 2 takes rel + 2; seat 2 with kind 2 gives
    // entry 4.
    const int pic = d.kind == 1 ? rel : rel + 2;
    if (d.kind == 2 && f.imgTing.exists(v))
        f.imgTing(v).ToolTipText = QStringLiteral("弃胡");
    // The bubble and Speak arrays have no own-seat slot, so they are indexed by rel - 1.
    if (bubble.exists(rel - 1))
        view::LoadResPic(c.platform.pictures, c.view.Ids.TsSpeakResId[static_cast<std::size_t>(pic)].toInt(),
                         view::kPictureType, bubble(rel - 1));
    play::PlaySound(c, play::VoiceFile(c, rel, QStringLiteral("01.wav")));
    if (f.Speak.exists(rel - 1))
        f.Speak(rel - 1).Visible = false;
    if (bubble.exists(rel - 1)) {
        bubble(rel - 1).ZOrder(0);
        bubble(rel - 1).Visible = true;
        // The bubble's Tag keeps the clock tick at which it was shown.
        bubble(rel - 1).Tag = QString::number(c.platform.clock.tickMs());
    }
}

} // namespace

void onTurnPrompt(Table& c, const wire::TurnPrompt& m)
{
    c.play.PromptKongs = m.kongs;
    ClosePrompt(c);
    c.table.LastOwnDiscard = 0;
    // Only the low four bits of the seats are compared to decide whose prompt this is.
    if ((m.seat & 15) != (c.table.Players[0].SeatBit & 15))
        OtherSeatPrompt(c, m);
    else
        OwnPrompt(c, m);
    // The countdown job is armed for both branches.
    connection::ArmJob(c.conn, connection::TurnCountdown);
    BubblesToFront(c);
}

void onSeatDiscard(Table& c, const wire::SeatDiscard& m)
{
    ClosePrompt(c);
    play::PlaySound(c, c.play.SoundFile[2]);
    if (c.conn.WatchMode)
        watch::WatchShowDiscard(c, m.seat, m.tile);
    else
        play::ShowDaPai(c, m.seat, m.tile, m.notDrawn, m.decl.kind);
    // The event carries LastDiscardImg as the display step left it, so it must follow that step.
    c.tableEvents.tileDiscarded.notify({m.seat, m.tile, c.table.LastDiscardImg});
    const int rel = RelativeSeat(c.table.Players[0].SeatBit, m.seat);
    SetFaceUpSizes(c);
    // Only kinds 1 and 2 show a declaration; any other kind shows only the discard.
    if (m.decl.kind == 1 || m.decl.kind == 2)
        ShowDeclaration(c, rel, m.decl);
    BubblesToFront(c);
}

void onSeatClaim(Table& c, const wire::SeatClaim& m)
{
    ClosePrompt(c);
    c.table.LastOwnDiscard = 0;
    // After a claim there is no drawn-tile image to point at.
    c.table.LastDrawImg = -1;
    if (c.conn.WatchMode)
        watch::WatchShowClaim(c, m.action, m.seat, m.tiles);
    else
        play::ShowOperate(c, m.action, m.seat, m.tiles, m.decl);
    c.tableEvents.claimMade.notify({m.action, m.seat, m.tiles});
    const int rel = RelativeSeat(c.table.Players[0].SeatBit, m.seat & 15);
    // Kind 1 lays the tiles of another seat only; kind 2 re-lays them, with the extra flag, only
    // for a seat that has already declared.
    if (m.decl.kind == 1 && rel != 0)
        play::showLiangDao(c, rel, m.decl.hidden, m.decl.shown);
    else if (m.decl.kind == 2 && c.table.LiangDone[static_cast<std::size_t>(rel)] == 1)
        play::showLiangDao(c, rel, m.decl.hidden, m.decl.shown, true);
    BubblesToFront(c);
}

} // namespace torvelle::dispatch
