/*
 * Handles the six-button claim bar and the chow and kong choice pictures. Operation_Click checks
 * that the button is offered and that the send ring has room, sets ActState 2, clears every
 * OperState and runs the button's steps. A step either sends a claim or opens a choice that
 * Chi_Click or Gang_Click completes. Each button owns three entries in OperationResId: 3b is shown
 * when pressed or greyed, 3b+1 when offered, and 3b+2 on hover. The hover mark is kept in the
 * control's Tag. Every send path first checks RoomToSend.
 */
#include "input/ClaimBar.h"

#include "connection/Senders.h"
#include "play/AnDaoChooser.h"
#include "play/ClaimOptions.h"
#include "play/ClaimSenders.h"
#include "play/Claims.h"
#include "play/HandDisplays.h"
#include "play/HandSort.h"
#include "play/TileImages.h"
#include "client/Client.h"
#include "view/ControlPictures.h"
#include "input/HandInput.h"
#include "view/TurnClock.h"

namespace torvelle::view {
namespace {

using connection::TurnCountdown;
// The values are Operation control indices and also select each button's triple of picture
// entries.
enum Button { Chow = 0, Pong = 1, Kong = 2, ShowHand = 3, Win = 4, Pass = 5 };
// SendChosenKong treats this tile as always alone when choosing the kong kind.
constexpr TileCode RedDragon = 0x15;

// An entry that does not parse as an integer, or a missing control, loads nothing.
void LoadOperationPicture(Client& c, int k, int entry)
{
    bool ok = false;
    const int id = c.view.Ids.OperationResId[static_cast<std::size_t>(entry)].toInt(&ok);
    if (ok && c.view.MainForm.Operation.exists(k))
        LoadResPic(c.platform.pictures, id, kPictureType, c.view.MainForm.Operation(k));
}

void PlayOwnVoice(Client& c, const char* suffix)
{
    play::PlaySound(c, play::VoiceFile(c, 0, QLatin1String(suffix)));
}

// Unlike StopCountdown, this leaves CountDown and the clock images alone; it only stops and zeroes
// the turn timer.
void StopCountdownJob(Client& c)
{
    c.conn.SoftTimers[TurnCountdown].Flag = False;
    c.conn.SoftTimers[TurnCountdown].Count = 0;
}

// The declaration of a shown hand: with concealed triplets the player first
// chooses the ones to hide under a 10-second clock; else it goes out now.
void ShowHandSteps(Client& c)
{
    auto& f = c.view.MainForm;
    TableState& t = c.table;
    c.play.OwnPrompt = False;
    f.Number.Visible = false;
    f.Time_Img.Visible = false;
    StopCountdownJob(c);
    t.CanDiscard = False;
    HideOperations(c, 0, 5);
    PlayOwnVoice(c, "01.wav");
    t.Players[0].ShowStart = t.Players[0].HandStart;
    t.LiangSend = True;
    // findAnDaoKe decides the path. With no concealed triplet the declaration goes out at once
    // with the empty choice {0, 0, 0}.
    if (!play::findAnDaoKe(c)) {
        play::SendClaim(c, 0, {0, 0, 0});
        return;
    }
    // The chooser runs on its own 10-second clock, stamped in seconds since midnight for later
    // comparison.
    c.play.CountDown = 10;
    t.AnDaoTimer = True;
    c.play.AnDaoStamp = c.platform.clock.secondsSinceMidnight();
    f.Number.ForeColor = 0xFF00;
    view::ShowClockSeconds(f, c.play.CountDown);
    play::OpenAnDaoChooser(c);
}

void PassButton(Client& c)
{
    HideOperations(c, 0, 5);
    // The turn clock stops only when DiscardDue is false for the hand size; otherwise it keeps
    // running for the discard.
    if (!DiscardDue(c.table.Players[0].sum)) {
        StopCountdown(c);
        c.conn.SoftTimers[TurnCountdown].Count = 0;
    }
    PassStep(c);
    // With a show hand pending, CountDown drops to 0.
    if (c.table.LiangPending)
        c.play.CountDown = 0;
}

// The button's own work; returns the prompt state after it.
int16_t ButtonSteps(Client& c, int b)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    // Chow and Kong only open their choice pictures and ShowHand may open the chooser. Any nonzero
    // return keeps Operation_Click's ActState > 0 guard shut.
    switch (b) {
    case Chow:
        t.CanDiscard = False;
        // Chow leaves its own button, Operation(0), visible while the choice is open.
        HideOperations(c, 1, 5);
        PlayOwnVoice(c, "01.wav");
        play::FindChiOptions(c, t.LastDiscard);
        return 1;
    case Pong:
        t.CanDiscard = False;
        HideOperations(c, 0, 5);
        PlayOwnVoice(c, "02.wav");
        play::SendPeng(c, t.LastDiscard);
        return 1;
    case Kong:
        t.CanDiscard = False;
        // Kong hides every button except its own, Operation(2).
        HideOperations(c, 0, 1);
        HideOperations(c, 3, 5);
        // The kong candidates are judged from the sorted hand, so the hand is sorted before
        // FindGangOptions.
        if (c.play.ClaimFlags & action::ConcealedKong)
            play::SortHand(c, 0, me.sum);
        PlayOwnVoice(c, "03.wav");
        play::FindGangOptions(c);
        return 1;
    case ShowHand:
        ShowHandSteps(c);
        return 1;
    case Win:
        t.CanDiscard = False;
        play::SendHu(c);
        PlayOwnVoice(c, "09.wav");
        HideOperations(c, 0, 5);
        return 2;
    default:
        PassButton(c);
        return 1;
    }
}

TileCode TileAt(const PlayerState& me, int s)
{
    // Out-of-range slots read as tile 0, so neighbour checks at the ends of the hand compare
    // against 0.
    return play::ValidSlot(s) ? me.Hand[static_cast<std::size_t>(s)].Tile : TileCode(0);
}

// Which kong the candidate at slot s makes, judged from the sorted hand.
void SendChosenKong(Client& c, int s)
{
    const PlayerState& me = c.table.Players[0];
    const int flags = c.play.ClaimFlags;
    const int e = me.HandStart + me.sum;
    if (!play::ValidSlot(s))
        return;
    const TileCode ts = TileAt(me, s);
    // A tile is alone when it differs from the next slot, or from the previous slot when s is the
    // last one. Example: four equal tiles from s with e = s+4 are not alone, and the tile at s+3
    // matches. So with ConcealedKong set they go out as a concealed kong, and AddedKong applies
    // only to a lone tile.
    const bool alone = ts == RedDragon || (s + 1 < e ? ts != TileAt(me, s + 1) : ts != TileAt(me, s - 1));
    c.play.GangOptions[0] = static_cast<int16_t>(s);
    if ((flags & action::AddedKong) && alone)
        play::SendXuGang(c, s);
    else if (s + 3 < e && (flags & action::ConcealedKong) && ts == TileAt(me, s + 3))
        play::SendAnGang(c, s);
    else if (s + 2 < e && (flags & action::DirectKong) && ts == TileAt(me, s + 2))
        play::SendZhiGang(c, s);
}

// Choice pictures are ignored when ActState is 3 or no hand runs. ActState 1 or 2 does not block
// them, because the button press set it before the choice opened.
bool ChoiceBlocked(const Client& c) { return c.play.ActState == 3 || !c.conn.HandRunning; }

// The button is offered and can be pressed.
bool Offered(Client& c, int k)
{
    const auto& b = c.view.MainForm.Operation(k);
    // OperState 2 or more marks a button as offered, but it must also be enabled and visible.
    return c.play.OperState[static_cast<std::size_t>(k)] >= 2 && b.Enabled && b.Visible;
}

// The button shows the picture of that entry.
bool ShowsEntry(Client& c, int k, int entry)
{
    bool ok = false;
    const int id = c.view.Ids.OperationResId[static_cast<std::size_t>(entry)].toInt(&ok);
    // The control's resourceId is compared; an entry that fails to parse counts as not shown.
    return ok && c.view.MainForm.Operation(k).picture().resourceId == id;
}

} // namespace

