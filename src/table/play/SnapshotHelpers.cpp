/*
 * Lays the tiles of a table snapshot using the wall's images in turn. NextSnapImage hands out the
 * image at SnapWallPos past WallFront and advances SnapWallPos, which RebuildRiver checks against
 * SnapWallMax to stop. RebuildRiver sizes the tile views and lays each seat's discards through a
 * per-seat function. That function moves the seat's RiverLeft and RiverTop on and wraps after
 * eight tiles; the right seat's tiles are also recorded in RiverImgs and restacked. ShowWallTile
 * places one tile over the wall image at WallBack, while SeatImgsTo and RestackLeftAside set the
 * stacking order of the left seat's set-aside images.
 */
#include "play/SnapshotHelpers.h"

#include "play/SharedSteps.h"
#include "play/TileImages.h"
#include "table/Table.h"

#include <algorithm>
#include <utility>

namespace torvelle::play {

namespace {

constexpr int RowLength = 8;
constexpr int RiverCapacity = 24;

// The double modulo keeps negatives in range: -1 gives TileCount - 1.
int wrap84(int v) { return ((v % TileCount) + TileCount) % TileCount; }

int16_t nearest(double v) { return static_cast<int16_t>(Scaled(v, 1.0)); }

// Bits 4-7 of the code: suitOf(0x15) is 1.
int suitOf(TileCode t) { return (t / 16) % 16; }

bool knownFace(TileCode t)
{
    const int s = suitOf(t), r = Rank(t);
    const bool suitOk = s == suit::Honours || s == suit::Tiao || s == suit::Wan || s == suit::Tong;
    // Honours run 1-7 and the other suits 1-9; any other code shows face down in ShowWallTile.
    return suitOk && r >= 1 && r <= (s == suit::Honours ? 7 : 9);
}

void layRiverTile(Table& c, PlayerState& p, int img, int view)
{
    const auto v = static_cast<std::size_t>(view);
    MoveTile(c, img, p.RiverLeft, p.RiverTop, c.table.TileW[v], c.table.TileH[v]);
    ShowTile(c, img, FaceDownEntry(view));
    c.play.RiverX = p.RiverLeft;
    c.play.RiverY = p.RiverTop;
}

// Only the newest column of eight is restacked, newest tile first, so the column's earliest tile
// ends frontmost; 10 tiles restack indices 9 down to 8, and above 16 the middle column is
// restacked as well.
void restackRightColumn(Table& c)
{
    TableState& t = c.table;
    auto front = [&](int from, int to) {
        for (int k = from; k >= to; --k)
            ZOrderTile(c, t.RiverImgs[static_cast<std::size_t>(k)], 0);
    };
    const int n = t.RiverCount;
    if (n <= RowLength) {
        front(n - 1, 0);
    } else if (n <= 2 * RowLength) {
        front(n - 1, RowLength);
    } else {
        front(2 * RowLength - 1, RowLength);
        front(n - 1, 2 * RowLength);
    }
}

void layOwn(Table& c, PlayerState& p, int img)
{
    const TableState& t = c.table;
    layRiverTile(c, p, img, 0);
    ZOrderTile(c, img, 1);
    p.RiverLeft = static_cast<int16_t>(p.RiverLeft + t.TileW[0]);
    // After eight tiles the row starts again at its left edge one row higher, overlapping the
    // previous row by 18 scaled units.
    if (t.TileW[0] != 0 && (p.RiverLeft - p.RiverStartLeft) / t.TileW[0] == RowLength) {
        p.RiverLeft = p.RiverStartLeft;
        p.RiverTop = static_cast<int16_t>(p.RiverTop - t.TileH[0] + ScaledY(c, 18));
    }
}

void layLeft(Table& c, PlayerState& p, int img)
{
    const TableState& t = c.table;
    layRiverTile(c, p, img, 1);
    ZOrderTile(c, img, 0);
    p.RiverTop = nearest(p.RiverTop + t.TileH[1] - 17 * c.view.YScale);
    p.RiverLeft = static_cast<int16_t>(p.RiverLeft - 5);
    // The left river runs down in columns of eight, each tile 5 units further left; a full column
    // starts again at the top, further right.
    const int step = nearest(t.TileH[1] - 17 * c.view.YScale);
    if (step != 0 && (p.RiverTop - p.RiverStartTop) / step == RowLength) {
        p.RiverTop = p.RiverStartTop;
        p.RiverLeft = nearest(p.RiverLeft + 40 + t.TileW[1] - 5 * c.view.XScale);
    }
}

void layRight(Table& c, PlayerState& p, int img)
{
    TableState& t = c.table;
    layRiverTile(c, p, img, 3);
    ZOrderTile(c, img, 1);
    // The list has 24 places; a later tile is laid but not recorded.
    if (t.RiverCount < RiverCapacity) {
        t.RiverImgs[static_cast<std::size_t>(t.RiverCount++)] = static_cast<int16_t>(img);
        restackRightColumn(c);
    }
    // The right river climbs instead, and a full column starts again from the starting top.
    p.RiverTop = nearest(p.RiverTop - t.TileH[3] + 17 * c.view.YScale);
    p.RiverLeft = static_cast<int16_t>(p.RiverLeft - 5);
    const int step = nearest(t.TileH[3] - 17 * c.view.YScale);
    if (step != 0 && (p.RiverStartTop - p.RiverTop) / step == RowLength) {
        p.RiverTop = p.RiverStartTop;
        p.RiverLeft = nearest(p.RiverLeft + 40 - t.TileW[3] + 5 * c.view.XScale);
    }
}

} // namespace

int NextSnapImage(Table& c)
{
    auto& snap = c.dispatch.Snap;
    const int img = wrap84(snap.SnapWallPos + c.table.WallFront);
    ++snap.SnapWallPos;
    return img;
}

void SortTiles(std::span<TileCode> list, int n)
{
    n = std::clamp(n, 0, static_cast<int>(list.size()));
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            TileCode& a = list[static_cast<std::size_t>(i)];
            TileCode& b = list[static_cast<std::size_t>(j)];
            const int sa = suitOf(a), sb = suitOf(b);
            if (sa < sb || (sa == sb && Rank(a) > Rank(b)))
                std::swap(a, b);
        }
}

