/*
 * Carries out claims on discards (chow, pong and the three kongs) for the table's client. The Send
 * functions pack words into a MsgHead and hand it to connection::SendMsg. ShowOperate applies a
 * claim the table announced: through the Do functions for the own seat, or by moving an opponent's
 * tile images into meld slots. Each player's Hand is one slot array in which HandStart and sum
 * mark the concealed run, and the next meld fills slots MeldEnd-2 to MeldEnd; a meld advances
 * HandStart and MeldEnd by 3. ClosePrompt, HideClaimBar and AutoPlayOnTimeout end a claim prompt,
 * the last by passing and discarding on the player's behalf.
 */
#include "play/Claims.h"

#include "connection/Senders.h"
#include "play/HandDisplays.h"
#include "play/HandSort.h"
#include "play/TileImages.h"
#include "shared/Client.h"
#include "view/ControlPictures.h"

#include <vector>

namespace torvelle::play {
namespace {

using connection::TurnCountdown;

// A slot out of range is a fault of the frame: it throws, and the branch is
// abandoned.
TileSlot& Slot(PlayerState& p, int s) { return p.Hand.at(static_cast<std::size_t>(s)); }

void LoadOperationPic(Client& c, int k, int entry)
{
    bool ok = false;
    // The entry's text must parse as a number and button k must exist, or nothing is loaded.
    const int id = c.view.Ids.OperationResId[static_cast<std::size_t>(entry)].toInt(&ok);
    if (ok && c.view.MainForm.Operation.exists(k))
        view::LoadResPic(c.platform.pictures, id, view::kPictureType, c.view.MainForm.Operation(k));
}

void SendHead(Client& c, int type, int w0, int w1, int w2, int w3)
{
    MsgHead h;
    h.type = static_cast<int16_t>(type);
    // The seat is always the own player's SeatBit, and each word is cut to 16 bits.
    h.seat = c.table.Players[0].SeatBit;
    h.w0 = static_cast<int16_t>(w0);
    h.w1 = static_cast<int16_t>(w1);
    h.w2 = static_cast<int16_t>(w2);
    h.w3 = static_cast<int16_t>(w3);
    connection::SendMsg(c, h);
}

// Zero stays zero; otherwise the low 12 bits get the claim flag, so 0x1234 is sent as 0x234 with
// the flag.
int ClaimWord(int tile) { return tile == 0 ? 0 : ((tile & 0xFFF) | TileFlagClaim); }

// An opponent's meld: the claimed discard and the seat's last concealed
// images go into its meld slots, face up (a concealed kong face down).
void OpponentMeld(Client& c, int rel, int action, const std::array<int16_t, 3>& tiles)
{
    TableState& t = c.table;
    PlayerState& p = t.Players[static_cast<std::size_t>(rel)];
    const int view = SeatView(rel);
    // Tiles taken from the hand: one for an added kong, four for a concealed kong, three for a
    // direct kong, and two for a chow or pong.
    const int fromHand = action == action::AddedKong ? 1 : action == action::ConcealedKong ? 4
                       : action == action::DirectKong ? 3 : 2;
    const bool takesDiscard = action == action::Chow || action == action::Pong || action == action::DirectKong;
    std::vector<int> imgs;
    // Images come from the end of the concealed run, each one shortening it by one; an empty run
    // stops the taking, and a bad slot index abandons the meld.
    for (int i = 0; i < fromHand && p.sum > 0; ++i) {
        const int last = p.HandStart + p.sum - 1;
        if (!ValidSlot(last))
            return;
        imgs.push_back(Slot(p, last).Img);
        p.sum = static_cast<int16_t>(p.sum - 1);
    }
    // Chow, pong and direct kong add the claimed discard's image when there is one (index 0 or
    // more), so a pong ends up with three images.
    if (takesDiscard && t.LastDiscardImg >= 0)
        imgs.push_back(t.LastDiscardImg);
    // An added kong only turns its one image face up; it moves no slots and changes no counters.
    if (action == action::AddedKong) {
        for (int img : imgs)
            ShowTile(c, img, TileEntry(static_cast<TileCode>(tiles[0] & 0xFF), view));
        return;
    }
    SetTileSize(c, view, 48, 35);
    const double xs = c.view.XScale;
    for (std::size_t i = 0; i < imgs.size(); ++i) {
        // The first three images go to slots MeldEnd-2, MeldEnd-1 and MeldEnd; a fourth shares
        // MeldEnd's slot and is drawn 18 px higher. With MeldEnd 5 the slots are 3, 4, 5, 5.
        const int s = std::min<int>(p.MeldEnd - 2 + static_cast<int>(std::min<std::size_t>(i, 2)), HandSlots - 1);
        const TileCode code = static_cast<TileCode>(tiles[std::min<std::size_t>(i, 2)] & 0xFF);
        if (i < 3)
            Slot(p, s) = {static_cast<int16_t>(action == action::Chow ? SlotChow : action == action::Pong ? SlotPong
                                                : action == action::DirectKong ? SlotDirectKong : SlotConcealedKong),
                          code, static_cast<int16_t>(imgs[i])};
        // Seat 1's meld steps 5*XScale left and half a tile width down per slot from HandLeft and
        // HandTop; other seats start one slot further on and step up instead.
        const double left = rel == 1 ? p.HandLeft - 5 * xs * s : p.HandLeft - 5 * xs * (s + 1);
        const double top = rel == 1 ? p.HandTop + t.TileW[static_cast<std::size_t>(view)] * s / 2.0 - (i == 3 ? 18 : 0)
                                    : p.HandTop - t.TileW[static_cast<std::size_t>(view)] * (s + 1) / 2.0 - (i == 3 ? 18 : 0);
        MoveTile(c, imgs[i], left, top, t.TileW[static_cast<std::size_t>(view)], t.TileH[static_cast<std::size_t>(view)]);
        // In a concealed kong the first three tiles lie face down and the fourth shows its face.
        const bool down = action == action::ConcealedKong && i < 3;
        ShowTile(c, imgs[i], down ? FaceDownEntry(view) : TileEntry(code, view));
        ZOrderTile(c, imgs[i], rel == 1 ? 0 : 1);
    }
    // The remaining concealed tiles move behind the new meld.
    for (int k = p.HandStart + p.sum - 1; k >= p.HandStart; --k)
        if (ValidSlot(k + 3))
            Slot(p, k + 3) = Slot(p, k);
    p.HandStart = static_cast<int16_t>(p.HandStart + 3);
    p.MeldEnd = static_cast<int16_t>(p.MeldEnd + 3);
}

void ShowClaimBubble(Client& c, int rel)
{
    auto& speak = c.view.MainForm.Speak;
    if (!speak.exists(rel - 1))
        return;
    // The Tag keeps the clock's time in milliseconds at the moment the bubble was shown; seat rel
    // uses bubble rel-1.
    speak(rel - 1).Tag = QString::number(c.platform.clock.tickMs());
    speak(rel - 1).ZOrder(0);
    speak(rel - 1).Visible = true;
}

void AdvanceOwnCounters(PlayerState& me, int taken)
{
    // taken is the number of own hand tiles the meld used: 2 for a chow or pong, 3 for a direct
    // kong, 4 for a concealed kong.
    me.sum = static_cast<int16_t>(me.sum - taken);
    me.HandStart = static_cast<int16_t>(me.HandStart + 3);
    me.MeldEnd = static_cast<int16_t>(me.MeldEnd + 3);
}

void OwnClaim(Client& c, int action, const std::array<int16_t, 3>& tiles)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    switch (action) {
    case action::Chow:
        // The chow always advances the counters; the other claims advance them only when their Do
        // function returns true.
        DoMyChi(c, c.play.ChiOptions[0], c.play.ChiOptions[1], tiles);
        AdvanceOwnCounters(me, 2);
        break;
    case action::Pong:
        if (DoMyPeng(c, tiles)) AdvanceOwnCounters(me, 2);
        break;
    case action::DirectKong:
        if (DoMyZhiGang(c, -1, tiles)) AdvanceOwnCounters(me, 3);
        break;
    case action::ConcealedKong:
        if (DoMyAnGang(c, -1, tiles)) AdvanceOwnCounters(me, 4);
        break;
    case action::AddedKong:
        // An added kong finds the first concealed slot holding the claimed tile's code, lowers sum
        // by one, and leaves the meld counters as they are.
        for (int k = me.HandStart; k < me.HandStart + me.sum && ValidSlot(k); ++k)
            if ((Slot(me, k).Tile & 0xFF) == (tiles[0] & 0xFF)) {
                if (DoMyXuGang(c, k)) me.sum = static_cast<int16_t>(me.sum - 1);
                break;
            }
        break;
    default: break;
    }
}

} // namespace

