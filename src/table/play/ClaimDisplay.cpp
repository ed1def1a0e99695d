// The display of a claim a seat performed: an opponent's caption bubble and
// voice, the meld laid into the seat's row, the replacement-draw state after
// a kong and the marks of a win.
#include "play/Claims.h"

#include "play/HandDisplays.h"
#include "play/SharedSteps.h"
#include "play/SoundPlayer.h"
#include "play/TileImages.h"
#include "table/Table.h"
#include "view/ControlPictures.h"

#include <initializer_list>
#include <optional>

namespace torvelle::play {
namespace {

using Tiles = std::array<int16_t, 3>;

// Only the low byte of a tile word is the tile code; higher bits are dropped.
TileCode Code(int16_t word) { return static_cast<TileCode>(word & 0xFF); }
TileSlot& Slot(PlayerState& p, int s) { return p.Hand[static_cast<std::size_t>(s)]; }
std::size_t U(int i) { return static_cast<std::size_t>(i); }

// Tile sizes for views 0 to 3 used while a claim is laid; views 1 and 3 share one size.
void SetClaimSizes(Table& c)
{
    SetTileSize(c, 0, 45, 60);
    SetTileSize(c, 1, 45, 35);
    SetTileSize(c, 2, 34, 40);
    SetTileSize(c, 3, 45, 35);
}

// ---- an opponent's caption bubble and voice

struct Feedback { int caption; const char* suffix; };

// The caption index from ClaimCaption picks both the voice suffix here and the bubble picture row.
// Pong is 0, direct kong 1, concealed kong 2, added kong 3 and win 4, so the five suffixes line up
// with indices 0 to 4.
std::optional<Feedback> FeedbackOf(int action, TileCode kongTile)
{
    const auto caption = ClaimCaption(action, kongTile);
    if (!caption)
        return std::nullopt;
    static const char* const suffixes[] = {"02.wav", "03.wav", "06.wav", "03.wav", "09.wav"};
    return Feedback{*caption, suffixes[*caption]};
}

// rel 1 or 2 maps to bubble b 0 or 1. The bubble picture is SpeakResId[b*5 + caption]; for
// example, seat 2 winning takes entry 1*5+4 = 9. Tag records the tick at which the bubble was
// shown.
void OpponentFeedback(Table& c, int rel, int action, const Tiles& tiles)
{
    auto& f = c.view.MainForm;
    const int b = rel - 1;
    const auto fb = FeedbackOf(action, Code(tiles[2]));
    // A claim without a caption of its own (a chow, a 红中 kong) shows none
    // rather than the seat's previous one.
    if (fb && f.Speak.exists(b)) {
        f.Speak(b).Visible = true;
        f.Speak(b).Tag = QString::number(c.platform.clock.tickMs());
        f.Words.Visible = false;
        f.Speak(b).ZOrder(0);
        f.Words.ZOrder(0);
    }
    // SoundFile[2] plays for every opponent claim, before the voice or the stop.
    PlaySound(c, c.play.SoundFile[2], false);
    if (!fb) {
        if (c.play.FuncSoundOn)
            StopWave(c);   // the tile sound is cut off by the empty clip
        return;
    }
    if (f.Speak.exists(b))
        view::LoadResPic(c.platform.pictures, c.view.Ids.SpeakResId[U(b * 5 + fb->caption)].toInt(), view::kPictureType,
                         f.Speak(b));
    PlaySound(c, VoiceFile(c, rel, QString::fromLatin1(fb->suffix)));
}

// ---- opponents' melds

Place MeldPlace(const Table& c, const PlayerState& p, int rel, int s)
{
    // Seat 1 uses the left column; any other seat uses the right.
    return rel == 1 ? LeftMeldPlace(c, p, s) : RightMeldPlace(c, p, s);
}

// Places and draws meld slot s of an opponent with picture entry pic.
void LayOpponentSlot(Table& c, PlayerState& p, int rel, int s, int pic)
{
    const int v = SeatView(rel);
    const Place at = MeldPlace(c, p, rel, s);
    const int img = Slot(p, s).Img;
    ShowTile(c, img, pic);
    MoveTile(c, img, at.left, at.top, c.table.TileW[U(v)], c.table.TileH[U(v)]);
    ZOrderTile(c, img, rel == 1 ? 0 : 1);
}

// Callers check the end slots of each range this way before writing into the fixed Hand array.
bool SlotsValid(std::initializer_list<int> list)
{
    for (int s : list)
        if (!ValidSlot(s)) return false;
    return true;
}

// Needs at least three concealed tiles and room for a meld taking two. Slots H and H+1 go to meld
// slots m-2 and m-1, and the discard's image goes to m. The hand's window then shifts three slots
// right, so H+2 is moved to the new last slot H+sum. For example, with H=5 and sum=10, the
// concealed range 5..14 becomes 8..15, and slot 15 receives old slot 7. SetMovedTileApart then
// sets that moved tile apart.
bool OpponentChowPong(Table& c, int rel, int action, const Tiles& tiles)
{
    TableState& t = c.table;
    PlayerState& p = t.Players[U(rel)];
    const int m = p.MeldEnd, H = p.HandStart, v = SeatView(rel);
    if (!SlotsValid({m - 2, m, H, H + 2, H + p.sum}) || p.sum < 3 || !MeldFits(p, 2))
        return false;
    Slot(p, m - 2) = Slot(p, H);
    Slot(p, m - 1) = Slot(p, H + 1);
    Slot(p, m).Img = t.LastDiscardImg;
    // A pong rewrites all three meld slots with the pong mark and the claimed codes; a chow keeps
    // the copied slots' marks.
    if (action == action::Pong)
        for (int k = 0; k < 3; ++k)
            Slot(p, m - 2 + k) = {SlotPong, Code(tiles[U(k)]), Slot(p, m - 2 + k).Img};
    Slot(p, H + p.sum) = Slot(p, H + 2);
    p.sum = static_cast<int16_t>(p.sum - 2);
    p.HandStart = static_cast<int16_t>(H + 3);
    for (int k = 0; k < 3; ++k)
        LayOpponentSlot(c, p, rel, m - 2 + k, TileEntry(Code(tiles[U(k)]), v));
    p.MeldEnd = static_cast<int16_t>(m + 3);
    return SetMovedTileApart(c, rel);
}

// An opponent's concealed kong, whose top tile may be turned after a win.
void RecordConcealedKong(TableState& t, int rel, TileCode tile)
{
    // Records past the capacity of SelImgs are dropped. The image recorded is the one OpponentKong
    // has just put into LastDiscardImg.
    if (t.SelCount >= t.SelImgs.size())
        return;
    t.SelImgs[t.SelCount] = t.LastDiscardImg;
    t.SelTiles[t.SelCount] = tile;
    t.SelMarks[t.SelCount] = static_cast<uint8_t>(rel);
    ++t.SelCount;
}

// The three tiles at H..H+2 go into m, m-1 and m-2 in reverse. The fourth tile, LastDiscardImg,
// sits 18*YScale above the middle slot and shows the tile's face. For a direct kong that is the
// discard, and sum drops by 3. For a concealed kong it is the hand's last slot, the three beneath
// are face down, and sum drops by 4, which pushes that slot out of the concealed range.
bool OpponentKong(Table& c, int rel, int action, const Tiles& tiles)
{
    TableState& t = c.table;
    PlayerState& p = t.Players[U(rel)];
    const int m = p.MeldEnd, H = p.HandStart, v = SeatView(rel);
    const bool concealed = action == action::ConcealedKong;
    if (!SlotsValid({m - 2, m, H, H + 2, H + p.sum - 1}) || !MeldFits(p, concealed ? 4 : 3))
        return false;
    Slot(p, m) = Slot(p, H);
    Slot(p, m - 1) = Slot(p, H + 1);
    Slot(p, m - 2) = Slot(p, H + 2);
    if (concealed) {
        t.LastDiscardImg = Slot(p, H + p.sum - 1).Img;
        RecordConcealedKong(t, rel, Code(tiles[2]));
    }
    ZOrderTile(c, t.LastDiscardImg, 0);
    p.sum = static_cast<int16_t>(p.sum - 3);
    p.HandStart = static_cast<int16_t>(H + 3);
    for (int k = 0; k < 3; ++k)
        LayOpponentSlot(c, p, rel, m - 2 + k, concealed ? FaceDownEntry(v) : TileEntry(Code(tiles[U(k)]), v));
    const Place mid = MeldPlace(c, p, rel, m - 1);
    MoveTile(c, t.LastDiscardImg, mid.left, mid.top - 18 * c.view.YScale, t.TileW[U(v)], t.TileH[U(v)]);
    ZOrderTile(c, t.LastDiscardImg, 0);
    ShowTile(c, t.LastDiscardImg, TileEntry(Code(tiles[2]), v));
    if (concealed)
        p.sum = static_cast<int16_t>(p.sum - 1);
    p.MeldEnd = static_cast<int16_t>(m + 3);
    return true;
}

// The added tile is laid onto the middle tile of the seat's exposed pong.
void LayOnPong(Table& c, PlayerState& p, int rel, TileCode tile, int img)
{
    const double xs = c.view.XScale, ys = c.view.YScale;
    const auto& t = c.table;
    const int v = SeatView(rel);
    const int i = PongSlot(p, tile, rel == 0 ? 1 : 2);
    if (i < 0)
        return;
    ui::Image* mid = TileImage(c, Slot(p, i + 1).Img);
    ui::Image* im = TileImage(c, img);
    if (!mid || !im)
        return;
    const int s = i + 1;
    if (rel == 0)
        im->Move(mid->Left, p.HandTop - 18 * ys);
    else if (rel == 1)
        im->Move(p.HandLeft - 5 * xs * s, p.HandTop + s * (t.TileH[1] - 17 * ys) - 17 * ys);
    else
        im->Move(mid->Left, p.HandTop - s * (t.TileH[3] - 17 * ys) - 17 * ys);
    ShowTile(c, img, TileEntry(tile, v));
}

// The concealed slot of the own added kong: the chosen candidate when it
// holds the tile, else the tile's first concealed slot.
int OwnAddedSlot(Table& c, TileCode tile)
{
    PlayerState& me = c.table.Players[0];
    const int chosen = c.play.GangOptions[0];
    const int end = me.HandStart + me.sum;
    if (chosen >= me.HandStart && chosen < end && ValidSlot(chosen) && (Slot(me, chosen).Tile & 0xFF) == tile)
        return chosen;
    for (int k = me.HandStart; k < end && ValidSlot(k); ++k)
        if ((Slot(me, k).Tile & 0xFF) == tile)
            return k;
    return -1;
}

// For the own seat, slot MeldEnd-2 already holds the tile CopyIntoMeld wrote when the claim was
// sent. For an opponent, the hand's last slot is copied there, hidden while it is resized,
// recorded as the last discard and taken off sum. MeldEnd and HandStart never change, because the
// tile joins an existing pong.
bool AddedKong(Table& c, int rel, const Tiles& tiles, const wire::Declaration& decl)
{
    TableState& t = c.table;
    PlayerState& p = t.Players[U(rel)];
    const int at = p.MeldEnd - 2, v = SeatView(rel);
    const TileCode tile = Code(tiles[2]);
    if (!ValidSlot(at))
        return false;
    if (rel != 0) {
        const int last = p.HandStart + p.sum - 1;
        if (!ValidSlot(last) || p.sum < 1)
            return false;
        Slot(p, at) = Slot(p, last);
        if (ui::Image* im = TileImage(c, Slot(p, at).Img)) im->Visible = false;
        t.LastDiscardImg = Slot(p, at).Img;
        t.LastDiscard = tile;
        p.sum = static_cast<int16_t>(p.sum - 1);
    }
    if (ui::Image* im = TileImage(c, Slot(p, at).Img))
        im->Move(im->Left, im->Top, t.TileW[U(v)], t.TileH[U(v)]);
    ZOrderTile(c, Slot(p, at).Img, 0);
    // With no red dragon set aside yet, the kong's slot is also copied into slot 0.
    if (tile == RedDragon && p.RedAsideCount == 0)
        Slot(p, 0) = Slot(p, at);
    // The own count drops only when DoMyXuGang reports success.
    if (rel == 0 && DoMyXuGang(c, OwnAddedSlot(c, tile)))
        p.sum = static_cast<int16_t>(p.sum - 1);
    LayOnPong(c, p, rel, tile, Slot(p, at).Img);
    if (rel != 0) {
        if (ui::Image* im = TileImage(c, Slot(p, at).Img)) im->Visible = true;
        // A declaration of kind 2 also lays out the opponent's shown hand.
        if (decl.kind == 2)
            showLiangDao(c, rel, decl.hidden, decl.shown);
    }
    return true;
}

// ---- the player's own melds

void AdvanceOwnCounters(PlayerState& me, int taken)
{
    me.sum = static_cast<int16_t>(me.sum - taken);
    me.HandStart = static_cast<int16_t>(me.HandStart + 3);
    me.MeldEnd = static_cast<int16_t>(me.MeldEnd + 3);
}

// A hidden triplet that has become a kong leaves the chosen list.
void DropChosenTriplet(TableState& t, TileCode tile)
{
    // A swap removal: the matching entry takes the last entry's value, the last is cleared and the
    // count drops, so order is not kept. For example, chosen [A, B, C] with A dropped becomes [C,
    // B] with a count of 2.
    const int n = t.AnDaoChosenCount;
    for (int i = 0; i < n && i < int(t.AnDaoChosen.size()); ++i) {
        if ((t.AnDaoChosen[U(i)].Tile & 0xFF) != tile || t.AnDaoChosenCount < 1)
            continue;
        const std::size_t last = U(std::min<int>(t.AnDaoChosenCount, int(t.AnDaoChosen.size())) - 1);
        t.AnDaoChosen[U(i)] = t.AnDaoChosen[last];
        t.AnDaoChosen[last] = {};
        --t.AnDaoChosenCount;
    }
}

// The pictures the kong claim copied into the own meld slots take the meld
// size before they are laid.
void SizeOwnKongMeld(Table& c)
{
    PlayerState& me = c.table.Players[0];
    for (int s = me.MeldEnd - 2; s <= me.MeldEnd; ++s)
        if (ValidSlot(s))
            if (ui::Image* im = TileImage(c, Slot(me, s).Img))
                im->Move(im->Left, im->Top, c.table.TileW[0], c.table.TileH[0]);
}

// False (nothing applied) when the meld does not fit the hand.
bool OwnMeld(Table& c, int action, const Tiles& tiles)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    if (!MeldFits(me, action == action::ConcealedKong ? 4 : action == action::DirectKong ? 3 : 2))
        return false;
    switch (action) {
    case action::Chow:
        DoMyChi(c, c.play.ChiOptions[0], c.play.ChiOptions[1], tiles);
        AdvanceOwnCounters(me, 2);
        break;
    case action::Pong:
        if (DoMyPeng(c, tiles)) AdvanceOwnCounters(me, 2);
        break;
    case action::DirectKong:
        SizeOwnKongMeld(c);
        // The triplet leaves AnDaoChosen before the kong is laid, whether or not the kong
        // succeeds.
        DropChosenTriplet(t, Code(tiles[0]));
        if (DoMyZhiGang(c, c.play.GangOptions[0], tiles)) AdvanceOwnCounters(me, 3);
        break;
    case action::ConcealedKong:
        SizeOwnKongMeld(c);
        DropChosenTriplet(t, Code(tiles[0]));
        if (DoMyAnGang(c, c.play.GangOptions[0], tiles)) AdvanceOwnCounters(me, 4);
        break;
    default: break;
    }
    return true;
}

// ---- a win

void MarkWin(Table& c, int rel)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    for (int i = 0; i < 3; ++i)
        c.boards.Score.ID(i).ForeColor = 0xFF00;
    t.HuMask = static_cast<int16_t>(t.HuMask + t.Players[U(rel)].SeatBit);
    if ((me.SeatBit & t.HuMask) == 0)
        return;
    SetTileSize(c, 0, 48, 78);
    if (DiscardDue(me.sum))
        return;
    const int last = me.HandStart + me.sum - 1;
    ui::Image* lastIm = ValidSlot(last) ? TileImage(c, Slot(me, last).Img) : nullptr;
    if (!lastIm)
        return;
    MoveTile(c, t.LastDiscardImg, lastIm->Left + t.TileW[0], me.HandTop, t.TileW[0], t.TileH[0]);
    ShowTile(c, t.LastDiscardImg, TileEntry(static_cast<TileCode>(t.LastDiscard & 0xFF), 0));
}

