// The player's confirmed melds: the three meld tiles laid out at the meld
// size, the concealed tiles moved right behind them.
#include "play/HandDisplays.h"

#include "play/TileImages.h"
#include "table/Table.h"

#include <vector>

namespace torvelle::play {
namespace {

TileSlot& Slot(PlayerState& p, int s) { return p.Hand[static_cast<std::size_t>(s)]; }

// Lays meld slots m - 2 .. m at 45 x 60 with the given pictures.
void LayMeld(Table& c, const std::array<int, 3>& pics)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    SetTileSize(c, 0, 45, 60);
    for (int i = 0; i < 3; ++i) {
        const int s = me.MeldEnd - 2 + i;
        if (!ValidSlot(s))
            continue;
        const int img = Slot(me, s).Img;
        MoveTile(c, img, me.HandLeft + (s + 1) * (t.TileW[0] - 2 * c.view.XScale), me.HandTop, t.TileW[0], t.TileH[0]);
        ShowTile(c, img, pics[static_cast<std::size_t>(i)]);
        ZOrderTile(c, img, 0);
    }
}

std::array<int, 3> Faces(const std::array<int16_t, 3>& tiles)
{
    return {TileEntry(static_cast<TileCode>(tiles[0] & 0xFF), 0), TileEntry(static_cast<TileCode>(tiles[1] & 0xFF), 0),
            TileEntry(static_cast<TileCode>(tiles[2] & 0xFF), 0)};
}

void ShiftSlot(Table& c, PlayerState& me, int to, int from, int by)
{
    if (!ValidSlot(to) || !ValidSlot(from))
        return;
    Slot(me, to) = Slot(me, from);
    if (ui::Image* im = TileImage(c, Slot(me, to).Img))
        im->Move(im->Left + by * c.table.TileW[0], im->Top, im->Width, im->Height);
}

// The concealed tiles except the used slots [first, first + count) move so
// that they fill slots H + 3 onwards in their old order; each image moves by
// its change of slot.
void Repack(Table& c, int first, int count)
{
    PlayerState& me = c.table.Players[0];
    const int H = me.HandStart, n = me.sum;
    std::vector<std::pair<int, TileSlot>> keep;
    for (int k = H; k < H + n && ValidSlot(k); ++k)
        if (k < first || k >= first + count)
            keep.emplace_back(k, Slot(me, k));
    int to = H + 3;
    for (auto& [old, slot] : keep) {
        if (!ValidSlot(to))
            break;
        Slot(me, to) = slot;
        if (ui::Image* im = TileImage(c, slot.Img))
            im->Move(im->Left + (to - old) * c.table.TileW[0], im->Top, im->Width, im->Height);
        ++to;
    }
}

// Copies count concealed slots from first into the meld slots with mark.
void TakeIntoMeld(PlayerState& me, int first, int count, int16_t mark)
{
    for (int i = 0; i < count; ++i) {
        const int to = me.MeldEnd - 2 + i, from = first + i;
        if (ValidSlot(to) && ValidSlot(from)) {
            Slot(me, to) = Slot(me, from);
            Slot(me, to).Mark = mark;
        }
    }
}

void SetMeldSlot(PlayerState& me, int i, int16_t mark, TileCode tile, int img)
{
    const int s = me.MeldEnd - 2 + i;
    if (ValidSlot(s))
        Slot(me, s) = {mark, tile, static_cast<int16_t>(img)};
}

// The fourth tile of a kong, face up above the middle of its meld.
void ShowFourthTile(Table& c, int img, TileCode tile)
{
    PlayerState& me = c.table.Players[0];
    const int mid = me.MeldEnd - 1;
    const double left = me.HandLeft + (mid + 1) * (c.table.TileW[0] - 2 * c.view.XScale);
    MoveTile(c, img, left, me.HandTop - 18 * c.view.YScale, ScaledX(c, 45), ScaledY(c, 60));
    ShowTile(c, img, TileEntry(static_cast<TileCode>(tile & 0xFF), 0));
    ZOrderTile(c, img, 0);
}

// The first concealed slot from which count equal tiles of code start.
int FindRun(const PlayerState& me, TileCode code, int count)
{
    for (int k = me.HandStart; k + count - 1 < me.HandStart + me.sum && ValidSlot(k + count - 1); ++k) {
        bool all = true;
        for (int i = 0; i < count; ++i)
            all = all && (me.Hand[static_cast<std::size_t>(k + i)].Tile & 0xFF) == (code & 0xFF);
        if (all)
            return k;
    }
    return -1;
}

// A kong laid from the hand: three tiles from slot into the meld slots with
// mark and the given faces, the fourth tile face up above them (the last
// discard, or the player's own fourth tile when all four were held), and the
// used concealed slots [slot, slot + used) repacked.
void LayKong(Table& c, int slot, int used, int16_t mark, const std::array<int, 3>& faces, TileCode code)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    TakeIntoMeld(me, slot, 3, mark);
    LayMeld(c, faces);
    if (used == 4)
        t.LastDiscardImg = Slot(me, slot + 3).Img;
    ShowFourthTile(c, t.LastDiscardImg, code);
    SetTileSize(c, 0, 48, 78);
    Repack(c, slot, used);
}

} // namespace

