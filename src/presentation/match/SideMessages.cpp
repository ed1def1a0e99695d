#include "match/SideMessages.h"

#include "client/Client.h"
#include "rewards/BagMessages.h"
#include "wire/ServerMessages.h"

namespace torvelle::match {

void ReceiveBagList(Client& c, const MsgFrame& f) { rewards::Cmd85_BagList(c, wire::DecodeBagList(f)); }

void ReceiveBagChange(Client& c, const MsgFrame& f) { rewards::Cmd86_BagChange(c, wire::DecodeBagChange(f)); }

// Not handled yet: gold, the prize-winner list and notices change nothing.
void ReceiveMyGold(Client&, const MsgFrame&) {}
void ReceiveSeatGold(Client&, const MsgFrame&) {}
void ReceivePrizeList(Client&, const MsgFrame&) {}
void ReceiveNotice(Client&, const MsgFrame&) {}

void ReceiveMarqueeNotice(Client& c, const MsgFrame& f)
{
    c.view.MainForm.moveWord1.Add(wire::DecodeMarqueeNotice(f).text);
}

} // namespace torvelle::match
