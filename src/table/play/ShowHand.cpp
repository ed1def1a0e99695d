// The shown hand (亮倒): laying a hand face up with its hidden triplets, and
// the search for the concealed triplets the player may hide.
#include "play/HandDisplays.h"

#include "play/HandSort.h"
#include "play/TileImages.h"
#include "table/Table.h"

#include <algorithm>

namespace torvelle::play {
namespace {

TileSlot& Slot(PlayerState& p, int s) { return p.Hand[static_cast<std::size_t>(s)]; }

// Writes the triplet's tile into three slots from at and shows them face down, stopping early at
// the end of the valid slots.
void HideTriplet(Table& c, PlayerState& me, int at, TileCode tile)
{
    for (int k = at; k < at + 3 && ValidSlot(k); ++k) {
        Slot(me, k).Tile = tile;
        ShowTile(c, Slot(me, k).Img, FaceDownEntry(0));
    }
}

void OwnShownHand(Table& c, int hidden, const wire::ShownTiles& shown, bool redraw)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    // At most four triplets can be hidden, the most that findAnDaoKe collects.
    hidden = std::clamp(hidden, 0, 4);
    me.ShowStart = me.HandStart;
    if (!redraw) {
        for (int m = 0; m < hidden; ++m) {
            // Each chosen triplet is swapped to the front of the shown part and hidden there, so
            // the hidden triplets come first, three slots each.
            const int first = t.AnDaoChosen[static_cast<std::size_t>(m)].FirstSlot;
            for (int k = 0; k < 3; ++k)
                if (ValidSlot(first + k) && ValidSlot(me.ShowStart + k))
                    std::swap(Slot(me, first + k).Tile, Slot(me, me.ShowStart + k).Tile);
            HideTriplet(c, me, me.ShowStart, Slot(me, std::min<int>(me.ShowStart, 17)).Tile);
            me.ShowStart = static_cast<int16_t>(me.ShowStart + 3);
        }
        for (int k = me.ShowStart; k < me.ShowStart + me.sum - 3 * hidden && ValidSlot(k); ++k)
            ShowTile(c, Slot(me, k).Img, TileEntry(Slot(me, k).Tile, 0));
    } else {
        // A redraw takes the hidden tiles from AnDaoChosen and the face-up ones from the message,
        // keeping each slot's high byte and replacing its low byte.
        for (auto& im : c.view.MainForm.Img_An)
            im.Visible = false;
        for (int k = 0; k < hidden; ++k) {
            HideTriplet(c, me, me.ShowStart, t.AnDaoChosen[static_cast<std::size_t>(k)].Tile);
            me.ShowStart = static_cast<int16_t>(me.ShowStart + 3);
        }
        for (int j = 0; j < shown.count && ValidSlot(me.ShowStart + j); ++j) {
            TileSlot& s = Slot(me, me.ShowStart + j);
            s.Tile = static_cast<TileCode>((s.Tile & 0xFF00) | shown.tiles[static_cast<std::size_t>(j)]);
            ShowTile(c, s.Img, TileEntry(s.Tile, 0));
        }
        SortHand(c, 0, me.sum);
    }
    // Every hand tile is lined up at HandTop.
    for (int k = me.HandStart; k < me.HandStart + me.sum && ValidSlot(k); ++k)
        if (ui::Image* im = TileImage(c, Slot(me, k).Img))
            im->Top = me.HandTop;
}

void OpponentShownHand(Table& c, int rel, int hidden, const wire::ShownTiles& shown)
{
    TableState& t = c.table;
    PlayerState& p = t.Players[static_cast<std::size_t>(rel)];
    hidden = std::clamp(hidden, 0, 4);
    const int view = rel == 1 ? 1 : 3;
    // E.g. HandStart 0, sum 13 and two hidden triplets: slots 0-5 face down, slots 6-12 face up.
    const int faceUpStart = p.HandStart + 3 * hidden;
    for (int j = 0; j < shown.count && ValidSlot(faceUpStart + j); ++j)
        Slot(p, faceUpStart + j).Tile = shown.tiles[static_cast<std::size_t>(j)];
    const auto w = t.TileW[static_cast<std::size_t>(rel)], h = t.TileH[static_cast<std::size_t>(rel)];
    for (int k = p.HandStart; k < p.HandStart + p.sum && ValidSlot(k); ++k) {
        const int img = Slot(p, k).Img;
        if (ui::Image* im = TileImage(c, img))
            im->Move(im->Left, im->Top, w, h);
        ShowTile(c, img, k < faceUpStart ? FaceDownEntry(view) : TileEntry(Slot(p, k).Tile, view));
    }
    // HandStart and sum are narrowed for the call so that SortHand orders only the face-up tiles,
    // then restored; in the example it sorts slots 6-12.
    const int16_t start = p.HandStart, sum = p.sum;
    p.HandStart = static_cast<int16_t>(faceUpStart);
    p.sum = static_cast<int16_t>(sum - 3 * hidden);
    SortHand(c, rel, p.sum);
    p.HandStart = start;
    p.sum = sum;
}

} // namespace

void showLiangDao(Table& c, int rel, int hidden, const wire::ShownTiles& shown, bool redraw)
{
    SetTileSize(c, 0, 45, 60);
    SetTileSize(c, 1, 45, 35);
    SetTileSize(c, 2, 45, 35);
    if (rel == 0)
        OwnShownHand(c, hidden, shown, redraw);
    else if (rel == 1 || rel == 2)
        OpponentShownHand(c, rel, hidden, shown);
}

bool findAnDaoKe(Table& c)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    t.AnDaoCount = 0;
    t.AnDaoCands = {};
    // After the sort, a triplet is found wherever a slot equals the one two places on.
    SortHand(c, 0, me.sum);
    const int last = me.HandStart + me.sum - 1;
    if (ValidSlot(last) && last > me.HandStart) {
        ui::Image* prev = TileImage(c, Slot(me, last - 1).Img);
        ui::Image* im = TileImage(c, Slot(me, last).Img);
        // The last tile is moved to sit 48 units times XScale to the right of the one before it.
        if (prev && im)
            im->Move(prev->Left + 48 * c.view.XScale, prev->Top);
    }
    const int e = me.HandStart + me.sum - 3;
    for (int i = me.HandStart; i <= e && ValidSlot(i + 2); ++i) {
        if (Slot(me, i).Tile != Slot(me, i + 2).Tile || t.AnDaoCount >= 4)
            continue;
        t.AnDaoCands[static_cast<std::size_t>(t.AnDaoCount++)] = {Slot(me, i).Img, static_cast<int16_t>(i), Slot(me, i).Tile};
        // Four equal tiles count once: for A A A A B, a match at 0 skips to slot 4, whereas
        // without the skip slot 1 would match again.
        if (i < e && ValidSlot(i + 3) && Slot(me, i).Tile == Slot(me, i + 3).Tile)
            i += 3;
    }
    return t.AnDaoCount > 0;
}

} // namespace torvelle::play