void DoMyChi(Table& c, int a, int b, const std::array<int16_t, 3>& tiles)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    LayMeld(c, Faces(tiles));
    SetTileSize(c, 0, 48, 78);
    const int H = me.HandStart, n = me.sum;
    for (int j = b; j >= a + 2; --j)
        ShiftSlot(c, me, j, j - 1, 1);
    for (int j = a + 1; j >= H + 2; --j)
        ShiftSlot(c, me, j, j - 2, 2);
    for (int j = H + n; j >= H + 3; --j)
        ShiftSlot(c, me, j, j - 1, 1);
}

bool DoMyPeng(Table& c, const std::array<int16_t, 3>& tiles)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    const TileCode code = static_cast<TileCode>(tiles[0] & 0xFF);
    const int a = FindRun(me, code, 2);
    if (a < 0)
        return false;
    TakeIntoMeld(me, a, 2, SlotPong);
    SetMeldSlot(me, 2, SlotPong, code, t.LastDiscardImg);
    LayMeld(c, Faces({code, code, code}));
    SetTileSize(c, 0, 48, 78);
    Repack(c, a, 2);
    return true;
}

bool DoMyZhiGang(Table& c, int slot, const std::array<int16_t, 3>& tiles)
{
    PlayerState& me = c.table.Players[0];
    const TileCode code = static_cast<TileCode>(tiles[0] & 0xFF);
    if (slot < 0)
        slot = FindRun(me, code, 3);
    if (slot < 0)
        return false;
    LayKong(c, slot, 3, SlotDirectKong, Faces({code, code, code}), code);
    return true;
}

bool DoMyAnGang(Table& c, int slot, const std::array<int16_t, 3>& tiles)
{
    PlayerState& me = c.table.Players[0];
    const TileCode code = static_cast<TileCode>(tiles[0] & 0xFF);
    if (slot < 0)
        slot = FindRun(me, code, 4);
    if (slot < 0 || !ValidSlot(slot + 3))
        return false;
    LayKong(c, slot, 4, SlotConcealedKong, {FaceDownEntry(0), FaceDownEntry(0), FaceDownEntry(0)}, code);
    return true;
}

bool DoMyXuGang(Table& c, int slot)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    if (!ValidSlot(slot) || !ValidSlot(me.MeldEnd - 2))
        return false;
    t.LastDiscardImg = Slot(me, me.MeldEnd - 2).Img;
    t.LastDiscard = Slot(me, slot).Tile;
    SetTileSize(c, 0, 48, 78);
    for (int k = slot; k < me.HandStart + me.sum - 1 && ValidSlot(k + 1); ++k)
        ShiftSlot(c, me, k, k + 1, -1);
    return true;
}

} // namespace torvelle::play
