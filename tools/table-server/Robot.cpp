/*
 * Chooses a robot's discard by scoring every concealed tile with keepValue and throwing the
 * lowest-scored one.
 */
#include "Robot.h"

#include <cstdlib>

namespace tableserver {

int keepValue(const Tiles& concealed, Tile t)
{
    TileCounts c(concealed);
    // One copy gives 0, a pair 4, a triplet 8.
    int value = 4 * (c.n[t] - 1);  // pairs and triplets
    if (!isHonour(t)) {
        const int r = rankOf(t);
        if (r > 1 && c.n[t - 1] > 0) value += 3;
        if (r < 9 && c.n[t + 1] > 0) value += 3;
        if (r > 2 && c.n[t - 2] > 0) value += 1;
        if (r < 8 && c.n[t + 2] > 0) value += 1;
        // Ranks 2 to 8 add 1; ranks 1 and 9 add 0, since |5 - 1| / 4 = 1.
        value += 1 - std::abs(5 - r) / 4;  // middle ranks connect more easily
    }
    return value;
}

Tile robotDiscard(const Tiles& concealed)
{
    Tile best = 0;
    int bestValue = 0;
    for (Tile t : concealed) {
        const int v = keepValue(concealed, t);
        // best == 0 means no pick yet, and ties go to the lower tile code. An empty hand returns
        // 0.
        if (best == 0 || v < bestValue || (v == bestValue && t < best)) {
            best = t;
            bestValue = v;
        }
    }
    return best;
}

} // namespace tableserver