void HideClaimBar(Client& c)
{
    auto& op = c.view.MainForm.Operation;
    // Buttons 1 to 5 are disabled, hidden and reloaded with picture entries 3, 6, 9, 12 and 15.
    for (int k = 1; k <= 5; ++k) {
        if (!op.exists(k))
            continue;
        op(k).Enabled = false;
        op(k).Visible = false;
        LoadOperationPic(c, k, 3 * k);
    }
}

void ClosePrompt(Client& c)
{
    TableState& t = c.table;
    auto& f = c.view.MainForm;
    t.AnDaoTimer = False;
    t.LiangSend = False;
    t.CanDiscard = False;
    // Stops the turn countdown's soft timer and resets the count to the full turn length.
    c.conn.SoftTimers[TurnCountdown].Flag = False;
    c.play.CountDown = c.play.TurnSeconds;
    f.Time_Img.Visible = false;
    f.Number.Visible = false;
    HideClaimBar(c);
    if (c.play.TipShown) {
        c.play.TipShown = False;
        f.img_tip.Visible = false;
    }
    c.play.AnDaoDialogVisible = False;
}

void BubblesToFront(Client& c)
{
    auto& f = c.view.MainForm;
    for (int i = 0; i <= 1; ++i) {
        if (f.Speak.exists(i) && f.Speak(i).Visible) f.Speak(i).ZOrder(0);
        if (f.tsSpeak.exists(i) && f.tsSpeak(i).Visible) f.tsSpeak(i).ZOrder(0);
    }
}