// Every kong clears DrawFront and sets NoRiverDraw before its tiles are laid. A false result means
// the meld did not fit the hand, and ShowOperate then restores the hall.
bool ApplyMeld(Table& c, int rel, int action, const Tiles& tiles, const wire::Declaration& decl)
{
    TableState& t = c.table;
    switch (action) {
    case action::Chow:
    case action::Pong:
        if (rel == 0) return OwnMeld(c, action, tiles);
        return OpponentChowPong(c, rel, action, tiles);
    case action::DirectKong:
    case action::ConcealedKong:
        t.DrawFront = False;
        c.play.NoRiverDraw = True;
        if (rel == 0) return OwnMeld(c, action, tiles);
        return OpponentKong(c, rel, action, tiles);
    case action::AddedKong:
        t.DrawFront = False;
        c.play.NoRiverDraw = True;
        return AddedKong(c, rel, tiles, decl);
    case action::Win:
        MarkWin(c, rel);
        return true;
    default:
        return true;
    }
}

} // namespace

// A chow falls to the default and gets no caption. An added kong of the red dragon gets none
// either.
std::optional<int> ClaimCaption(int action, TileCode kongTile)
{
    switch (action) {
    case action::Pong: return 0;
    case action::DirectKong: return 1;
    case action::ConcealedKong: return 2;
    case action::AddedKong: if (kongTile == RedDragon) return std::nullopt; return 3;
    case action::Win: return 4;
    default: return std::nullopt;
    }
}

