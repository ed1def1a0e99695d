/*
 * Builds and sends the own seat's claim and discard frames, and tears down the claim bar and the
 * open prompt. Every sender goes through SendHead. A type equal to the discard type byte is
 * encoded as a discard frame. Any other type is encoded as a claim frame, which also carries the
 * shown-hand triplets while a declaration waits to go out. LiangSend is cleared only after such a
 * frame was accepted. AutoPlayOnTimeout combines the pieces: it hides the choices, passes if no
 * claim went out, then discards the last concealed slot and records it as the table's last own
 * discard.
 */
#include "play/Claims.h"

#include "connection/Senders.h"
#include "play/HandDisplays.h"
#include "play/HandSort.h"
#include "play/TileImages.h"
#include "table/Table.h"
#include "view/ControlPictures.h"
#include "wire/ClientMessages.h"
#include "wire/MessageType.h"
#include "view/TurnClock.h"

#include <algorithm>


namespace torvelle::play {
namespace {

using connection::TurnCountdown;

// Every caller checks the slot first.
TileSlot& Slot(PlayerState& p, int s) { return p.Hand[static_cast<std::size_t>(s)]; }

void LoadOperationPic(Table& c, int k, int entry)
{
    bool ok = false;
    // The picture is loaded only when the entry parses as an integer and control k exists;
    // otherwise the control keeps its picture.
    const int id = c.view.Ids.OperationResId[static_cast<std::size_t>(entry)].toInt(&ok);
    if (ok && c.view.MainForm.Operation.exists(k))
        view::LoadResPic(c.platform.pictures, id, view::kPictureType, c.view.MainForm.Operation(k));
}

// The shown hand's hidden triplets, once the declaration is to go out.
std::optional<wire::ShownHandOut> ShownHandToSend(const Table& c)
{
    const auto& table = c.table;
    // No triplets are attached when no declaration is wanted or it is still pending.
    if (!table.LiangSend || table.LiangPending)
        return std::nullopt;
    wire::ShownHandOut out{table.AnDaoChosenCount, {}};
    // The count is clamped to the chosen list, so a count of 5 with 3 chosen lists 3 tiles, while
    // out.count still carries 5.
    const int listed = std::clamp<int>(out.count, 0, static_cast<int>(table.AnDaoChosen.size()));
    for (int i = 0; i < listed; ++i)
        out.tiles.push_back(table.AnDaoChosen[static_cast<std::size_t>(i)].Tile);
    return out;
}

// False when the full send ring refused the frame; the declaration of a
// shown hand counts as sent only with a claim that went.
bool SendHead(Table& c, int type, int w0, int w1, int w2, int w3)
{
    const uint8_t seat = c.table.Players[0].SeatBit;
    // Only the low 16 bits of each word survive the cast.
    const std::array<int16_t, 4> words{static_cast<int16_t>(w0), static_cast<int16_t>(w1), static_cast<int16_t>(w2),
                                       static_cast<int16_t>(w3)};
    if (type == TypeByte(MsgType::Discard))
        return connection::SendFrame(c, wire::EncodeDiscard(seat, c.play.PromptOption, words));
    // The triplets are taken before the send, and LiangSend is cleared only once the frame went,
    // so a refused frame sends the declaration again next time.
    const auto shown = ShownHandToSend(c);
    if (!connection::SendFrame(c, wire::EncodeClaim({seat, c.play.PromptOption, words, shown})))
        return false;
    if (shown)
        c.table.LiangSend = False;
    return true;
}

// Zero stays zero, marking an empty position. Any other tile keeps its low 12 bits and gains the
// claim flag.
int ClaimWord(int tile) { return tile == 0 ? 0 : ((tile & 0xFFF) | TileFlagClaim); }

} // namespace

void HideClaimBar(Table& c)
{
    auto& op = c.view.MainForm.Operation;
    for (int k = 1; k <= 5; ++k) {
        if (!op.exists(k))
            continue;
        op(k).Enabled = false;
        op(k).Visible = false;
        // Each control gets entry 3*k: Operation(1) takes entry 3 and Operation(5) takes entry 15.
        LoadOperationPic(c, k, 3 * k);
    }
}

void HideChoices(Table& c)
{
    auto& f = c.view.MainForm;
    for (int k = 0; k <= 4; ++k)
        if (f.Gang.exists(k)) { f.Gang(k).Enabled = false; f.Gang(k).Visible = false; }
    for (int k = 0; k <= 5; ++k)
        if (f.Chi.exists(k)) { f.Chi(k).Enabled = false; f.Chi(k).Visible = false; }
}

void ClosePrompt(Table& c)
{
    TableState& t = c.table;
    auto& f = c.view.MainForm;
    t.AnDaoTimer = False;
    t.LiangSend = False;
    t.CanDiscard = False;
    c.conn.SoftTimers[TurnCountdown].Flag = False;
    // The countdown is refilled to the full turn, so the next prompt starts from TurnSeconds.
    c.play.CountDown = c.play.TurnSeconds;
    f.Time_Img.Visible = false;
    f.Number.Visible = false;
    HideClaimBar(c);
    if (c.play.TipShown) {
        c.play.TipShown = False;
        f.img_tip.Visible = false;
    }
    // The chooser is hidden only when peek returns one; none is created here.
    if (ui::Form* chooser = c.frmAnDao.peek())
        chooser->Visible = false;
}

void BubblesToFront(Table& c)
{
    auto& f = c.view.MainForm;
    for (int i = 0; i <= 1; ++i) {
        if (f.Speak.exists(i) && f.Speak(i).Visible) f.Speak(i).ZOrder(0);
        if (f.tsSpeak.exists(i) && f.tsSpeak(i).Visible) f.tsSpeak(i).ZOrder(0);
    }
}

void ShowClock(Table& c, double left, double top)
{
    auto& f = c.view.MainForm;
    f.Time_Img.Left = left;
    f.Time_Img.Top = top;
    // The seconds sit 48 by 5 scaled units from the clock's corner.
    f.Number.Left = f.Time_Img.Left + 48 * c.view.XScale;
    f.Number.Top = f.Time_Img.Top + 5 * c.view.YScale;
    f.Number.ForeColor = 65280;
    view::ShowClockSeconds(f, c.play.CountDown);
}

bool SendClaim(Table& c, int action, const std::array<int16_t, 3>& tiles)
{
    return SendHead(c, 7, action, ClaimWord(tiles[0]), ClaimWord(tiles[1]), ClaimWord(tiles[2]));
}

bool SendPass(Table& c)
{
    if (!SendHead(c, 7, action::Pass, 0, 0, 0))
        return false;
    // ClaimSent is set only when the pass was accepted, so AutoPlayOnTimeout tries again on a
    // later time-out.
    c.play.ClaimSent = True;
    return true;
}

bool SendDiscard(Table& c, int tile, int notDrawn)
{
    // The tile keeps its low 12 bits and gains the discard flag; w0 and w2 are zero.
    return SendHead(c, 2, 0, notDrawn, 0, (tile & 0xFFF) | TileFlagDiscard);
}

void SendChi(Table& c, int a, int b)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    const int m = me.MeldEnd;
    // m must be at least 2 for slots m-2..m to exist. Room for one frame is checked before the
    // hand is touched, so a full ring leaves the hand unchanged.
    if (!ValidSlot(a) || !ValidSlot(b) || !ValidSlot(m) || m < 2 || !connection::RoomToSend(c, 1))
        return;
    Slot(me, m - 2) = Slot(me, a);
    Slot(me, m - 1) = Slot(me, b);
    // The claimed discard keeps only its low 8 bits, with the image of the tile at the table
    // centre.
    Slot(me, m) = {SlotChow, static_cast<TileCode>(t.LastDiscard & 0xFF), t.LastDiscardImg};
    for (int s = m - 2; s <= m; ++s)
        Slot(me, s).Mark = SlotChow;
    SendClaim(c, action::Chow, {Slot(me, m - 2).Tile, Slot(me, m - 1).Tile, Slot(me, m).Tile});
    c.play.ClaimSent = True;
}

