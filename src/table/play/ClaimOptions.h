#pragma once
// The chow and kong candidates of the own hand when the claim bar's chow or
// kong button is pressed: one candidate is claimed at once, several are
// offered as the choice pictures Chi(0..5) / Gang(0..4) under a countdown of
// half a turn.
namespace torvelle {
struct Table;
}

namespace torvelle::play {

// Chow candidates for the discard into ChiOptions (two slots each).
void FindChiOptions(Table& c, int discard);
// Kong candidates from the prompt's offer into GangOptions: the added kong,
// the direct kong, then the concealed kongs in prompt order.
void FindGangOptions(Table& c);

} // namespace torvelle::play