void Operation_Click(Client& c, int b)
{
    auto& p = c.play;
    // The click is ignored for buttons outside 0..5, buttons not offered, no running hand, or any
    // nonzero ActState.
    if (b < 0 || b > 5 || p.OperState[static_cast<std::size_t>(b)] < 2 || !c.conn.HandRunning || p.ActState > 0)
        return;
    // A button sends at most one claim: while the ring cannot take it the
    // bar stays as it is.
    if (!connection::RoomToSend(c, 1))
        return;
    // ActState 2 and the cleared OperState block re-entry and further presses while the steps run.
    p.ActState = 2;
    p.OperState = {};
    LoadOperationPicture(c, b, 3 * b);
    c.view.MainForm.Operation(b).Enabled = false;
    // The turn clock stops here for Chow, Pong, Kong and Win. ShowHand stops its timer in
    // ShowHandSteps, and Pass decides in PassButton.
    if (b < Pass && b != ShowHand)
        StopCountdown(c);
    // Seat 0's tiles go back to 48 by 78, the size DiscardSteps also restores.
    play::SetTileSize(c, 0, 48, 78);
    c.play.TimeoutCount = 0;
    p.ActState = ButtonSteps(c, b);
    // ResetClaimBar greys and disables buttons 1 to 5 only; Operation(0) is left as the steps set
    // it.
    ResetClaimBar(c);
}

