#include "match/SideMessages.h"

#include "client/Client.h"
#include "rewards/BagMessages.h"
#include "wire/MatchRunFrames.h"
#include "wire/ServerMessages.h"

#include <algorithm>

namespace torvelle::match {

void ReceiveBagList(Client& c, const MsgFrame& f) { rewards::Cmd85_BagList(c, wire::DecodeBagList(f)); }

void ReceiveBagChange(Client& c, const MsgFrame& f) { rewards::Cmd86_BagChange(c, wire::DecodeBagChange(f)); }

// Not handled yet: gold, the prize-winner list and notices change nothing.
void ReceiveMyGold(Client&, const MsgFrame&) {}
void ReceivePrizeList(Client&, const MsgFrame&) {}
void ReceiveNotice(Client&, const MsgFrame&) {}

void ReceiveMarqueeNotice(Client& c, const MsgFrame& f)
{
    c.view.MainForm.moveWord1.Add(wire::DecodeMarqueeNotice(f).text);
}

void ReceiveSeatGold(Client& c, const MsgFrame& f)
{
    const wire::SeatGoldChange msg = wire::DecodeSeatGoldChange(f);
    for (int seat : {1, 2}) {
        auto& u = c.dispatch.Users[std::size_t(seat)];
        if (u.AccountName != msg.account)
            continue;
        u.Gold = std::max(0.0, u.Gold + msg.amount);
        c.view.MainForm.Cash(seat).setCaption(QString::number(u.Gold, 'f', 0) + QStringLiteral("金币"));
        return;
    }
}

} // namespace torvelle::match
