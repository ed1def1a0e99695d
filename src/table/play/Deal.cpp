// Tiles dealt and drawn into the hands, after the previous discard has been
// laid into its river.
#include "play/HandDisplays.h"

#include "play/HandSort.h"
#include "play/SharedSteps.h"
#include "play/TileImages.h"
#include "table/Table.h"
#include "platform/Waits.h"

namespace torvelle::play {
namespace {

// RiverImgs records at most this many right-river images; later tiles are still laid but not
// restacked.
constexpr int RiverCapacity = 24;

int16_t Nearest(double v) { return static_cast<int16_t>(Scaled(v, 1.0)); }

// Within each row of six, tiles are brought forward from the highest index down, so the lowest
// index ends frontmost. The first row is restacked only while it is the last row. With n 9, tiles
// 8, 7 and 6 come forward, 6 last.
void RestackRightRiver(Table& c)
{
    TableState& t = c.table;
    auto front = [&](int from, int to) {
        for (int k = from; k >= to; --k)
            ZOrderTile(c, t.RiverImgs[static_cast<std::size_t>(k)], 0);
    };
    const int n = t.RiverCount;
    if (n <= 6) {
        front(n - 1, 0);
    } else if (n <= 12) {
        front(n - 1, 6);
    } else {
        front(11, 6);
        front(n - 1, 12);
    }
}

void LayIntoLeftRiver(Table& c, PlayerState& p, int img)
{
    TableState& t = c.table;
    // The tile is laid at 48x35, and the standing size 35x66 is restored at the end.
    SetTileSize(c, 1, 48, 35);
    MoveTile(c, img, p.RiverLeft, p.RiverTop, t.TileW[1], t.TileH[1]);
    ZOrderTile(c, img, 0);
    c.play.RiverX = p.RiverLeft;
    c.play.RiverY = p.RiverTop;
    // Each tile moves the next position down by TileH less 17 scaled, and 5 to the left.
    p.RiverTop = Nearest(p.RiverTop + t.TileH[1] - 17 * c.view.YScale);
    p.RiverLeft -= 5;
    const int step = Nearest(t.TileH[1] - 17 * c.view.YScale);
    // A zero step skips the wrap rather than dividing by zero. After six tiles, 30 has been taken
    // from left, so the column restarts at the start top a net TileW minus 5*XScale to the right.
    if (step != 0 && (p.RiverTop - p.RiverStartTop) / step == 6) {
        p.RiverTop = p.RiverStartTop;
        p.RiverLeft = Nearest(p.RiverLeft + 30 + t.TileW[1] - 5 * c.view.XScale);
    }
    SetTileSize(c, 1, 35, 66);
}

void LayIntoOwnRiver(Table& c, PlayerState& p, int img)
{
    TableState& t = c.table;
    SetTileSize(c, 0, 36, 50);
    MoveTile(c, img, p.RiverLeft, p.RiverTop, t.TileW[0], t.TileH[0]);
    ZOrderTile(c, img, 1);
    c.play.RiverX = p.RiverLeft;
    c.play.RiverY = p.RiverTop;
    // The own river runs right one tile width per tile. After six it wraps to the start left, one
    // row higher by TileH less 18 scaled.
    p.RiverLeft = static_cast<int16_t>(p.RiverLeft + t.TileW[0]);
    if (t.TileW[0] != 0 && (p.RiverLeft - p.RiverStartLeft) / t.TileW[0] == 6) {
        p.RiverLeft = p.RiverStartLeft;
        p.RiverTop = Nearest(p.RiverTop - t.TileH[0] + 18 * c.view.YScale);
    }
    SetTileSize(c, 0, 48, 78);
}

// The tile left at the table centre goes into its discarder's river.
void LayPreviousDiscard(Table& c, uint8_t seat, int n)
{
    TableState& t = c.table;
    // Nothing happens when the river lay is suppressed or no discard image lies at the centre
    // (negative).
    if (c.play.NoRiverDraw || t.LastDiscardImg < 0)
        return;
    // A single draw pauses 0.4 s so the discard is seen before it moves.
    if (n == 1)
        SleepSeconds(c.platform, 0.4);
    const int img = t.LastDiscardImg;
    bool laid = true;
    switch (t.LastDiscarder) {
    case 2: LayIntoRightRiver(c, img); break;
    case 1: LayIntoLeftRiver(c, t.Players[1], img); break;
    case 0:
        // The own discard is laid only when the drawing seat equals Players[2]'s seat bit.
        laid = seat == t.Players[2].SeatBit;
        if (laid)
            LayIntoOwnRiver(c, t.Players[0], img);
        break;
    default: laid = false; break;
    }
    // The blink counter starts only when a tile was actually laid.
    if (laid)
        c.play.BlinkLeft = 3;
}

// The wall pointers. The front pointer takes the lower tile of a stack whose
// upper tile the back pointer has already taken.
void PrepareFront(TableState& t)
{
    // Example: front 10 with back 11 makes front 11. An odd front is never moved.
    if (t.WallFront % 2 == 0 && t.WallFront + 1 == t.WallBack)
        t.WallFront = t.WallBack;
}
void PrepareBack(TableState& t)
{
    // Example: back 20 with front 21 makes back 21.
    if (t.WallBack + 1 == t.WallFront)
        t.WallBack = t.WallFront;
}

// MoPai sets SpecialTile to 3 once 40 tiles are in the hands.
bool DealComplete(const TableState& t) { return t.SpecialTile > 0; }

void SetSlot(PlayerState& p, int s, int16_t mark, TileCode tile, int img)
{
    auto& slot = p.Hand[static_cast<std::size_t>(s)];
    slot.Mark = mark;
    slot.Tile = tile;
    slot.Img = static_cast<int16_t>(img);
}

// Returns false when a slot would lie beyond the hand.
bool OwnGroup(Table& c, int s, const std::array<int16_t, 4>& tiles)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    for (int i = 0; i < 4; ++i, ++s) {
        // A slot beyond the hand stops the group; slots written before it stay written.
        if (!ValidSlot(s))
            return false;
        // Each tile keeps its low 8 bits and takes the image at WallFront, which then advances.
        const TileCode tile = static_cast<TileCode>(tiles[static_cast<std::size_t>(i)] & 0xFF);
        SetSlot(me, s, SlotConcealed, tile, t.WallFront);
        ShowTile(c, t.WallFront, TileEntry(tile, 4));
        MoveTile(c, t.WallFront, me.HandLeft + t.TileW[0] * s, me.HandTop, t.TileW[0], t.TileH[0]);
        AdvanceFront(t);
    }
    return true;
}

void EndOfDealTurnDown(Table& c)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    // This runs only during the deal (SpecialTile negative), when the own hand reaches 14, or 13
    // for a non-banker. Every concealed tile is shown as entry 7, then after a second the hand is
    // sorted.
    if (t.SpecialTile >= 0 || !(me.sum == 14 || (me.IsBanker == 0 && me.sum == 13)))
        return;
    for (int k = me.HandStart; k < me.HandStart + me.sum && ValidSlot(k); ++k)
        ShowTile(c, me.Hand[static_cast<std::size_t>(k)].Img, 7);
    SleepSeconds(c.platform, 1.0);
    SortHand(c, 0, me.sum);
}

