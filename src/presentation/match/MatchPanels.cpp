/*
 * Connects the list panel, then the ranking panel, to their handlers.
 */
#include "match/MatchPanels.h"

#include "match/ListPanel.h"
#include "match/RankingPanel.h"

namespace torvelle::match {

void WireMatchPanels(Client& c)
{
    WireListPanel(c);
    WireRankingPanel(c);
}

} // namespace torvelle::match
