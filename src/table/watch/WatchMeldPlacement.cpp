// A watched claim's meld laid into the claimer's row: a chow, a pong or a
// kong takes three slots and images (a kong a fourth image over the middle
// one), an added kong joins its pong or a column of set-aside tiles. The
// right seat's row climbs the table's right side as a player at the table
// sees it, its tiles seen from that side.
#include "watch/WatchMeldPlacement.h"

#include "play/SharedSteps.h"
#include "play/TileImages.h"
#include "table/Table.h"
#include "watch/WatchDisplays.h"
#include "watch/WatchSteps.h"

#include <algorithm>

namespace torvelle::watch {
namespace {

constexpr int Front = 0, Back = 1;

PlayerState& Seat(Table& c, int r) { return c.table.Players[static_cast<std::size_t>(r)]; }
int16_t I16(int v) { return static_cast<int16_t>(v); }

bool OpenHand(const Table& c, int r) { return r == 0 && c.dispatch.Users[0].WatchHandOpen != 0; }

int Face(const Claim& k, int j) { return TileEntry(k.tiles[static_cast<std::size_t>(j)], SeatView(k.r)); }

// The right seat's tiles lie each behind the one below it.
constexpr int Unchanged = -1;
int MeldOrder(int r, bool toFront) { return r == 2 ? Back : toFront ? Front : Unchanged; }

// The discarder's next discard takes the claimed tile's place.
void RiverBack(Table& c)
{
    const int d = c.table.LastDiscarder;
    if (d > 2)
        return;
    PlayerState& p = Seat(c, d);
    p.RiverLeft = Round(c.play.RiverX);
    p.RiverTop = c.play.RiverY;
}

// Where meld slot n of the claimer lies.
play::Place MeldPlace(const Table& c, const Claim& k, int n)
{
    const PlayerState& p = c.table.Players[static_cast<std::size_t>(k.r)];
    if (k.r == 1)
        return play::LeftMeldPlace(c, p, n);
    if (k.r == 0)
        return {p.HandLeft + n * (k.w - 2 * c.view.XScale), static_cast<double>(p.HandTop)};
    return play::RightMeldPlace(c, p, n);
}

void LayMeldImage(Table& c, const Claim& k, int n, int picture, int order)
{
    ui::Image& im = ImageAt(c, SlotAt(Seat(c, k.r), n).Img);
    const play::Place at = MeldPlace(c, k, n);
    im.Move(at.left, at.top, k.w, k.h);
    play::ShowTile(c, SlotAt(Seat(c, k.r), n).Img, picture);
    if (order != Unchanged)
        im.ZOrder(order);
}

void ChowPong(Table& c, const Claim& k)
{
    TableState& t = c.table;
    PlayerState& p = Seat(c, k.r);
    const int m = p.MeldEnd, H = p.HandStart, S = p.sum;
    if (S < 2)
        return;
    SlotAt(p, m - 2), SlotAt(p, m), SlotAt(p, H + 2), SlotAt(p, H + S);
    RiverBack(c);
    const bool opened = OpenHand(c, k.r) && (k.action == action::Chow ? WatchMeldChi(c, k.tiles[0], k.tiles[1])
                                                                      : WatchMeldPeng(c, k.tiles[0]));
    if (!opened) {
        SlotAt(p, m - 2) = SlotAt(p, H);
        SlotAt(p, m - 1) = SlotAt(p, H + 1);
        SlotAt(p, m).Img = t.LastDiscardImg;
        if (k.action == action::Pong)
            for (int j = 0; j < 3; ++j)
                SlotAt(p, m - 2 + j) = {SlotPong, k.tiles[static_cast<std::size_t>(j)], SlotAt(p, m - 2 + j).Img};
        SlotAt(p, H + S) = SlotAt(p, H + 2);
    }
    p.sum = I16(S - 2);
    p.HandStart = I16(H + 3);
    for (int j = 0; j < 3; ++j)
        LayMeldImage(c, k, m - 2 + j, Face(k, j), MeldOrder(k.r, true));
    p.MeldEnd = I16(m + 3);
    // The tile moved behind the hand stands at its place in the hand row.
    const int last = p.HandStart + p.sum - 1;
    if (k.r == 0 || opened || last < p.HandStart)
        return;
    if (k.r == 2) {
        play::SetMovedTileApart(c, 2);
        return;
    }
    const double x = c.view.XScale;
    ImageAt(c, SlotAt(p, last).Img).Move(p.HandLeft - 5 * x * last, p.HandTop + last * 35 * x * 0.5);
}

void Kong(Table& c, const Claim& k)
{
    TableState& t = c.table;
    PlayerState& p = Seat(c, k.r);
    const bool concealed = k.action == action::ConcealedKong;
    const int m = p.MeldEnd, H = p.HandStart, S = p.sum;
    if (S < (concealed ? 4 : 3))
        return;
    SlotAt(p, m - 2), SlotAt(p, m), SlotAt(p, H + 2), SlotAt(p, H + S - 1);
    t.DrawFront = False;
    if (!concealed)
        RiverBack(c);
    const bool opened = OpenHand(c, k.r) && (concealed ? WatchMeldAnGang(c, k.tiles[0]) : WatchMeldZhiGang(c, k.tiles[0]));
    if (!opened) {
        SlotAt(p, m) = SlotAt(p, H);
        SlotAt(p, m - 1) = SlotAt(p, H + 1);
        SlotAt(p, m - 2) = SlotAt(p, H + 2);
        if (concealed)
            t.LastDiscardImg = SlotAt(p, H + S - 1).Img;
    }
    ui::Image& fourth = ImageAt(c, t.LastDiscardImg);
    fourth.ZOrder(Front);
    p.sum = I16(S - 3);
    p.HandStart = I16(H + 3);
    fourth.Move(fourth.Left, fourth.Top, k.w, k.h);
    const int down = FaceDownEntry(SeatView(k.r));
    for (int j = 0; j < 3; ++j) {
        const int face = concealed ? down : Face(k, k.r == 0 ? 2 : j);
        LayMeldImage(c, k, m - 2 + j, face, MeldOrder(k.r, k.r == 1));
    }
    const ui::Image& middle = ImageAt(c, SlotAt(p, m - 1).Img);
    const double up = 18 * c.view.YScale;
    const double top = k.r == 0 ? p.HandTop : middle.Top;
    fourth.Move(middle.Left, top - up);
    play::ShowTile(c, t.LastDiscardImg, concealed && k.r != 0 ? down : Face(k, 2));
    if (k.r == 1)
        fourth.ZOrder(Front);
    if (concealed)
        p.sum = I16(p.sum - 1);
    p.MeldEnd = I16(m + 3);
}

// An added 红中 or special tile joins its column of set-aside tiles; the
// watched and the left seat keep their images in SeatImgs.
void SetAside(Table& c, const Claim& k, int img, bool red)
{
    TableState& t = c.table;
    PlayerState& p = Seat(c, k.r);
    int16_t& count = red ? p.RedAsideCount : p.SpecialAsideCount;
    const int column = (red ? 0 : 4) + count;
    if (k.r < 2 && (column < 0 || column > 7))
        throw BadIndex("set-aside column " + std::to_string(column));
    const double X = c.view.XScale, Y = c.view.YScale;
    double left = p.HandLeft, top = p.HandTop - 18 * Y * count;
    if (k.r == 2) {
        // Below the right seat's meld column, as a rebuild lays them.
        left = p.HandLeft - (red ? 10 : 15) * X;
        if (!red)
            top -= k.h - 17 * Y;
    } else if (!red) {
        left = k.r == 0 ? p.HandLeft + k.w - 2 : p.HandLeft - 5 * X;
        if (k.r == 1)
            top = p.HandTop + (k.h - 17 * Y) - 18 * Y * count;
    }
    ImageAt(c, img).Move(left, top);
    if (k.r < 2)
        t.SeatImgs[static_cast<std::size_t>(k.r)][static_cast<std::size_t>(column)] = I16(img);
    ++count;
    play::ShowTile(c, img, Face(k, 2));
    if (k.r == 1)
        ImageAt(c, img).ZOrder(Back);
}

void OnPong(Table& c, const Claim& k, int img)
{
    const PlayerState& p = Seat(c, k.r);
    // The watched seat's pongs are searched by their middle slots, up to the
    // latest pong's; the side seats' by their first.
    const int i = k.r == 0 ? play::PongSlot(p, k.tiles[2], 2, p.MeldEnd - 4) : play::PongSlot(p, k.tiles[2], 2);
    if (i < 0)
        return;
    const int s = i + 1;
    const double X = c.view.XScale, Y = c.view.YScale;
    play::Place at{p.HandLeft + s * (k.w - 2 * X), p.HandTop - 18 * Y};
    if (k.r == 1)
        at = {p.HandLeft - 5 * X * s, play::LeftMeldPlace(c, p, s).top - 17 * Y};
    else if (k.r == 2)
        at = {play::RightMeldPlace(c, p, s).left, play::RightMeldPlace(c, p, s).top - 17 * Y};
    ImageAt(c, img).Move(at.left, at.top);
    play::ShowTile(c, img, Face(k, 2));
}

void AddedKong(Table& c, const Claim& k)
{
    TableState& t = c.table;
    PlayerState& p = Seat(c, k.r);
    const int m = p.MeldEnd, H = p.HandStart, S = p.sum;
    const TileCode tile = k.tiles[2];
    if (S < 1)
        return;
    SlotAt(p, m - 2), SlotAt(p, H + S - 1);
    t.DrawFront = False;
    if (!(OpenHand(c, k.r) && WatchMeldXuGang(c, tile)))
        SlotAt(p, m - 2) = SlotAt(p, H + S - 1);
    const int img = SlotAt(p, m - 2).Img;
    ui::Image& im = ImageAt(c, img);
    im.ZOrder(Front);
    im.Move(im.Left, im.Top, k.w, k.h);
    p.sum = I16(S - 1);
    if (tile == play::RedDragon && p.RedAsideCount == 0)
        SlotAt(p, 0) = SlotAt(p, m - 2);
    if (tile == play::RedDragon)
        SetAside(c, k, img, true);
    else if (tile == t.SpecialTile)
        SetAside(c, k, img, false);
    else
        OnPong(c, k, img);
}

// The right seat's standing tiles overlap: each lies behind the one below.
void RestackRightHand(Table& c)
{
    const PlayerState& p = Seat(c, 2);
    for (int k = std::max<int>(p.HandStart, 0); k < std::min<int>(p.HandStart + p.sum, HandSlots); ++k)
        play::ZOrderTile(c, p.Hand[static_cast<std::size_t>(k)].Img, Back);
}

// The left seat's standing tiles overlap: each lies over the one before.
void RestackLeftHand(Table& c)
{
    const PlayerState& p = Seat(c, 1);
    const int from = std::max<int>(p.HandStart, 0), to = std::min<int>(p.HandStart + p.sum, HandSlots);
    for (int k = from; k < to; ++k)
        if (ui::Image* im = play::TileImage(c, p.Hand[static_cast<std::size_t>(k)].Img))
            im->Visible = false;
    for (int k = from; k < to; ++k)
        if (ui::Image* im = play::TileImage(c, p.Hand[static_cast<std::size_t>(k)].Img)) {
            im->Visible = true;
            im->ZOrder(Front);
        }
}

} // namespace

void LayMeld(Table& c, const Claim& k)
{
    switch (k.action) {
    case action::Chow:
    case action::Pong: ChowPong(c, k); break;
    case action::DirectKong:
    case action::ConcealedKong: Kong(c, k); break;
    case action::AddedKong: AddedKong(c, k); break;
    default: break;
    }
    if (k.r == 2)
        RestackRightHand(c);
    if (k.r != 1)
        return;
    RestackLeftHand(c);
    if (k.action == action::AddedKong)
        play::RestackLeftAside(c);
}

} // namespace torvelle::watch