bool OwnSingle(Table& c, int s, TileCode word)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    if (!ValidSlot(s))
        return false;
    if (DealComplete(t)) {
        // MoPai has already raised sum, so the loop to sum-2 repositions every earlier tile but
        // not the new slot s.
        for (int k = me.HandStart; k <= me.HandStart + me.sum - 2 && ValidSlot(k); ++k) {
            const int img = me.Hand[static_cast<std::size_t>(k)].Img;
            if (ui::Image* im = TileImage(c, img))
                im->Move(me.HandLeft + t.TileW[0] * k, me.HandTop, im->Width, im->Height);
        }
        // The earlier tiles are sorted only when the hand is not laid down and this draw comes
        // from the back.
        if (!t.OwnLiang && !t.DrawFront)
            SortHand(c, 0, me.sum - 1);
    }
    const TileCode tile = static_cast<TileCode>(word & 0xFF);
    const bool front = t.DrawFront;
    if (front) PrepareFront(t); else PrepareBack(t);
    const int img = front ? t.WallFront : t.WallBack;
    SetSlot(me, s, SlotConcealed, tile, img);
    ShowTile(c, img, TileEntry(tile, 4));
    double left = me.HandLeft + t.TileW[0] * s;
    // A tile drawn from the back, or any tile after the deal, stands half a tile apart.
    if (!front || DealComplete(t))
        left += t.TileW[0] / 2.0;
    MoveTile(c, img, left, me.HandTop, t.TileW[0], t.TileH[0]);
    if (front) AdvanceFront(t); else AdvanceBack(t);
    // AutoPlayOnTimeout compares with this image to set notDrawn.
    t.LastDrawImg = static_cast<int16_t>(img);
    EndOfDealTurnDown(c);
    return true;
}

// The left (rel 1) and right (rel 2) seats: standing backs.
bool OpponentTiles(Table& c, int rel, int s, int n)
{
    TableState& t = c.table;
    // Groups always come from the front; a single comes from the back only when DrawFront is
    // false.
    const bool front = n != 1 || t.DrawFront;
    if (front) PrepareFront(t); else PrepareBack(t);
    for (int i = 0; i < n; ++i, ++s) {
        if (!ValidSlot(s))
            return false;
        const int img = front ? t.WallFront : t.WallBack;
        StandOpponentTile(c, rel, s, img, front, n == 1);
        auto& slot = t.Players[static_cast<std::size_t>(rel)].Hand[static_cast<std::size_t>(s)];
        slot.Img = static_cast<int16_t>(img);
        slot.Mark = SlotConcealed;
        if (front) AdvanceFront(t); else AdvanceBack(t);
    }
    if (rel == 1) {
        // After the left seat's tiles, SeatImgs[0][4..] are brought forward, at most four of them,
        // so they stay above that hand.
        const int aside = std::min<int>(t.Players[0].SpecialAsideCount, 4);
        for (int k = 4; k < 4 + aside; ++k)
            ZOrderTile(c, t.SeatImgs[0][static_cast<std::size_t>(k)], 0);
    }
    return true;
}

} // namespace

