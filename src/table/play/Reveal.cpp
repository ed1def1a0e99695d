// The reveal of the hands at the end of a hand: each opponent's frame fills
// its concealed tiles; once both are complete every hand lies face up and
// the winning tile is set apart.
#include "play/Claims.h"

#include "play/HandSort.h"
#include "play/TileImages.h"
#include "table/Table.h"

namespace torvelle::play {
namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }

// Writes the revealed codes into seat r's concealed slots from HandStart on, keeping a copy in
// RevealTiles. Each tile lowers sum, so the loop stops when sum reaches zero; TanPai waits for
// both opponents' sums to reach zero.
void CopyRevealed(Table& c, int r, const std::vector<uint8_t>& tiles)
{
    TableState& t = c.table;
    PlayerState& p = t.Players[U(r)];
    for (int i = 0; p.sum > 0 && i < static_cast<int>(tiles.size()); ++i) {
        const int s = p.HandStart + i;
        if (!ValidSlot(s) || i >= HandSlots)
            return;
        t.RevealTiles[U(r)][U(i)] = tiles[U(i)];
        p.Hand[U(s)].Tile = t.RevealTiles[U(r)][U(i)];
        --p.sum;
    }
}

// Outside watch mode the player's own tiles are turned face up from their codes. In watch mode the
// hand is sorted first and each picture is only resized to the seat-0 tile size.
void ShowOwnFaces(Table& c)
{
    PlayerState& me = c.table.Players[0];
    if (c.conn.WatchMode)
        SortHand(c, 0, me.sum);
    for (int s = me.HandStart; s < me.HandStart + me.sum && ValidSlot(s); ++s) {
        const TileSlot& slot = me.Hand[U(s)];
        if (!c.conn.WatchMode)
            ShowTile(c, slot.Img, TileEntry(slot.Tile, 0));
        else if (ui::Image* im = TileImage(c, slot.Img))
            im->Move(im->Left, im->Top, c.table.TileW[0], c.table.TileH[0]);
    }
}

// A seat has won when its seat bit is set in HuMask.
bool Won(const TableState& t, int seat) { return (t.Players[U(seat)].SeatBit & t.HuMask) != 0; }

// The winning discard joins the winner's hand, once per hand.
void PlaceWinningDiscard(Table& c, int s, int k)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    const auto code = static_cast<TileCode>(t.LastDiscard & 0xFF);
    // When the player won and DiscardDue is false for his count, the discard is shown one and a
    // half tile widths right of his last tile. This branch clears the pending flag whatever s is.
    if (Won(t, 0) && !DiscardDue(me.sum)) {
        const int last = me.HandStart + me.sum - 1;
        ui::Image* im = ValidSlot(last) ? TileImage(c, me.Hand[U(last)].Img) : nullptr;
        ShowTile(c, t.LastDiscardImg, TileEntry(code, 0));
        if (im)
            if (ui::Image* d = TileImage(c, t.LastDiscardImg))
                d->Move(im->Left + 1.5 * t.TileW[0], im->Top);
        ZOrderTile(c, t.LastDiscardImg, 0);
        t.HuTilePending = False;
        return;
    }
    // Otherwise only seat s, if it won and DiscardDue is false for k, takes the tile. The pending
    // flag clears even when its last slot has no picture.
    if (!Won(t, s) || DiscardDue(k))
        return;
    t.HuTilePending = False;
    const PlayerState& p = t.Players[U(s)];
    const int last = p.HandStart + k - 1;
    ui::Image* im = ValidSlot(last) && k > 0 ? TileImage(c, p.Hand[U(last)].Img) : nullptr;
    if (!im)
        return;
    const double xs = c.view.XScale, ys = c.view.YScale;
    ShowTile(c, t.LastDiscardImg, TileEntry(code, SeatView(s)));
    // Seat 1's tile goes below its last tile and seat 2's above, each overlapping by 13 scaled
    // units and shifted 5 left. ZOrderTile gets 0 for seat 1 and 1 for seat 2.
    if (s == 1)
        MoveTile(c, t.LastDiscardImg, im->Left - 5 * xs, im->Top + t.TileH[1] - 13 * ys, t.TileW[1], t.TileH[1]);
    else
        MoveTile(c, t.LastDiscardImg, im->Left - 5 * xs, im->Top - t.TileH[2] + 13 * ys, t.TileW[2], t.TileH[2]);
    ZOrderTile(c, t.LastDiscardImg, s == 1 ? 0 : 1);
}

void LayOpponentOpen(Table& c, int s)
{
    TableState& t = c.table;
    PlayerState& p = t.Players[U(s)];
    // k counts revealed codes up to the first zero, at most 14.
    int k = 0;
    while (k < 14 && t.RevealTiles[U(s)][U(k)] != 0)
        ++k;
    const int last = p.HandStart + k - 1;
    // For a winner whose count k has a discard due, the last tile is shown face up in the seat's
    // view and only the first k - 1 are sorted, so that tile keeps its place.
    if (Won(t, s) && DiscardDue(k) && ValidSlot(last)) {
        ShowTile(c, p.Hand[U(last)].Img, TileEntry(p.Hand[U(last)].Tile, SeatView(s)));
        SortHand(c, s, k - 1);
    } else {
        SortHand(c, s, k);
    }
    for (int i = p.HandStart; i < p.HandStart + k && ValidSlot(i); ++i)
        if (ui::Image* im = TileImage(c, p.Hand[U(i)].Img))
            im->Move(im->Left, im->Top, t.TileW[U(s)], t.TileH[U(s)]);
    if (t.HuTilePending)
        PlaceWinningDiscard(c, s, k);
}

} // namespace

void TanPai(Table& c, uint8_t seat, const std::vector<uint8_t>& tiles)
{
    TableState& t = c.table;
    // The low four bits give the seat bit, and r is that seat as seen from the player, 0 being the
    // player himself.
    const int r = RelativeSeat(t.Players[0].SeatBit, seat & 15);
    SetTileSize(c, 0, 48, 60);
    SetTileSize(c, 1, 45, 35);
    SetTileSize(c, 2, 45, 35);
    // A frame for the player himself only sets the three tile sizes.
    if (r == 0)
        return;
    CopyRevealed(c, r, tiles);
    // Nothing is laid out until both opponents' frames have filled every concealed slot.
    if (t.Players[1].sum != 0 || t.Players[2].sum != 0)
        return;
    ShowOwnFaces(c);
    LayOpponentOpen(c, 1);
    LayOpponentOpen(c, 2);
}

} // namespace torvelle::play
