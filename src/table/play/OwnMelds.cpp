// The player's confirmed melds: the three meld tiles laid out at the meld
// size, the concealed tiles moved right behind them.
#include "play/HandDisplays.h"

#include "play/TileImages.h"
#include "table/Table.h"

#include <vector>

namespace torvelle::play {
namespace {

TileSlot& Slot(PlayerState& p, int s) { return p.Hand[static_cast<std::size_t>(s)]; }

double MeldLeft(const Table& c, const PlayerState& me, int s)
{
    return me.HandLeft + (s + 1) * (c.table.TileW[0] - 2 * c.view.XScale);
}

// Moves the pictures of meld slots m - 2 .. m into the meld row and draws
// them; resized to the meld size (45 x 60) or keeping their size, brought
// to the front or left in their place.
void LayMeld(Table& c, const std::array<int, 3>& pics, bool resize, bool toFront)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    SetTileSize(c, 0, 45, 60);
    for (int i = 0; i < 3; ++i) {
        const int s = me.MeldEnd - 2 + i;
        if (!ValidSlot(s))
            continue;
        const int img = Slot(me, s).Img;
        ui::Image* im = TileImage(c, img);
        if (!im)
            continue;
        const double w = resize ? t.TileW[0] : double(im->Width), h = resize ? t.TileH[0] : double(im->Height);
        MoveTile(c, img, MeldLeft(c, me, s), me.HandTop, w, h);
        ShowTile(c, img, pics[static_cast<std::size_t>(i)]);
        if (toFront)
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
    const double left = MeldLeft(c, me, me.MeldEnd - 1);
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

// The concealed tiles after a concealed kong of [slot, slot + 4): those
// before it go three slots right, those after it one slot left, each
// picture placed anew at its slot at the standing size.
void CloseConcealedKongGap(Table& c, int slot)
{
    PlayerState& me = c.table.Players[0];
    const int H = me.HandStart;
    for (int i = slot + 3; i >= H + 4; --i)
        if (ValidSlot(i) && ValidSlot(i - 4))
            Slot(me, i) = Slot(me, i - 4);
    for (int i = H + 3; i <= H + me.sum - 2 && ValidSlot(i + 1); ++i) {
        Slot(me, i) = Slot(me, i + 1);
        MoveTile(c, Slot(me, i).Img, me.HandLeft + i * c.table.TileW[0], me.HandTop, c.table.TileW[0],
                 c.table.TileH[0]);
    }
}

// The slot of a kong's first tile: the chosen candidate when it holds the
// run, else the first run of the tile in the concealed part.
int KongSlot(const PlayerState& me, int slot, TileCode code, int count)
{
    const int found = FindRun(me, code, count);
    if (found < 0 || slot < me.HandStart || slot > me.HandStart + me.sum - count)
        return found;
    for (int i = 0; i < count; ++i)
        if ((me.Hand[static_cast<std::size_t>(slot + i)].Tile & 0xFF) != code)
            return found;
    return slot;
}

} // namespace

void DoMyChi(Table& c, int a, int b, const std::array<int16_t, 3>& tiles)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    LayMeld(c, Faces(tiles), true, true);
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
    LayMeld(c, Faces({code, code, code}), true, true);
    SetTileSize(c, 0, 48, 78);
    Repack(c, a, 2);
    return true;
}

bool DoMyZhiGang(Table& c, int slot, const std::array<int16_t, 3>& tiles)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    const TileCode code = static_cast<TileCode>(tiles[2] & 0xFF);
    slot = KongSlot(me, slot, code, 3);
    if (slot < 0)
        return false;
    TakeIntoMeld(me, slot, 3, SlotDirectKong);
    LayMeld(c, Faces({code, code, code}), false, false);
    ShowFourthTile(c, t.LastDiscardImg, code);
    SetTileSize(c, 0, 48, 78);
    Repack(c, slot, 3);
    return true;
}

bool DoMyAnGang(Table& c, int slot, const std::array<int16_t, 3>& tiles)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    const TileCode code = static_cast<TileCode>(tiles[2] & 0xFF);
    slot = KongSlot(me, slot, code, 4);
    if (slot < 0)
        return false;
    TakeIntoMeld(me, slot, 3, SlotConcealedKong);
    LayMeld(c, {FaceDownEntry(0), FaceDownEntry(0), FaceDownEntry(0)}, true, false);
    t.LastDiscardImg = Slot(me, slot + 3).Img;
    ShowFourthTile(c, t.LastDiscardImg, code);
    SetTileSize(c, 0, 48, 78);
    CloseConcealedKongGap(c, slot);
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