int WallSide(int pos)
{
    if (pos <= 21)
        return 0;
    if (pos <= 41)
        return 1;
    return pos <= 63 ? 2 : 3;
}

void ShowWallTile(Table& c, int image)
{
    // For each side, the tile's width and height before scaling, and how far it is raised above
    // the wall image.
    static constexpr int Size[4][2] = {{36, 50}, {48, 35}, {30, 36}, {48, 35}};
    static constexpr int Lift[4] = {22, 20, 16, 20};
    const int back = c.table.WallBack;
    const ui::Image* ref = TileImage(c, back);
    if (!ref || !TileImage(c, image))
        return;
    const int side = WallSide(back);
    MoveTile(c, image, ref->Left, ref->Top - Lift[side], ScaledX(c, Size[side][0]), ScaledY(c, Size[side][1]));
    const TileCode face = c.dispatch.Snap.WallFlipTile;
    ShowTile(c, image, knownFace(face) ? TileEntry(face, side) : FaceDownEntry(side));
    if (back % 2 == 0)
        ZOrderTile(c, image, 0);
    TileImage(c, image)->Visible = true;
}

void RebuildRiver(Table& c)
{
    TableState& t = c.table;
    auto& snap = c.dispatch.Snap;
    SetTileSize(c, 0, 36, 50);
    SetTileSize(c, 1, 48, 35);
    SetTileSize(c, 2, 30, 36);
    SetTileSize(c, 3, 48, 35);
    // Seats 0, 1 and 2 use views 0, 1 and 3 through these functions.
    static constexpr void (*Lay[3])(Table&, PlayerState&, int) = {layOwn, layLeft, layRight};
    int lastSeat = -1;
    for (int seat = 0; seat < 3; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        // Laying stops for every seat once SnapWallPos passes SnapWallMax, so later seats may get
        // fewer tiles than SnapSeatB4 gives.
        for (int k = 0; k < snap.SnapSeatB4[s] && snap.SnapWallPos <= snap.SnapWallMax; ++k) {
            const int img = NextSnapImage(c);
            t.LastDiscardImg = static_cast<int16_t>(img);
            lastSeat = seat;
            Lay[s](c, t.Players[s], img);
        }
    }
    // The last tile laid already lies in its river: the next draw must not
    // lay it again.
    if (lastSeat >= 0) {
        t.LastDiscarder = static_cast<uint8_t>(lastSeat);
        c.play.NoRiverDraw = True;
    }
}

void SeatImgsTo(Table& c, int rel, int from, int to, int position)
{
    for (int j = std::max(from, 0); j < std::min(to, 8); ++j)
        ZOrderTile(c, c.table.SeatImgs[static_cast<std::size_t>(rel)][static_cast<std::size_t>(j)], position);
}

// The red column lies under the meld row, the special column over it; the
// red tiles that stand above the special ones come to the front again.
void RestackLeftAside(Table& c)
{
    constexpr int Places = 4, Front = 0, Back = 1;
    const PlayerState& p = c.table.Players[1];
    const int reds = std::min<int>(p.RedAsideCount, Places);
    const int specials = std::min<int>(p.SpecialAsideCount, Places);
    // Each set-aside group is restacked only when its slot has an image; specials, from slot 5 on,
    // come forward only when there are two or more. With 3 reds and 1 special, slots 0-2 go back
    // and then slots 1-2 come forward again.
    if (p.Hand[1].Img > -1)
        ZOrderTile(c, p.Hand[1].Img, Back);
    if (p.SpecialAsideCount > 1)
        SeatImgsTo(c, 1, Places + 1, Places + specials, Front);
    if (p.Hand[0].Img > -1) {
        SeatImgsTo(c, 1, 0, reds, Back);
        if (p.RedAsideCount > p.SpecialAsideCount)
            SeatImgsTo(c, 1, p.SpecialAsideCount, reds, Front);
    }
}

} // namespace torvelle::play
