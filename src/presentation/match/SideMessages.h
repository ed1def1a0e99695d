#pragma once
// The messages that travel with the match messages but serve the rest of
// the table: the bag, gold, the ticker notice, the prize-winner list and the
// reward notices. Each entry decodes its frame and runs its branch.
#include "wire/MsgFrame.h"

namespace torvelle {
struct Client;

namespace match {

void ReceiveBagList(Client& c, const MsgFrame& f);        // 85
void ReceiveBagChange(Client& c, const MsgFrame& f);      // 86
void ReceiveMyGold(Client& c, const MsgFrame& f);         // 91
void ReceiveSeatGold(Client& c, const MsgFrame& f);       // 92
void ReceiveMarqueeNotice(Client& c, const MsgFrame& f);  // 93
void ReceivePrizeList(Client& c, const MsgFrame& f);      // 94
void ReceiveNotice(Client& c, const MsgFrame& f);         // 95

} // namespace match
} // namespace torvelle