int PongSlot(const PlayerState& p, TileCode tile, int first) { return PongSlot(p, tile, first, p.MeldEnd - 5); }

// Steps three slots at a time from first, so first 2 checks 2, 5, 8 and so on. Slot i+1 must be
// valid because callers use it as the middle tile. The short form stops at MeldEnd-5.
int PongSlot(const PlayerState& p, TileCode tile, int first, int last)
{
    for (int i = first; i <= last && ValidSlot(i + 1); i += 3)
        if (p.Hand[U(i)].Tile == tile && p.Hand[U(i)].Mark == SlotPong)
            return i;
    return -1;
}

// Each slot steps 5*XScale left and TileH[1]-17*YScale down. With both scales 1 and TileH[1]=35,
// slot 3 sits 15 left of and 54 below the hand's origin.
Place LeftMeldPlace(const Table& c, const PlayerState& p, int s)
{
    return {p.HandLeft - 5 * c.view.XScale * s, p.HandTop + s * (c.table.TileH[1] - 17 * c.view.YScale)};
}

// The right column climbs by TileH[3]-17*YScale per slot and starts 10*XScale further left.
Place RightMeldPlace(const Table& c, const PlayerState& p, int s)
{
    const double xs = c.view.XScale, ys = c.view.YScale;
    return {p.HandLeft - 5 * xs * s - 10 * xs, p.HandTop - s * (c.table.TileH[3] - 17 * ys)};
}

