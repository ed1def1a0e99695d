#pragma once
// The hand-play displays: tiles dealt and drawn into the hands, discards
// shown at the table centre, the shown hand (亮倒) and its concealed-triplet
// search, and the player's own melds.
#include "wire/ServerMessages.h"

#include <QString>
#include <array>
#include <cstdint>

namespace torvelle {
struct Table;
}

namespace torvelle::play {

// Lays the previous discard into its river, then puts n tiles (4 for a deal
// group, 1 for a single tile read from tiles[3]) into the hand of seat (a
// seat bit).
void MoPai(Table& c, uint8_t seat, int n, std::array<int16_t, 4> tiles);

// Shows a discard announced by the server: seat a seat bit, tile the code,
// notDrawn 1 when the seat kept its drawn tile, declKind the declaration
// the discard carries (1 shown hand, 2 gives up winning, else none).
void ShowDaPai(Table& c, uint8_t seat, int tile, int notDrawn, int declKind);

// A voice clip of relative seat rel: the folder, "v", the seat's voice
// language and code, sex and kind, then the suffix.
QString VoiceFile(const Table& c, int rel, const QString& suffix);
// The voice clip of a discard for relative seat rel.
QString DiscardVoiceFile(const Table& c, int rel, int tile);

// Lays a shown hand: rel the relative seat, hidden the triplets kept face
// down, shown the face-up tiles the message lists; redraw rebuilds the own
// face-up part from that list.
void showLiangDao(Table& c, int rel, int hidden, const wire::ShownTiles& shown, bool redraw = false);

// Lists the concealed triplets of the own hand into AnDaoCands; true when
// there is at least one.
bool findAnDaoKe(Table& c);

// The player's confirmed melds.
void DoMyChi(Table& c, int a, int b, const std::array<int16_t, 3>& tiles);
bool DoMyPeng(Table& c, const std::array<int16_t, 3>& tiles);
bool DoMyZhiGang(Table& c, int slot, const std::array<int16_t, 3>& tiles);
bool DoMyXuGang(Table& c, int slot);
bool DoMyAnGang(Table& c, int slot, const std::array<int16_t, 3>& tiles);

} // namespace torvelle::play
