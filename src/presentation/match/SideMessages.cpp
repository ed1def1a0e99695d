#include "match/SideMessages.h"

#include "client/Client.h"
#include "wire/ServerMessages.h"

namespace torvelle::match {

// Not handled yet: the bag, gold, prize-winner list and notices change
// nothing.
void ReceiveBagList(Client&, const MsgFrame&) {}
void ReceiveBagChange(Client&, const MsgFrame&) {}
void ReceiveMyGold(Client&, const MsgFrame&) {}
void ReceiveSeatGold(Client&, const MsgFrame&) {}
void ReceivePrizeList(Client&, const MsgFrame&) {}
void ReceiveNotice(Client&, const MsgFrame&) {}

void ReceiveMarqueeNotice(Client& c, const MsgFrame& f)
{
    c.view.MainForm.moveWord1.Add(wire::DecodeMarqueeNotice(f).text);
}

} // namespace torvelle::match