void AutoPlayOnTimeout(Table& c)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    HideClaimBar(c);
    HideChoices(c);
    if (!c.play.ClaimSent)
        SendPass(c);
    if (!DiscardDue(me.sum))
        return;
    // The last concealed slot: HandStart 0 with sum 14 gives slot 13.
    const int last = me.HandStart + me.sum - 1;
    if (!ValidSlot(last) || me.sum <= 0)
        return;
    const TileSlot slot = Slot(me, last);
    // notDrawn is 0 when the slot holds the image of the last drawn tile, else 1.
    SendDiscard(c, slot.Tile, slot.Img == t.LastDrawImg ? 0 : 1);
    t.CanDiscard = False;
    t.LastDiscardImg = slot.Img;
    t.LastDiscarder = 0;
    t.LastOwnDiscard = static_cast<TileCode>(slot.Tile & 0xFF);
    // The tile is shown and centred at the river size 36x50, then the hand size 48x78 is restored.
    SetTileSize(c, 0, 36, 50);
    ShowTile(c, slot.Img, TileEntry(t.LastOwnDiscard, 0));
    CentreTile(c, slot.Img, 0, 1);
    SetTileSize(c, 0, 48, 78);
    // Both sum and sum2 lose the discarded tile.
    me.sum = static_cast<int16_t>(me.sum - 1);
    me.sum2 = static_cast<int16_t>(me.sum2 - 1);
}

} // namespace torvelle::play
