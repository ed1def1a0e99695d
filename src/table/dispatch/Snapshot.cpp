#include "dispatch/Snapshot.h"

#include "play/SharedSteps.h"
#include "play/SnapshotHelpers.h"
#include "play/TileImages.h"
#include "table/Table.h"

#include <algorithm>
#include <array>

namespace torvelle::dispatch {

using wire::SeatSnapshot;

namespace {

using play::MoveTile;
using play::ShowTile;
using play::ZOrderTile;

constexpr TileCode RedDragon = 0x15;
constexpr int RedPlaces = 4;      // SeatImgs(rel, 0..3)
constexpr int SpecialPlaces = 4;  // SeatImgs(rel, 4..7)
constexpr int Front = 0, Back = 1;

int wrap84(int v) { return ((v % TileCount) + TileCount) % TileCount; }

std::size_t idx(int i) { return static_cast<std::size_t>(i); }

// The tile sizes of views 0..3 at the screen scale.
void setSizes(Table& c, const int (&w)[4], const int (&h)[4])
{
    for (int v = 0; v < 4; ++v)
        play::SetTileSize(c, v, w[v], h[v]);
}

void place(Table& c, int img, double left, double top, int view, int entry)
{
    MoveTile(c, img, left, top, c.table.TileW[idx(view)], c.table.TileH[idx(view)]);
    ShowTile(c, img, entry);
}

void countFrame(Table& c, const SeatSnapshot& s)
{
    auto& snap = c.dispatch.Snap;
    if (++c.dispatch.UserFrameCount == 1) {
        snap.SnapWallMax = static_cast<int16_t>(s.frontCount);
        snap.SnapWallMin = static_cast<int16_t>(s.backCount);
        // A new snapshot hands out images from WallFront again.
        snap.SnapWallPos = 0;
    }
    snap.SnapWallMax = static_cast<int16_t>(std::max<int>(snap.SnapWallMax, s.frontCount));
    snap.SnapWallMin = static_cast<int16_t>(std::min<int>(snap.SnapWallMin, s.backCount));
}

void layRed(Table& c, int rel, PlayerState& p, int img)
{
    const int n = p.RedAsideCount;
    if (n < RedPlaces)
        c.table.SeatImgs[idx(rel)][idx(n)] = static_cast<int16_t>(img);
    p.RedAsideCount = static_cast<int16_t>(n + 1);
    const double top = p.HandTop - 18.0 * n;
    if (rel == 0) {
        place(c, img, p.HandLeft, top, 0, 4);
        ZOrderTile(c, img, Front);
    } else if (rel == 1) {
        place(c, img, p.HandLeft, top, 1, 40);
        ZOrderTile(c, img, Back);
        if (p.RedAsideCount > 1)
            ZOrderTile(c, img, Front);
    } else {
        place(c, img, p.HandLeft - 10, top, 3, 112);
        ZOrderTile(c, img, Front);
    }
}

void laySpecial(Table& c, int rel, PlayerState& p, int img)
{
    const int m = p.SpecialAsideCount;
    if (m < SpecialPlaces)
        c.table.SeatImgs[idx(rel)][idx(RedPlaces + m)] = static_cast<int16_t>(img);
    p.SpecialAsideCount = static_cast<int16_t>(m + 1);
    const TileCode sp = c.table.SpecialTile;
    const TableState& t = c.table;
    const double top = p.HandTop - 18.0 * m;
    if (rel == 0) {
        place(c, img, p.HandLeft + t.TileW[0] - 2, top, 0, TileEntry(sp, 0));
        ZOrderTile(c, img, Front);
    } else if (rel == 1) {
        place(c, img, p.HandLeft - 5, top + t.TileH[1] - 17, 1, TileEntry(sp, 1));
        ZOrderTile(c, img, Back);
    } else {
        place(c, img, p.HandLeft - 15, top - t.TileH[3] + 17, 3, TileEntry(sp, 3));
        ZOrderTile(c, img, Front);
    }
}

// Red dragons and special tiles leave the face-up list for their columns.
void layAside(Table& c, int rel, SeatSnapshot& s)
{
    PlayerState& p = c.table.Players[idx(rel)];
    int i = 0;
    while (i < s.faceUpCount) {
        const TileCode t = s.faceUp[idx(i)];
        if (t != RedDragon && t != c.table.SpecialTile) {
            ++i;
            continue;
        }
        const int img = play::NextSnapImage(c);
        if (t == RedDragon)
            layRed(c, rel, p, img);
        else
            laySpecial(c, rel, p, img);
        std::copy(s.faceUp.begin() + i + 1, s.faceUp.begin() + s.faceUpCount, s.faceUp.begin() + i);
        --s.faceUpCount;
    }
}

void markPongs(PlayerState& p, const SeatSnapshot& s)
{
    const int k0 = p.MeldEnd;
    for (int i = 0; i + 2 < s.faceUpCount; ++i) {
        const auto& f = s.faceUp;
        if (f[idx(i)] != f[idx(i + 1)] || f[idx(i)] != f[idx(i + 2)])
            continue;
        for (int k = k0 + i; k <= k0 + i + 2; ++k)
            if (play::ValidSlot(k))
                p.Hand[idx(k)].Mark = SlotPong;
    }
}

void layMeldTile(Table& c, int rel, PlayerState& p, int k, int img, TileCode tile)
{
    const TableState& t = c.table;
    if (rel == 0) {
        place(c, img, p.HandLeft + (k - 2) * (t.TileW[0] - 2), p.HandTop, 0, TileEntry(tile, 0));
        ZOrderTile(c, img, Front);
    } else if (rel == 1) {
        place(c, img, p.HandLeft - 5 * k + 10, p.HandTop + (k - 2) * (t.TileH[1] - 17), 1, TileEntry(tile, 1));
        ZOrderTile(c, img, Front);
    } else {
        place(c, img, p.HandLeft - 5 * k, p.HandTop - (k - 2) * (t.TileH[3] - 17), 3, TileEntry(tile, 3));
        ZOrderTile(c, img, Back);
    }
}

// A face-up or concealed entry that finds no slot left in the hand (a
// snapshot whose melds and kongs overrun the 18 slots) is ignored: it takes
// no image and moves no counter. A meld entry needs a slot after its own
// too, for the meld cursor.
void layMelds(Table& c, int rel, const SeatSnapshot& s)
{
    PlayerState& p = c.table.Players[idx(rel)];
    for (int i = 0; i < s.faceUpCount; ++i) {
        const TileCode tile = s.faceUp[idx(i)];
        const int k = p.MeldEnd;
        if (!play::ValidSlot(k) || !play::ValidSlot(k + 1))
            continue;
        const int img = play::NextSnapImage(c);
        p.Hand[idx(k)].Img = static_cast<int16_t>(img);
        p.Hand[idx(k)].Tile = tile;
        layMeldTile(c, rel, p, k, img, tile);
        if (i >= 3 && tile == s.faceUp[idx(i - 3)]) {
            // A kong's fourth tile lies over the second, 17 pixels higher.
            if (const ui::Image* second = play::TileImage(c, wrap84(img + 82))) {
                ui::Image* im = play::TileImage(c, img);
                if (im) {
                    im->Left = second->Left;
                    im->Top = second->Top - 17;
                }
            }
            ZOrderTile(c, img, Front);
        } else {
            p.MeldEnd = static_cast<int16_t>(k + 1);
        }
    }
}

void layConcealed(Table& c, int rel, const SeatSnapshot& s)
{
    PlayerState& p = c.table.Players[idx(rel)];
    const TableState& t = c.table;
    for (int i = 0; i < s.concealedCount; ++i) {
        const int j = p.HandStart + p.sum;
        if (!play::ValidSlot(j))
            continue;
        setSizes(c, {48, 35, 36, 35}, {78, 66, 50, 66});
        ++p.sum;
        const int img = play::NextSnapImage(c);
        p.Hand[idx(j)].Img = static_cast<int16_t>(img);
        p.Hand[idx(j)].Tile = s.concealed[idx(i)];
        if (rel == 0) {
            // The player sees his own tiles; a watcher the watched seat's backs.
            const int entry = c.conn.WatchMode ? StandingBackEntry(0) : TileEntry(s.concealed[idx(i)], 4);
            place(c, img, p.HandLeft + j * t.TileW[0], p.HandTop, 0, entry);
        } else if (rel == 1) {
            place(c, img, p.HandLeft - 5 * j, p.HandTop + j * t.TileW[1] / 2.0, 1, StandingBackEntry(1));
            ZOrderTile(c, img, Front);
        } else {
            place(c, img, p.HandLeft - 5 * (j + 1), p.HandTop - (j + 1) * t.TileW[3] / 2.0, 3, StandingBackEntry(3));
            ZOrderTile(c, img, Back);
        }
    }
}

// The concealed tiles a seat already holds when its frame comes (a frame
// repeated for the seat, or one after a draw): the melds laid next may take
// their slots.
struct HeldTiles {
    std::array<TileSlot, HandSlots> tiles{};
    int count = 0;
};

HeldTiles takeConcealed(const PlayerState& p)
{
    HeldTiles held;
    for (int k = p.HandStart; k < p.HandStart + p.sum; ++k)
        if (play::ValidSlot(k))
            held.tiles[idx(held.count++)] = p.Hand[idx(k)];
    return held;
}

// The held tiles take the slots from the moved HandStart on, so every slot
// of the concealed range keeps a tile image.
void putConcealed(PlayerState& p, const HeldTiles& held)
{
    p.sum = static_cast<int16_t>(std::clamp(HandSlots - p.HandStart, 0, held.count));
    for (int i = 0; i < p.sum; ++i)
        if (play::ValidSlot(p.HandStart + i))
            p.Hand[idx(p.HandStart + i)] = held.tiles[idx(i)];
}

// The image of hand slot k, or -1 outside the slots.
int slotImg(const PlayerState& p, int k) { return play::ValidSlot(k) ? p.Hand[idx(k)].Img : -1; }

using play::SeatImgsTo;

// The side seats' tiles overlap in a column: stack them again.
void restackSide(Table& c, int rel)
{
    const PlayerState& p = c.table.Players[idx(rel)];
    const int reds = std::min<int>(p.RedAsideCount, RedPlaces);
    const int specials = std::min<int>(p.SpecialAsideCount, SpecialPlaces);
    const int order = rel == 1 ? Front : Back;
    for (int j = p.HandStart; j < p.HandStart + p.sum; ++j)
        ZOrderTile(c, slotImg(p, j), order);
    if (rel == 2) {
        SeatImgsTo(c, 2, RedPlaces, RedPlaces + specials, Front);
        SeatImgsTo(c, 2, 0, reds, Front);
        return;
    }
    play::RestackLeftAside(c);
}

void showWallRange(Table& c, int from, int to)
{
    for (int p = from; p <= to; ++p)
        ShowTile(c, p, FaceDownEntry(p / 34));
}

// A resumed hand whose deal was over (a tile discarded, or the banker's
// fourteenth tile dealt: 13 + 13 + 14 tiles held, a meld's slots counted) is
// marked dealt on the player's table, as the deal's last draw marks it.
void markDealComplete(Table& c)
{
    TableState& t = c.table;
    if (c.conn.WatchMode || t.SpecialTile >= 0)
        return;
    int held = 0;
    bool discarded = false;
    for (int r = 0; r < 3; ++r) {
        const PlayerState& p = t.Players[idx(r)];
        const int firstMeldSlot = r == 0 ? 3 : 4;   // as the hand's reset leaves MeldEnd
        held += p.sum + std::max(0, p.MeldEnd - firstMeldSlot);
        discarded = discarded || c.dispatch.Snap.SnapSeatB4[idx(r)] > 0;
    }
    if (discarded || held >= 40)
        t.SpecialTile = 3;
}

// The third frame: the remaining wall, the tile over its back, the rivers.
void finishTable(Table& c)
{
    TableState& t = c.table;
    auto& snap = c.dispatch.Snap;
    c.dispatch.UserFrameCount = 0;
    const bool minEven = (83 - snap.SnapWallMin) % 2 != 0;
    t.WallBack = static_cast<int16_t>(wrap84(t.WallBack + snap.SnapWallMin + (minEven ? -3 : 1)));
    const int f = wrap84(t.WallFront + snap.SnapWallMax);
    if (f < t.WallBack) {
        showWallRange(c, f, t.WallBack);
    } else {
        showWallRange(c, f, TileCount - 1);
        showWallRange(c, 0, t.WallBack);
    }
    if (minEven) {
        if (ui::Image* im = play::TileImage(c, wrap84(t.WallBack + 83)))
            im->Visible = false;
    } else {
        const int q = wrap84(t.WallBack + 1);
        ShowTile(c, q, FaceDownEntry(q / 34));
    }
    const int s = play::NextSnapImage(c);
    play::ShowWallTile(c, s);
    snap.WallSlot = static_cast<int16_t>(s);
    play::RebuildRiver(c);
    snap.TableSnapDone = True;
    t.WallFront = static_cast<int16_t>(f);
    markDealComplete(c);
}

} // namespace

void onSeatSnapshot(Table& c, const SeatSnapshot& snapshot)
{
    SeatSnapshot s = snapshot;   // the face-up tiles are sorted in place
    const int rel = RelativeSeat(c.table.Players[0].SeatBit, s.seat);
    if (rel == 0)
        c.dispatch.Users[0].WatchHandOpen = 0;
    c.dispatch.Snap.SnapSeatB4[idx(rel)] = static_cast<int16_t>(s.riverCount);
    countFrame(c, s);
    setSizes(c, {45, 45, 34, 45}, {56, 35, 40, 35});
    layAside(c, rel, s);
    PlayerState& p = c.table.Players[idx(rel)];
    play::SortTiles(s.faceUp, s.faceUpCount);
    markPongs(p, s);
    const int meldsFrom = p.MeldEnd;
    const HeldTiles held = takeConcealed(p);
    layMelds(c, rel, s);
    // The concealed tiles follow the slots the melds took: a kong's fourth
    // tile lies on its meld and takes none, as after a kong in play, so the
    // later draws still find their slots. HandStart names a slot, and the
    // concealed range (this frame's and an earlier frame's) stays inside
    // the hand.
    p.HandStart = static_cast<int16_t>(
        std::min({p.HandStart + (p.MeldEnd - meldsFrom), HandSlots - 1, HandSlots - p.sum}));
    putConcealed(p, held);
    layConcealed(c, rel, s);
    if (rel != 0)
        restackSide(c, rel);
    if (c.dispatch.UserFrameCount == 3) {
        finishTable(c);
        c.tableEvents.tableRebuilt.notify({});
    }
}

} // namespace torvelle::dispatch