// The hover face shows while the pointer is over an offered button; the
// other buttons lose theirs. A button whose picture changed meanwhile (offered
// anew, greyed) gets the face again.
void Operation_MouseMove(Client& c, int b)
{
    auto& op = c.view.MainForm.Operation;
    ResetClaimHover(c, b);
    // When the hover face already shows (entry 3b+2), it is not loaded again.
    if (b < 0 || b > 5 || !op.exists(b) || !Offered(c, b) || ShowsEntry(c, b, 3 * b + 2))
        return;
    LoadOperationPicture(c, b, 3 * b + 2);
    op(b).Tag = QStringLiteral("1");
}

void ResetClaimHover(Client& c, int except)
{
    auto& op = c.view.MainForm.Operation;
    for (int k = 0; k <= 5; ++k) {
        // Only buttons tagged "1", other than `except`, are unmarked. Of those, only a button
        // still showing its hover face gets a new picture: 3k+1 if still offered, else 3k.
        if (k == except || !op.exists(k) || op(k).Tag != QLatin1String("1"))
            continue;
        op(k).Tag = QStringLiteral("0");
        if (ShowsEntry(c, k, 3 * k + 2))
            LoadOperationPicture(c, k, Offered(c, k) ? 3 * k + 1 : 3 * k);
    }
}

void Gang_Click(Client& c, int g)
{
    // g selects one of five stored kong options.
    if (ChoiceBlocked(c) || g < 0 || g > 4 || !connection::RoomToSend(c, 1))
        return;
    StopCountdownJob(c);
    auto& f = c.view.MainForm;
    for (auto& im : f.Gang) { im.Enabled = false; im.Visible = false; }
    HideOperations(c, 0, 5);
    // The kong is sent for the hand slot stored in GangOptions[g], after the choice pictures are
    // hidden and disabled.
    SendChosenKong(c, c.play.GangOptions[static_cast<std::size_t>(g)]);
}

void Chi_Click(Client& c, int k)
{
    if (ChoiceBlocked(c) || k < 0 || k > 5 || !connection::RoomToSend(c, 1))
        return;
    StopCountdownJob(c);
    auto& opts = c.play.ChiOptions;
    // Options come in pairs with two pictures per pair. For example, k = 3 gives 3/2*2 = 2, so
    // options 2 and 3 are used. The pair is copied into slots 0 and 1 before sending.
    const int16_t a = opts[static_cast<std::size_t>(k / 2 * 2)], b = opts[static_cast<std::size_t>(k / 2 * 2 + 1)];
    opts[0] = a;
    opts[1] = b;
    play::SendChi(c, a, b);
    auto& f = c.view.MainForm;
    for (auto& im : f.Chi) { im.Enabled = false; im.Visible = false; }
    // Only the chow button, Operation(0), is hidden here.
    HideOperations(c, 0, 0);
}

void Pic1_MouseUp(Client& c, int button)
{
    auto& op = c.view.MainForm.Operation;
    // A right-button release on the table passes, but only while the pass button Operation(5)
    // shows and no prompt step is running. ActState is 2 during the steps and 1 after them.
    if (!c.conn.HandRunning || button != ui::RightButton || !op.exists(5) || !op(5).Visible || c.play.ActState > 0
        || !connection::RoomToSend(c, 1))
        return;
    c.play.ActState = 2;
    HideOperations(c, 0, 5);
    if (!DiscardDue(c.table.Players[0].sum)) {
        StopCountdown(c);
        c.conn.SoftTimers[TurnCountdown].Count = 0;
    }
    PassStep(c);
    ResetClaimBar(c);
    c.play.ActState = 1;
}

} // namespace torvelle::view
