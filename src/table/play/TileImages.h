#pragma once
// Small helpers of the hand-play displays: the tile images of the table
// window by index, scaled design sizes, the working tile sizes, and the
// tile pictures.
#include "table/TableState.h"

#include "ui/Controls.h"

namespace torvelle {
struct Table;
}

namespace torvelle::play {

// Design pixels times a scale, to the nearest integer, halves to even.
int Scaled(double design, double scale);
int ScaledX(const Table& c, double design);
int ScaledY(const Table& c, double design);

// The tile image MJ_Image(i); nullptr outside 0..83 or when not created.
ui::Image* TileImage(Table& c, int i);

// Sets TileW(entry) x TileH(entry) to a design size at the screen scale.
void SetTileSize(Table& c, int entry, double w, double h);

// Puts tile picture entry (0..179) on image i (0..83); nothing otherwise.
void ShowTile(Table& c, int img, int entry);

// Moves image i; nothing when it does not exist.
void MoveTile(Table& c, int img, double left, double top, double w, double h);
void ZOrderTile(Table& c, int img, int position);

// Moves image i to the middle of the table area at view v's working size.
void CentreTile(Table& c, int img, int view, int zorder);

// A slot index is usable: 0..17.
inline bool ValidSlot(int s) { return s >= 0 && s < HandSlots; }

// A meld that takes `taken` concealed tiles fits the seat's hand: its slots
// MeldEnd - 2 .. MeldEnd exist, the seat holds the tiles, and afterwards
// the cursors MeldEnd + 3 and HandStart + 3 still name slots and the
// concealed tiles left behind HandStart stay within the 18 slots.
inline bool MeldFits(const PlayerState& p, int taken)
{
    return p.MeldEnd >= 2 && ValidSlot(p.MeldEnd + 3) && p.sum >= taken && p.HandStart >= 0
        && ValidSlot(p.HandStart + 3) && p.HandStart + 3 + p.sum - taken <= HandSlots;
}

// Puts the own raised hint tiles (HandTop - 10) back to HandTop.
void LowerRaisedTiles(Table& c);

// Plays a sound file once on the main channel while the function sounds are
// on, then (when setVolume) sets full volume.
void PlaySound(Table& c, const QString& path, bool setVolume = true);

// The program cannot go on: the hall window is restored and the program ends.
void FatalRestoreHall(Table& c);

} // namespace torvelle::play
