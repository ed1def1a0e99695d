/*
 * Computes what a claim prompt adds for the client: kong candidates from the concealed hand and
 * melds, whether a discard can be chowed, and a per-seat queue of scripted robot discards.
 */
#include "ClaimOffers.h"

#include "wire/MessageType.h"

#include <algorithm>

namespace tableserver {

using namespace torvelle;

wire::KongOffer kongOffer(const Tiles& concealed, const Melds& melds, int offered)
{
    wire::KongOffer out;
    if (offered & action::AddedKong) {
        const Tiles added = addedKongTiles(concealed, melds);
        // Only the first added-kong candidate is offered, even when several pongs qualify.
        if (!added.empty())
            out.added = added.front();
    }
    if (offered & action::ConcealedKong)
        out.concealed = concealedKongTiles(concealed);
    return out;
}

bool canChow(const Tiles& concealed, Tile discard)
{
    if (isHonour(discard))
        return false;
    // held looks for a tile of the discard's suit (its high nibble) with the given rank, and
    // rejects ranks outside 1 to 9.
    auto held = [&](int rank) {
        return rank >= 1 && rank <= 9
            && std::find(concealed.begin(), concealed.end(), Tile((discard & 0xF0) | rank)) != concealed.end();
    };
    const int r = rankOf(discard);
    // For a discard of rank 5, the three runs need 3 and 4, 4 and 6, or 6 and 7.
    return (held(r - 2) && held(r - 1)) || (held(r - 1) && held(r + 1)) || (held(r + 1) && held(r + 2));
}

void DiscardPlan::set(int seat, Tiles tiles)
{
    // Seats outside 0 to 2 are ignored without error.
    if (seat >= 0 && seat < 3)
        plans_[static_cast<std::size_t>(seat)] = std::move(tiles);
}

Tile DiscardPlan::take(int seat, const Tiles& concealed)
{
    if (seat < 0 || seat >= 3)
        return 0;
    Tiles& plan = plans_[static_cast<std::size_t>(seat)];
    if (plan.empty())
        return 0;
    const Tile t = plan.front();
    // The planned tile is consumed even when not held, so an unheld entry is skipped for good and
    // the 0 returned lets the robot choose.
    plan.erase(plan.begin());
    return std::find(concealed.begin(), concealed.end(), t) != concealed.end() ? t : Tile(0);
}

} // namespace tableserver
