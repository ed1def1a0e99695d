#pragma once
// Keeps one seat's concealed tiles in display order and redraws them.
namespace torvelle {
struct Table;

namespace play {
// Sorts count concealed tiles of relative seat (0..2) from its first
// concealed slot (for the own laid-down hand: the face-up part), by suit
// 筒 万 条 honours and by rank within a suit, and redraws them.
void SortHand(Table& c, int seat, int count);
} // namespace play
} // namespace torvelle