void ShowClock(Client& c, double left, double top)
{
    auto& f = c.view.MainForm;
    f.Time_Img.Left = left;
    f.Time_Img.Top = top;
    // The number sits 48*XScale to the right of and 5*YScale below the clock image's corner.
    f.Number.Left = f.Time_Img.Left + 48 * c.view.XScale;
    f.Number.Top = f.Time_Img.Top + 5 * c.view.YScale;
    f.Number.setCaption(QString::number(c.play.CountDown));
    f.Number.ForeColor = 65280;
    f.Number.Visible = true;
    f.Time_Img.Visible = true;
    f.Number.ZOrder(0);
    f.Time_Img.ZOrder(0);
}

void ShowOperate(Client& c, int action, uint8_t seat, const std::array<int16_t, 3>& tiles)
{
    TableState& t = c.table;
    // Only the low four bits of seat are used to find the seat relative to the own one.
    const int rel = RelativeSeat(t.Players[0].SeatBit, seat & 15);
    // Any kong bit clears DrawFront and sets NoRiverDraw before the other checks run.
    if (action & (action::DirectKong | action::ConcealedKong | action::AddedKong)) {
        t.DrawFront = False;
        c.play.NoRiverDraw = True;
    }
    // A win only adds the seat's low four bits to HuMask and moves no tiles.
    if (action & action::Win) {
        t.HuMask = static_cast<int16_t>(t.HuMask | (seat & 15));
        return;
    }
    if (rel == 0) {
        OwnClaim(c, action, tiles);
        return;
    }
    OpponentMeld(c, rel, action, tiles);
    ShowClaimBubble(c, rel);
}

void SendClaim(Client& c, int action, const std::array<int16_t, 3>& tiles)
{
    // Type 7 carries the action in w0 and the three tiles as claim words in w1 to w3.
    SendHead(c, 7, action, ClaimWord(tiles[0]), ClaimWord(tiles[1]), ClaimWord(tiles[2]));
}

void SendPass(Client& c)
{
    SendHead(c, 7, action::Pass, 0, 0, 0);
    // ClaimSent keeps AutoPlayOnTimeout from sending a second pass.
    c.play.ClaimSent = True;
}

