#pragma once
// The prop plug-in's shows on the table: the start of the chest scene after
// a settled hand and the clearing of the shows before a new deal. The
// opening of the chests is the rewards windows' (it counts the prizes up).
namespace torvelle {
struct Table;
}

namespace torvelle::rewards {

// Seat s (0 = the player) won a chest: one of its two chest records is set.
bool HasChest(const Table& c, int s);
// Lays out the chests after the plug-in gave the hand's prizes: five for
// the player to pick from, else five for each other seat with one drawn for
// it, and the countdown prompt; without any chest the settlement at once.
void PlayBaoXiang(Table& c);
// Once a hand, before the deal: the chest pictures and the plug-in's text
// put away, the plug-in told of the new hand, the prizes erased.
void ResetPropShow(Table& c);

} // namespace torvelle::rewards
