/*
 * Turns mouse input on the tile pictures into hand actions and holds the prompt helpers the claim
 * bar shares. MJ_Image_MouseMove lowers other raised tiles, raises the hovered own concealed tile
 * by Raise pixels, and on a laid-down hand lets the player peek at the hidden triplets.
 * MJ_Image_MouseDown tries an ordinary discard, else a right-click pass; then a show-hand discard,
 * else revealing a concealed kong after a win. A discard first answers the prompt with a pass and
 * then sends the tile, so it needs room for two messages in the send ring.
 */
#include "input/HandInput.h"

#include "connection/Senders.h"
#include "play/Claims.h"
#include "play/HandSort.h"
#include "play/TileImages.h"
#include "client/Client.h"
#include "view/ControlPictures.h"

#include <algorithm>

namespace torvelle::view {
namespace {

using connection::TurnCountdown;
constexpr int Raise = 10;   // pixels a hovered hand tile rises
constexpr int HandPointer = 99;

TileSlot& Slot(PlayerState& p, int s) { return p.Hand[static_cast<std::size_t>(s)]; }

void SetPointer(ui::Image& im, int pointer)
{
    // MousePointer is written only when it changes, so repeated moves do not reassign it.
    if (im.MousePointer != pointer)
        im.MousePointer = pointer;
}

bool MayRise(Client& c, int p, double top)
{
    const TableState& t = c.table;
    // A tile may rise only when its top is no higher than the raised position, the player is not
    // watching, the ready button is on, the tile is in the own hand, and no own show hand is
    // pending or laid down.
    return top >= t.Players[0].HandTop - Raise && !c.conn.WatchMode && c.view.AnNiuOn[2]
        && IsInMyHand(t, p) && !t.LiangPending && !t.OwnLiang;
}

// While the pointer is on one of the hidden triplets of a laid-down hand,
// that tile shows its face and the others of the triplets their backs.
void PeekHiddenTriplets(Client& c, int p)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    if (!IsInMyHand(t, p) || t.AnDaoChosenCount < 1 || c.play.HandsShown)
        return;
    // The hidden triplets fill the first 3 * AnDaoChosenCount slots from HandStart. For example,
    // two chosen from HandStart 0 cover slots 0 to 5.
    const int hiddenEnd = me.HandStart + 3 * t.AnDaoChosenCount;
    for (int j = me.HandStart; j < me.HandStart + me.sum && j < hiddenEnd && play::ValidSlot(j); ++j) {
        const TileSlot& s = Slot(me, j);
        play::ShowTile(c, s.Img, s.Img == p ? TileEntry(s.Tile, 0) : FaceDownEntry(0));
    }
}

// The clicked tile goes to the middle of the table, the hand closes up and
// is sorted again; the discard frame goes out when a discard is due.
void DiscardSteps(Client& c, int p)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    const int slot = FindInMyHand(t, p);
    if (slot < 0)
        return;
    const TileCode tile = Slot(me, slot).Tile;
    play::SetTileSize(c, 0, 36, 50);
    play::ShowTile(c, p, TileEntry(tile, 0));
    if (DiscardDue(me.sum)) {
        // The second argument is 0 when the discard is the last drawn tile, else 1.
        play::SendDiscard(c, tile, p == t.LastDrawImg ? 0 : 1);
        t.CanDiscard = False;
    }
    t.LastDiscardImg = static_cast<int16_t>(p);
    t.LastDiscarder = 0;
    // Only the low byte of the tile code is kept as the last own discard.
    t.LastOwnDiscard = static_cast<TileCode>(tile & 0xFF);
    // The discard is centred at 36 by 50, and the size then returns to 48 by 78 for the hand.
    play::CentreTile(c, p, 0, 1);
    play::SetTileSize(c, 0, 48, 78);
    // Later slots shift left by one and their pictures move to HandLeft + j * TileW. For example,
    // discarding slot 2 of a hand at 0 with sum 5 copies slots 3 and 4 down to 2 and 3.
    for (int j = slot; j <= me.HandStart + me.sum - 2 && play::ValidSlot(j + 1); ++j) {
        Slot(me, j) = Slot(me, j + 1);
        if (ui::Image* im = play::TileImage(c, Slot(me, j).Img))
            im->Move(me.HandLeft + j * t.TileW[0], me.HandTop);
    }
    me.sum = static_cast<int16_t>(me.sum - 1);
    me.sum2 = static_cast<int16_t>(me.sum2 - 1);
    // The hand is sorted again only while seat 0 has not laid down. With an own show hand, sum2 is
    // the count sorted.
    if (t.LiangDone[0] == 0)
        play::SortHand(c, 0, t.OwnLiang ? me.sum2 : me.sum);
    play::LowerRaisedTiles(c);
}

