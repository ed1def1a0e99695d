/*
 * Tests concealed hands for wins and near-wins using per-tile-code counts. A standard win is one
 * pair plus melds, found by backtracking; seven pairs needs fourteen tiles, each code in an even
 * count. The waiting and discard searches add or remove one tile and rerun the win test. Two kong
 * finders read the counts and the pong melds.
 */
#include "HandRules.h"

#include <algorithm>

namespace tableserver {
namespace {

// Removes melds from the counts, lowest tile first; true when all are used.
bool allMelds(int counts[256])
{
    // Always works on the lowest remaining code, so each meld split is tried in only one order.
    int t = 0;
    while (t < 256 && counts[t] == 0)
        ++t;
    if (t == 256)
        return true;
    if (counts[t] >= 3) {
        counts[t] -= 3;
        const bool ok = allMelds(counts);
        // Counts are restored after every try, so the caller's array is left unchanged whatever
        // the result.
        counts[t] += 3;
        if (ok)
            return true;
    }
    const Tile tile = static_cast<Tile>(t);
    // A run needs a numbered tile of rank 7 or less, with codes t+1 and t+2 as the next ranks;
    // 3-4-5 of a suit takes one of each.
    if (!isHonour(tile) && rankOf(tile) <= 7 && counts[t + 1] > 0 && counts[t + 2] > 0) {
        --counts[t]; --counts[t + 1]; --counts[t + 2];
        const bool ok = allMelds(counts);
        ++counts[t]; ++counts[t + 1]; ++counts[t + 2];
        if (ok)
            return true;
    }
    return false;
}

} // namespace

bool isStandardWin(const Tiles& concealed)
{
    // Only sizes 2, 5, 8, 11 and 14 can be a pair plus melds.
    if (concealed.size() % 3 != 2)
        return false;
    TileCounts c(concealed);
    // Each code with two or more copies is tried as the pair.
    for (int t = 0; t < 256; ++t) {
        if (c.n[t] < 2)
            continue;
        c.n[t] -= 2;
        const bool ok = allMelds(c.n);
        c.n[t] += 2;
        if (ok)
            return true;
    }
    return false;
}

bool isSevenPairs(const Tiles& concealed)
{
    if (concealed.size() != 14)
        return false;
    TileCounts c(concealed);
    // Four of a kind counts as two pairs here.
    return std::all_of(std::begin(c.n), std::end(c.n), [](int n) { return n % 2 == 0; });
}

bool isWinningHand(const Tiles& concealed)
{
    return isSevenPairs(concealed) || isStandardWin(concealed);
}

Tiles waitingTiles(const Tiles& concealed)
{
    Tiles out;
    // Only a hand one tile short of a winning size (1, 4, 7, 10 or 13 tiles) can wait.
    if (concealed.size() % 3 != 1)
        return out;
    for (Tile t : tileKinds()) {
        Tiles h = concealed;
        h.push_back(t);
        if (isWinningHand(h))
            out.push_back(t);
    }
    return out;
}

Tiles discardsThatWait(const Tiles& concealed)
{
    Tiles out;
    if (concealed.size() % 3 != 2)
        return out;
    Tiles distinct = concealed;
    sortTiles(distinct);
    // Each distinct tile is tried once as the discard.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    for (Tile d : distinct) {
        Tiles h = concealed;
        removeTiles(h, d, 1);
        if (!waitingTiles(h).empty())
            out.push_back(d);
    }
    return out;
}

Tiles concealedKongTiles(const Tiles& concealed)
{
    Tiles out;
    TileCounts c(concealed);
    for (Tile t : tileKinds())
        if (c.n[t] == 4)
            out.push_back(t);
    return out;
}

Tiles addedKongTiles(const Tiles& concealed, const Melds& melds)
{
    Tiles out;
    // A pong whose tile is still among the concealed tiles can become an added kong.
    for (const Meld& m : melds)
        if (m.kind == MeldKind::Pong && countOf(concealed, m.tile) > 0)
            out.push_back(m.tile);
    return out;
}

} // namespace tableserver
