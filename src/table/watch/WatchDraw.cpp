// Deals and draws on the watcher's table: the next wall images stand at the
// end of the seat's hand row at the standing size, backs for every seat
// unless the watched hand is open. The right seat's row climbs the table's
// right side, as a player at the table sees it.
#include "watch/WatchDisplays.h"

#include "platform/Waits.h"
#include "play/SharedSteps.h"
#include "play/TileImages.h"
#include "table/Table.h"
#include "watch/WatchSteps.h"

namespace torvelle::watch {
namespace {

bool HandOpen(const Table& c) { return c.dispatch.Users[0].WatchHandOpen != 0; }

void SetStandingSizes(Table& c)
{
    play::SetTileSize(c, 0, 48, 78);
    play::SetTileSize(c, 1, 35, 66);
    play::SetTileSize(c, 2, 36, 50);
    play::SetTileSize(c, 3, 35, 66);
}

// The picture of a new tile of relative seat r.
int NewTilePicture(const Table& c, int r, TileCode tile)
{
    if (r == 0 && HandOpen(c))
        return TileEntry(tile, 4);
    return StandingBackEntry(r);
}

// Takes the next wall image from the front or the back.
int TakeFromWall(Table& c, bool front)
{
    TableState& t = c.table;
    const int img = front ? t.WallFront : t.WallBack;
    ImageAt(c, img);
    if (front) play::AdvanceFront(t); else play::AdvanceBack(t);
    return img;
}

// Lays wall image img into slot k of the watched (0) or the left (1) seat at
// its place in the hand row; `shift` moves the watched seat's tile right by
// that many pixels.
void Lay(Table& c, int r, int k, int img, TileCode tile, double shift = 0)
{
    TableState& t = c.table;
    PlayerState& p = t.Players[static_cast<std::size_t>(r)];
    TileSlot& s = SlotAt(p, k);
    s.Img = static_cast<int16_t>(img);
    s.Mark = SlotConcealed;
    if (r == 0)
        s.Tile = tile;
    const double w = t.TileW[static_cast<std::size_t>(r)], x = c.view.XScale;
    double left = p.HandLeft + k * w + shift, top = p.HandTop;
    if (r == 1) { left = p.HandLeft - 5 * x * k; top = p.HandTop + k * w * 0.5; }
    ui::Image& im = ImageAt(c, img);
    play::ShowTile(c, img, NewTilePicture(c, r, tile));
    im.Move(left, top, w, t.TileH[static_cast<std::size_t>(r)]);
    if (r == 1)
        im.ZOrder(0);
}

// The watched hand turns to backs for a moment once the deal is complete.
void TurnDownAtDealEnd(Table& c)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    const bool full = me.sum == 14 || (me.sum == 13 && me.IsBanker == 0);
    if (!HandOpen(c) || t.SpecialTile >= 0 || !full || !c.dispatch.Snap.TableSnapDone)
        return;
    for (int k = me.HandStart; k < me.HandStart + me.sum; ++k)
        play::ShowTile(c, SlotAt(me, k).Img, StandingBackEntry(0));
    SleepSeconds(c.platform, 0.8);
}

void OwnDraw(Table& c, int first, TileCode tile)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    const double w = t.TileW[0];
    const bool dealt = t.SpecialTile > 0;
    if (dealt)
        for (int k = me.HandStart; k <= me.HandStart + me.sum - 2; ++k)
            ImageAt(c, SlotAt(me, k).Img).Move(me.HandLeft + k * w, me.HandTop);
    if (t.DrawFront)
        Lay(c, 0, first, TakeFromWall(c, true), tile, dealt ? w / 2 : 0);
    else
        Lay(c, 0, first, TakeFromWall(c, false), tile, w / 2);
    TurnDownAtDealEnd(c);
}

// Wall image img stands in slot k of the right seat.
void StandRight(Table& c, int k, int img, bool front, bool single)
{
    TileSlot& s = SlotAt(c.table.Players[2], k);
    ImageAt(c, img);
    s.Img = static_cast<int16_t>(img);
    s.Mark = SlotConcealed;
    play::StandOpponentTile(c, 2, k, img, front, single);
}

void OtherSeatTiles(Table& c, int r, int first, int n)
{
    TableState& t = c.table;
    const bool front = n != 1 || t.DrawFront;
    for (int j = 0; j < (front ? n : 1); ++j, ++first) {
        const int img = TakeFromWall(c, front);
        if (r == 2)
            StandRight(c, first, img, front, n == 1);
        else
            Lay(c, r, first, img, 0);
    }
    if (r != 1)
        return;
    for (int i = 0; i < t.Players[0].SpecialAsideCount && i < 4; ++i)
        play::ZOrderTile(c, t.SeatImgs[0][static_cast<std::size_t>(4 + i)], 0);
}

} // namespace

void WatchShowDraw(Table& c, uint8_t seat, int n, const std::array<int16_t, 4>& words)
{
    const auto r = SeatOfBit(c, seat, n == 1 ? "draw" : "deal");
    if (!r)
        return;
    SetStandingSizes(c);
    OrEndThroughHall(c, [&] {
        TableState& t = c.table;
        PlayerState& p = t.Players[static_cast<std::size_t>(*r)];
        const int first = p.HandStart + p.sum;
        const int count = (*r == 0 && n != 1) ? 4 : (n != 1 || t.DrawFront) ? n : 1;
        SlotAt(p, first);
        SlotAt(p, first + count - 1);
        p.sum = static_cast<int16_t>(p.sum + n);
        if (*r == 0 && n != 1)
            for (int j = 0; j < 4; ++j)
                Lay(c, 0, first + j, TakeFromWall(c, true), static_cast<TileCode>(words[static_cast<std::size_t>(j)] & 0xFF));
        else if (*r == 0)
            OwnDraw(c, first, static_cast<TileCode>(words[3] & 0xFF));
        else
            OtherSeatTiles(c, *r, first, n);
        t.DrawFront = True;
    });
}

} // namespace torvelle::watch