// The turn is answered by a discard: clock off, pass first, bar hidden.
void CloseTurnForDiscard(Client& c)
{
    c.play.TimeoutCount = 0;
    c.play.ActState = 2;
    c.table.CanDiscard = False;
    StopCountdown(c);
    // The pass goes out before the discard, which is why callers reserve room for two messages.
    PassStep(c);
    play::HideClaimBar(c);
}

// Returns true whenever the click is a discard attempt, even if the ring had no room and nothing
// was sent; MouseDown then skips the right-click pass.
bool OrdinaryDiscard(Client& c, int p)
{
    TableState& t = c.table;
    const PlayerState& me = t.Players[0];
    if (!IsInMyHand(t, p) || !t.CanDiscard)
        return false;
    const int lastSlot = me.HandStart + me.sum - 1;
    const bool free = !t.OwnLiang && !t.LiangPending;
    // With an own laid-down hand, only the picture in the last slot may be discarded.
    const bool drawnOfLaidDown = t.OwnLiang && t.LiangDone[0] == 1 && play::ValidSlot(lastSlot)
        && me.Hand[static_cast<std::size_t>(lastSlot)].Img == p;
    if (!free && !drawnOfLaidDown)
        return false;
    // The pass and the discard go together, or the turn stays as it was.
    if (!connection::RoomToSend(c, 2))
        return true;
    CloseTurnForDiscard(c);
    DiscardSteps(c, p);
    return true;
}

bool RightClickPass(Client& c, int p, int button)
{
    TableState& t = c.table;
    auto& op = c.view.MainForm.Operation;
    if (button != ui::RightButton || !op.exists(5) || !op(5).Visible || IsInMyHand(t, p) || t.OwnLiang)
        return false;
    if (!connection::RoomToSend(c, 1))
        return true;
    HideOperations(c, 0, 5);
    if (!DiscardDue(t.Players[0].sum)) {
        StopCountdown(c);
        c.conn.SoftTimers[TurnCountdown].Count = 0;
    }
    PassStep(c);
    ResetClaimBar(c);
    if (t.LiangPending)
        c.play.CountDown = 0;
    return true;
}

// While an own show hand waits to be laid down, only a tile listed in HintTiles can be discarded.
// The scan runs from the last slot down, and the hints are cleared after the discard.
bool ShowHandDiscard(Client& c, int p)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    if (!t.OwnLiang || !t.CanDiscard || !t.LiangPending || t.LiangDone[0] != 0)
        return false;
    for (int j = me.HandStart + me.sum - 1; j >= me.HandStart; --j) {
        if (!play::ValidSlot(j) || Slot(me, j).Img != p)
            continue;
        const auto& hints = t.HintTiles;
        if (std::find(hints.begin(), hints.end(), Slot(me, j).Tile) == hints.end())
            continue;
        if (!connection::RoomToSend(c, 2))
            return true;
        // The tip image is hidden together with the discard, once.
        if (c.play.TipShown) {
            c.play.TipShown = False;
            c.view.MainForm.img_tip.Visible = false;
        }
        CloseTurnForDiscard(c);
        DiscardSteps(c, p);
        t.HintTiles = {};
        return true;
    }
    return false;
}

