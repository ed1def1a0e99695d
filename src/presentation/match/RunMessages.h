#pragma once
// The messages of match runs, places and rankings: each entry decodes its
// frame and runs its branch.
#include "wire/MsgFrame.h"

namespace torvelle {
struct Client;

namespace match {

void ReceiveMatchState(Client& c, const MsgFrame& f);   // 75
void ReceiveLiveRank(Client& c, const MsgFrame& f);     // 77
void ReceiveFinalRank(Client& c, const MsgFrame& f);    // 78
void ReceiveSortList(Client& c, const MsgFrame& f);     // 79
void ReceiveNextRun(Client& c, const MsgFrame& f);      // 83
void ReceiveSignCount(Client& c, const MsgFrame& f);    // 87
void ReceivePrizePool(Client& c, const MsgFrame& f);    // 88
void ReceiveChampion(Client& c, const MsgFrame& f);     // 89

} // namespace match
} // namespace torvelle
