// A discard announced by the server: the voice clip, the tile taken out of
// the discarder's hand and shown at the table centre.
#include "play/HandDisplays.h"

#include "play/HandSort.h"
#include "play/TileImages.h"
#include "table/Table.h"
#include "platform/Waits.h"

namespace torvelle::play {
namespace {

TileSlot& Slot(PlayerState& p, int s) { return p.Hand[static_cast<std::size_t>(s)]; }

// Returns false when a slot lies outside the hand. A seat that holds no
// concealed tile has none to give: its hand stays as it is and no tile is
// at the centre, so that the next draw lays none into the river.
bool OpponentDiscard(Table& c, int rel, int tile, int notDrawn)
{
    TableState& t = c.table;
    PlayerState& p = t.Players[static_cast<std::size_t>(rel)];
    if (p.sum < 1) {
        t.LastDiscardImg = -1;
        return true;
    }
    const int view = rel == 1 ? 1 : 3;
    SetTileSize(c, view, 48, 35);
    const int pic = TileEntry(static_cast<TileCode>(tile & 0xFF), view);
    const int last = p.HandStart + p.sum - 1;
    if (!ValidSlot(last) || !ValidSlot(p.HandStart))
        return false;
    int lastImg = -1, r = -1;
    double l = 0, tp = 0, w = 0, h = 0;
    const bool swapped = notDrawn == 1 && p.sum >= 2;
    if (swapped) {
        r = static_cast<int>(static_cast<float>(c.platform.random.rnd()) * static_cast<float>(p.sum - 1)) + p.HandStart;
        lastImg = Slot(p, last).Img;
        t.LastDiscardImg = Slot(p, r).Img;
        if (ui::Image* im = TileImage(c, t.LastDiscardImg)) {
            l = im->Left; tp = im->Top; w = im->Width; h = im->Height;
        }
        ShowTile(c, t.LastDiscardImg, pic);
        Slot(p, r).Img = static_cast<int16_t>(lastImg);
    } else {
        t.LastDiscardImg = Slot(p, last).Img;
        ShowTile(c, t.LastDiscardImg, pic);
    }
    CentreTile(c, t.LastDiscardImg, view, rel == 1 ? 0 : 1);
    p.sum = static_cast<int16_t>(p.sum - 1);
    const int16_t left = p.sum;
    WaitMs(c.platform, 300);
    // Frames ran during the wait: when one of them changed this seat's hand
    // (its next discard, a claim, a new deal), the picture moved into the
    // gap is no longer where the swap put it, and the hand stays as they
    // left it.
    if (swapped && p.sum == left && Slot(p, r).Img == lastImg) {
        MoveTile(c, lastImg, l, tp, w, h);
        for (int k = p.HandStart; k < p.HandStart + p.sum && ValidSlot(k); ++k)
            ZOrderTile(c, Slot(p, k).Img, rel == 1 ? 0 : 1);
    }
    return true;
}

bool SameTile(int a, int b) { return (a & 0xFF) == (b & 0xFF); }

void SortOwn(Table& c)
{
    TableState& t = c.table;
    if (t.LiangDone[0] != 0)
        return;
    SortHand(c, 0, t.OwnLiang ? t.Players[0].sum2 : t.Players[0].sum);
}

// The player's side showed another tile than the server took: swap them.
void CorrectOwnDiscard(Table& c, int tile)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    for (int q = me.HandStart; q < me.HandStart + me.sum && ValidSlot(q); ++q) {
        if (!SameTile(Slot(me, q).Tile, tile))
            continue;
        ShowTile(c, t.LastDiscardImg, TileEntry(static_cast<TileCode>(tile & 0xFF), 0));
        Slot(me, q).Tile = t.LastOwnDiscard;
        ShowTile(c, Slot(me, q).Img, TileEntry(t.LastOwnDiscard, 4));
        SetTileSize(c, 0, 48, 78);
        SortOwn(c);
        LowerRaisedTiles(c);
        return;
    }
}

void ShownHandDiscard(Table& c, int tile)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    for (int d = me.HandStart + me.sum - 1; d >= me.HandStart; --d) {
        if (!ValidSlot(d) || !SameTile(Slot(me, d).Tile, tile))
            continue;
        t.LastDiscardImg = Slot(me, d).Img;
        SetTileSize(c, 0, 36, 50);
        ShowTile(c, t.LastDiscardImg, TileEntry(static_cast<TileCode>(tile & 0xFF), 0));
        CentreTile(c, t.LastDiscardImg, 0, 1);
        --me.sum;
        --me.sum2;
        return;
    }
}

void NormalOwnDiscard(Table& c, int tile)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    int found = -1;
    for (int k = me.HandStart; k < me.HandStart + me.sum && ValidSlot(k); ++k)
        if (SameTile(Slot(me, k).Tile, tile)) { found = k; break; }
    if (found < 0)
        return;
    t.LastDiscardImg = Slot(me, found).Img;
    SetTileSize(c, 0, 36, 50);
    ShowTile(c, t.LastDiscardImg, TileEntry(static_cast<TileCode>(tile & 0xFF), 0));
    CentreTile(c, t.LastDiscardImg, 0, 1);
    SetTileSize(c, 0, 48, 78);
    for (int k = found; k <= me.HandStart + me.sum - 2 && ValidSlot(k + 1); ++k) {
        Slot(me, k) = Slot(me, k + 1);
        if (ui::Image* im = TileImage(c, Slot(me, k).Img))
            im->Move(me.HandLeft + t.TileW[0] * k, me.HandTop, im->Width, im->Height);
    }
    --me.sum;
    --me.sum2;
    SortOwn(c);
    LowerRaisedTiles(c);
}

void OwnDiscard(Table& c, int tile)
{
    TableState& t = c.table;
    if (t.LastOwnDiscard > 0) {
        if (!SameTile(t.LastOwnDiscard, tile))
            CorrectOwnDiscard(c, tile);
    } else if (t.LiangDone[0] == 1) {
        ShownHandDiscard(c, tile);
    } else {
        NormalOwnDiscard(c, tile);
    }
    t.LastOwnDiscard = 0;
}

} // namespace

QString VoiceFile(const Table& c, int rel, const QString& suffix)
{
    const auto& u = c.dispatch.Users[static_cast<std::size_t>(rel)];
    return c.play.VoicePath + QStringLiteral("v") + u.VoiceLang + u.VoiceCode + QString::number(u.SexByte)
        + QString::number(u.VoiceKind) + suffix;
}

QString DiscardVoiceFile(const Table& c, int rel, int tile)
{
    int suit = (tile / 16) % 16;
    if (suit == 4) suit = 8;
    else if (suit == 8) suit = 4;
    return VoiceFile(c, rel, QString::number(suit) + QString::number(tile % 16) + QStringLiteral(".wav"));
}

void ShowDaPai(Table& c, uint8_t seat, int tile, int notDrawn, int declKind)
{
    TableState& t = c.table;
    t.LastDiscard = static_cast<TileCode>(tile);
    const int rel = RelativeSeat(t.Players[0].SeatBit, seat);
    t.LastDiscarder = static_cast<uint8_t>(rel);
    if (!(rel == 0 && (declKind == 1 || declKind == 2)))
        PlaySound(c, DiscardVoiceFile(c, rel, tile & 0xFF), false);
    if (rel == 0) {
        OwnDiscard(c, tile);
        return;
    }
    if (!OpponentDiscard(c, rel, tile, notDrawn))
        FatalRestoreHall(c);
}

} // namespace torvelle::play
