// Discards on the watcher's table: the discarder's voice names the tile,
// one image leaves the hand row, stands enlarged at the table's centre for a
// second once a snapshot has been applied, and lies down in the river. The
// right seat's river climbs the table's right side as a player at the table
// sees it.
#include "watch/WatchDisplays.h"

#include "platform/Waits.h"
#include "play/HandDisplays.h"
#include "play/SharedSteps.h"
#include "play/TileImages.h"
#include "table/LogCategory.h"
#include "table/Table.h"
#include "watch/WatchSteps.h"

#include <exception>

namespace torvelle::watch {
namespace {

struct Sizes { double w, h, handW, handH; };
// Lying in the river, then standing in the hand, by relative seat (the
// right seat's river lays its own sizes).
constexpr Sizes DiscardSizes[3] = {{36, 50, 48, 78}, {48, 35, 35, 66}, {48, 35, 35, 66}};

// A failing step is reported and the display goes on with the next one.
template <class F>
void Step(const char* name, F&& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        reportFault({lcTable(), QStringLiteral("watched discard: %1").arg(QLatin1String(name))}, QString::fromUtf8(e.what()));
    }
}

// The slot whose image the discard takes: the last concealed one, or for an
// open watched hand the last concealed slot holding the tile.
int DiscardSlot(const Table& c, int r, TileCode tile)
{
    const PlayerState& p = c.table.Players[static_cast<std::size_t>(r)];
    const int last = p.HandStart + p.sum - 1;
    if (r != 0 || c.dispatch.Users[0].WatchHandOpen == 0)
        return last;
    for (int k = last; k >= p.HandStart; --k)
        if (play::ValidSlot(k) && p.Hand[static_cast<std::size_t>(k)].Tile == tile)
            return k;
    return last;
}

void Enlarge(Table& c, ui::Image& im, int r)
{
    const auto v = static_cast<std::size_t>(SeatView(r));
    const double w = c.table.TileW[v] * 1.2, h = c.table.TileH[v] * 1.2;
    const auto& pic = c.view.MainForm.Pic1;
    im.Move((pic.Width / 15 - w) / 2, (pic.Height / 15 - h) / 2, w, h);
    im.ZOrder(r == 0 ? 1 : 0);
    SleepSeconds(c.platform, 1);
}

// The river anchor of the watched or the left seat moves on past the tile
// just laid; after eight tiles a new row (or, for the left seat, column)
// begins.
void AdvanceRiver(Table& c, PlayerState& p, int r)
{
    const double w = c.table.TileW[static_cast<std::size_t>(r)], h = c.table.TileH[static_cast<std::size_t>(r)];
    const double X = c.view.XScale, Y = c.view.YScale;
    if (r == 0) {
        p.RiverLeft = Round(p.RiverLeft + w);
        if (w != 0 && static_cast<int>((p.RiverLeft - p.RiverStartLeft) / w) == 8) {
            p.RiverLeft = p.RiverStartLeft;
            p.RiverTop = Round(p.RiverTop - h + 18 * Y);
        }
    } else {
        p.RiverTop = Round(p.RiverTop + h - 17 * Y);
        p.RiverLeft = static_cast<int16_t>(p.RiverLeft - 5);
        const int step = Round(h - 17 * Y);
        if (step != 0 && (p.RiverTop - p.RiverStartTop) / step == 8) {
            p.RiverTop = p.RiverStartTop;
            p.RiverLeft = Round(p.RiverLeft + w + 40 - 5 * X);
        }
    }
}

// The open watched hand closes the gap the discard left.
void CloseGap(Table& c, int found)
{
    PlayerState& me = c.table.Players[0];
    for (int k = found; k <= me.HandStart + me.sum - 2; ++k) {
        TileSlot& s = SlotAt(me, k);
        s = SlotAt(me, k + 1);
        ImageAt(c, s.Img).Move(me.HandLeft + k * c.table.TileW[0], me.HandTop);
    }
}

void LayDiscard(Table& c, int r, TileCode tile)
{
    TableState& t = c.table;
    PlayerState& p = t.Players[static_cast<std::size_t>(r)];
    const Sizes& z = DiscardSizes[r];
    const int v = SeatView(r);
    const int found = DiscardSlot(c, r, tile);
    if (!play::ValidSlot(found) || !play::TileImage(c, p.Hand[static_cast<std::size_t>(found)].Img)) {
        qCWarning(lcTable) << "watched discard: seat" << r << "slot" << found << "holds no tile image; not laid";
        return;
    }
    play::SetTileSize(c, v, z.w, z.h);
    t.LastDiscardImg = SlotAt(p, found).Img;
    ui::Image& im = ImageAt(c, t.LastDiscardImg);
    play::ShowTile(c, t.LastDiscardImg, TileEntry(tile, v));
    if (c.dispatch.Snap.TableSnapDone)
        Step("enlarge", [&] { Enlarge(c, im, r); });
    if (r == 2) {
        play::LayIntoRightRiver(c, t.LastDiscardImg);
    } else {
        im.Move(p.RiverLeft, p.RiverTop, t.TileW[static_cast<std::size_t>(r)], t.TileH[static_cast<std::size_t>(r)]);
        im.ZOrder(r == 0 ? 1 : 0);
        c.play.RiverX = p.RiverLeft;
        c.play.RiverY = p.RiverTop;
        AdvanceRiver(c, p, r);
        play::SetTileSize(c, r, z.handW, z.handH);
    }
    if (r == 0 && c.dispatch.Users[0].WatchHandOpen != 0)
        Step("close the gap", [&] { CloseGap(c, found); });
}

} // namespace

void WatchShowDiscard(Table& c, uint8_t seat, int tile)
{
    const auto r = SeatOfBit(c, seat, "discard");
    if (!r)
        return;
    TableState& t = c.table;
    const TileCode code = static_cast<TileCode>(tile);
    t.LastDiscard = code;
    Step("voice", [&] { play::PlaySound(c, play::DiscardVoiceFile(c, *r, tile & 0xFF)); });
    t.LastDiscarder = static_cast<uint8_t>(*r);
    // A seat that holds no concealed tile has none to give up; one that
    // does holds one fewer, whatever the lay did.
    if (PlayerState& p = t.Players[static_cast<std::size_t>(*r)]; p.sum > 0) {
        Step("lay", [&] { LayDiscard(c, *r, static_cast<TileCode>(code & 0xFF)); });
        p.sum = static_cast<int16_t>(p.sum - 1);
    }
    play::ZOrderTile(c, c.dispatch.Snap.WallSlot, 0);
}

} // namespace torvelle::watch