void LayIntoRightRiver(Table& c, int img)
{
    TableState& t = c.table;
    PlayerState& p = t.Players[2];
    SetTileSize(c, 3, 48, 35);
    MoveTile(c, img, p.RiverLeft, p.RiverTop, t.TileW[3], t.TileH[3]);
    ZOrderTile(c, img, 1);
    if (t.RiverCount < RiverCapacity)
        t.RiverImgs[static_cast<std::size_t>(t.RiverCount++)] = static_cast<int16_t>(img);
    RestackRightRiver(c);
    c.play.RiverX = p.RiverLeft;
    c.play.RiverY = p.RiverTop;
    // The right river runs upward with a 5 leftward step per tile. After six, the net column shift
    // is 5*XScale less TileW.
    p.RiverTop = Nearest(p.RiverTop - t.TileH[3] + 17 * c.view.YScale);
    p.RiverLeft -= 5;
    const int step = Nearest(t.TileH[3] - 17 * c.view.YScale);
    if (step != 0 && (p.RiverStartTop - p.RiverTop) / step == 6) {
        p.RiverTop = p.RiverStartTop;
        p.RiverLeft = Nearest(p.RiverLeft - t.TileW[3] + 30 + 5 * c.view.XScale);
    }
    SetTileSize(c, 3, 35, 66);
}

void StandOpponentTile(Table& c, int rel, int s, int img, bool front, bool single)
{
    TableState& t = c.table;
    const PlayerState& p = t.Players[static_cast<std::size_t>(rel)];
    const double xs = c.view.XScale, ys = c.view.YScale;
    const int view = SeatView(rel);
    const double w = t.TileW[static_cast<std::size_t>(view)];
    double left, top;
    // The left seat steps 5 scaled left and half a width down per slot. The right seat starts one
    // slot further and steps upward.
    if (rel == 1) { left = p.HandLeft - 5 * xs * s; top = p.HandTop + w * s / 2; }
    else { left = p.HandLeft - 5 * xs * (s + 1); top = p.HandTop - w * (s + 1) / 2; }
    // A drawn tile stands apart from the hand.
    if (!front || (single && (DealComplete(t) || p.sum == 14)))
        top += rel == 1 ? 10 * ys : -(t.LiangDone[2] == 1 ? 35 : 10) * ys;
    MoveTile(c, img, left, top, w, t.TileH[static_cast<std::size_t>(view)]);
    ShowTile(c, img, StandingBackEntry(view));
    ZOrderTile(c, img, rel == 1 ? 0 : 1);
}

void AdvanceFront(TableState& t) { t.WallFront = static_cast<int16_t>((t.WallFront + 1) % TileCount); }
void AdvanceBack(TableState& t)
{
    // An even index steps to the next index, an odd one jumps 81: 40 gives 41, then 41 gives 122,
    // both modulo TileCount.
    t.WallBack = static_cast<int16_t>(t.WallBack % 2 == 0 ? (t.WallBack + 1) % TileCount
                                                            : (t.WallBack + 81) % TileCount);
}

void MoPai(Table& c, uint8_t seat, int n, std::array<int16_t, 4> tiles)
{
    TableState& t = c.table;
    // The previous discard is laid first, and NoRiverDraw is then cleared, so it suppresses one
    // lay only.
    LayPreviousDiscard(c, seat, n);
    c.play.NoRiverDraw = False;
    const int rel = RelativeSeat(t.Players[0].SeatBit, seat);
    SetTileSize(c, 0, 48, 78);
    SetTileSize(c, 1, 35, 66);
    SetTileSize(c, 2, 36, 50);
    SetTileSize(c, 3, 35, 66);
    PlayerState& p = t.Players[static_cast<std::size_t>(rel)];
    // s is taken from the old count, but sum is raised before placing, so OwnSingle and
    // OpponentTiles see the new total.
    const int s = p.HandStart + p.sum;
    p.sum = static_cast<int16_t>(p.sum + n);
    bool ok;
    if (rel == 0)
        ok = n == 1 ? OwnSingle(c, s, tiles[3]) : OwnGroup(c, s, tiles);
    else
        ok = OpponentTiles(c, rel, s, n);
    // A slot beyond the hand restores the hall and skips the DrawFront and SpecialTile updates.
    if (!ok) {
        FatalRestoreHall(c);
        return;
    }
    t.DrawFront = True;
    // The deal counts as complete at 40 tiles across the three hands; DealComplete is true from
    // then on.
    if (t.SpecialTile < 0 && t.Players[0].sum + t.Players[1].sum + t.Players[2].sum == 40)
        t.SpecialTile = 3;
}

} // namespace torvelle::play