void SendDiscard(Client& c, int tile, int notDrawn)
{
    // Type 2 carries notDrawn in w1 and the tile with the discard flag in w3.
    SendHead(c, 2, 0, notDrawn, 0, (tile & 0xFFF) | TileFlagDiscard);
}

void SendChi(Client& c, int a, int b)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    const int m = me.MeldEnd;
    // a and b are the slots of the two own tiles; m must be at least 2 so that the meld's first
    // slot, m-2, exists.
    if (!ValidSlot(a) || !ValidSlot(b) || !ValidSlot(m) || m < 2)
        return;
    Slot(me, m - 2) = Slot(me, a);
    Slot(me, m - 1) = Slot(me, b);
    // The claimed discard fills the third slot, after the own two tiles copied in front of it.
    Slot(me, m) = {SlotChow, static_cast<TileCode>(t.LastDiscard & 0xFF), t.LastDiscardImg};
    for (int s = m - 2; s <= m; ++s)
        Slot(me, s).Mark = SlotChow;
    SendClaim(c, action::Chow, {Slot(me, m - 2).Tile, Slot(me, m - 1).Tile, Slot(me, m).Tile});
    c.play.ClaimSent = True;
}

void AutoPlayOnTimeout(Client& c)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    HideClaimBar(c);
    if (!c.play.ClaimSent)
        SendPass(c);
    // The last concealed tile is thrown only when a discard is due.
    if (!DiscardDue(me.sum))
        return;
    const int last = me.HandStart + me.sum - 1;
    if (!ValidSlot(last) || me.sum <= 0)
        return;
    const TileSlot slot = Slot(me, last);
    // notDrawn is 0 when the thrown image is the one drawn last, and 1 otherwise.
    SendDiscard(c, slot.Tile, slot.Img == t.LastDrawImg ? 0 : 1);
    t.CanDiscard = False;
    t.LastDiscardImg = slot.Img;
    t.LastDiscarder = 0;
    t.LastOwnDiscard = static_cast<TileCode>(slot.Tile & 0xFF);
    // The discard is shown at the 36 by 50 size, then the own seat's tile size goes back to 48 by
    // 78.
    SetTileSize(c, 0, 36, 50);
    ShowTile(c, slot.Img, TileEntry(t.LastOwnDiscard, 0));
    CentreTile(c, slot.Img, 0, 1);
    SetTileSize(c, 0, 48, 78);
    me.sum = static_cast<int16_t>(me.sum - 1);
    me.sum2 = static_cast<int16_t>(me.sum2 - 1);
}

void TanPai(Client& c, uint8_t seat)
{
    (void)seat;
    TableState& t = c.table;
    const MsgFrame& f = c.conn.RawFrame;
    int at = frameoff::Body;
    for (int rel = 1; rel <= 2; ++rel) {
        PlayerState& p = t.Players[static_cast<std::size_t>(rel)];
        // One offset runs through seat 1's tiles and then seat 2's; a seat's run stops at a zero
        // byte, at the end of the body, or after sum tiles.
        for (int k = 0; k < p.sum && at < frameoff::BodyEnd && f[static_cast<std::size_t>(at)] != 0; ++k, ++at) {
            const int s = p.HandStart + k;
            if (!ValidSlot(s))
                break;
            Slot(p, s).Tile = f[static_cast<std::size_t>(at)];
            // Each revealed tile is also kept in RevealTiles by seat and slot before it is shown
            // face up.
            t.RevealTiles[static_cast<std::size_t>(rel)][static_cast<std::size_t>(s)] = Slot(p, s).Tile;
            SetTileSize(c, SeatView(rel), 48, 35);
            ShowTile(c, Slot(p, s).Img, TileEntry(Slot(p, s).Tile, SeatView(rel)));
        }
        // Each seat's revealed run is sorted once its tiles are placed.
        SortHand(c, rel, p.sum);
    }
}

void ShowJieSuan(Client& c)
{
    c.conn.Hold21 = False;
    c.play.CountDown = 15;
    c.play.TableReset = False;
    // Arms the ready countdown job, with CountDown starting at 15.
    connection::ArmJob(c.conn, connection::ReadyCountdown);
}

} // namespace torvelle::play