// After a win an opponent's face-down concealed-kong tile turns face up,
// once.
void RevealConcealedKong(Client& c, int p)
{
    TableState& t = c.table;
    // HuMask must be 1 to 6; any other value, 0 included, reveals nothing.
    if (t.HuMask < 1 || t.HuMask > 6)
        return;
    for (int i = 0; i < t.SelCount && i < int(t.SelImgs.size()); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (t.SelImgs[k] != p)
            continue;
        // Mark 2 maps to view 3; any other mark is used as the view directly.
        const int view = t.SelMarks[k] == 2 ? 3 : t.SelMarks[k];
        play::ShowTile(c, p, TileEntry(t.SelTiles[k], view));
        // Setting the picture to -1 means a second click on it finds no match.
        t.SelImgs[k] = -1;
        return;
    }
}

void LoadOperationPicture(Client& c, int k, int entry)
{
    bool ok = false;
    const int id = c.view.Ids.OperationResId[static_cast<std::size_t>(entry)].toInt(&ok);
    if (ok && c.view.MainForm.Operation.exists(k))
        LoadResPic(c.platform.pictures, id, kPictureType, c.view.MainForm.Operation(k));
}

} // namespace

void PassStep(Client& c)
{
    // A pass is sent only while ClaimSent is false, so a prompt already answered by a claim gets
    // no pass as well.
    if (!c.play.ClaimSent)
        play::SendPass(c);
}

void ResetClaimBar(Client& c)
{
    for (int k = 1; k <= 5; ++k) {
        LoadOperationPicture(c, k, 3 * k);
        if (c.view.MainForm.Operation.exists(k))
            c.view.MainForm.Operation(k).Enabled = false;
    }
}

void StopCountdown(Client& c)
{
    // CountDown is reloaded to TurnSeconds, so the clock starts full the next time it runs.
    c.play.CountDown = c.play.TurnSeconds;
    c.conn.SoftTimers[TurnCountdown].Flag = False;
    c.view.MainForm.Time_Img.Visible = false;
    c.view.MainForm.Number.Visible = false;
}

void HideOperations(Client& c, int first, int last)
{
    for (int k = first; k <= last; ++k)
        if (c.view.MainForm.Operation.exists(k))
            c.view.MainForm.Operation(k).Visible = false;
}

// A tile sitting at HandTop is raised after LowerRaisedTiles drops the others; an already raised
// tile is left where it is. On an own laid-down hand the pointer is then set again from whether
// the tile is raised.
void MJ_Image_MouseMove(Client& c, int p)
{
    ui::Image* im = play::TileImage(c, p);
    if (!im)
        return;
    TableState& t = c.table;
    const int handTop = t.Players[0].HandTop;
    const double top = im->Top;
    if (MayRise(c, p, top)) {
        SetPointer(*im, HandPointer);
        if (top == handTop) {
            play::LowerRaisedTiles(c);
            im->Top = handTop - Raise;
        }
    } else {
        SetPointer(*im, 0);
    }
    if (t.OwnLiang) {
        SetPointer(*im, top == handTop - Raise ? HandPointer : 0);
        PeekHiddenTriplets(c, p);
    }
}

void MJ_Image_MouseDown(Client& c, int p, int button)
{
    // ActState 3, no running hand or an unknown picture stops all handling.
    if (c.play.ActState == 3 || !c.conn.HandRunning || !play::TileImage(c, p))
        return;
    // In each pair the second handler runs only when the first returns false, and both pairs run
    // on every click.
    if (!OrdinaryDiscard(c, p))
        RightClickPass(c, p, button);
    if (!ShowHandDiscard(c, p))
        RevealConcealedKong(c, p);
}

} // namespace torvelle::view