// Moves the last concealed tile 5*XScale left of its neighbour and 0.65 tile widths down for seat
// 1, up for the other seat. For example, a TileW of 40 gives an offset of 26. Returns false only
// when the two slots lie outside the hand.
bool SetMovedTileApart(Table& c, int rel)
{
    PlayerState& p = c.table.Players[U(rel)];
    const int last = p.HandStart + p.sum - 1;
    if (!SlotsValid({last - 1, last}))
        return false;
    ui::Image* prev = TileImage(c, Slot(p, last - 1).Img);
    ui::Image* moved = TileImage(c, Slot(p, last).Img);
    if (prev && moved) {
        const double dy = 1.3 * c.table.TileW[U(SeatView(rel))] * 0.5;
        moved->Move(prev->Left - 5 * c.view.XScale, prev->Top + (rel == 1 ? dy : -dy), moved->Width, moved->Height);
    }
    return true;
}

void ShowOperate(Table& c, int action, uint8_t seat, const Tiles& tiles, const wire::Declaration& decl)
{
    TableState& t = c.table;
    SetClaimSizes(c);
    // Only the low four bits of seat are used.
    const int rel = RelativeSeat(t.Players[0].SeatBit, seat & 15);
    if (rel != 0)
        OpponentFeedback(c, rel, action, tiles);
    if (!ApplyMeld(c, rel, action, tiles, decl)) {
        FatalRestoreHall(c);
        return;
    }
    if (rel == 0)
        return;
    PlayerState& p = t.Players[U(rel)];
    // Re-stacks the opponent's remaining concealed tiles above the meld just laid.
    for (int k = p.HandStart; k < p.HandStart + p.sum && ValidSlot(k); ++k)
        ZOrderTile(c, Slot(p, k).Img, rel == 1 ? 0 : 1);
}

} // namespace torvelle::play
