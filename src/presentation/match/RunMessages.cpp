#include "match/RunMessages.h"

namespace torvelle::match {

// Not handled yet: the runs, places and rankings change nothing.
void ReceiveMatchState(Client&, const MsgFrame&) {}
void ReceiveLiveRank(Client&, const MsgFrame&) {}
void ReceiveFinalRank(Client&, const MsgFrame&) {}
void ReceiveSortList(Client&, const MsgFrame&) {}
void ReceiveNextRun(Client&, const MsgFrame&) {}
void ReceiveSignCount(Client&, const MsgFrame&) {}
void ReceivePrizePool(Client&, const MsgFrame&) {}
void ReceiveChampion(Client&, const MsgFrame&) {}

} // namespace torvelle::match
