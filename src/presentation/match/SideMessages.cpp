#include "match/SideMessages.h"

#include "client/Client.h"
#include "wire/MatchRunFrames.h"
#include "wire/ServerMessages.h"

#include <algorithm>

namespace torvelle::match {

// Not handled yet: the bag, gold, prize-winner list and notices change
// nothing.
void ReceiveBagList(Client&, const MsgFrame&) {}
void ReceiveBagChange(Client&, const MsgFrame&) {}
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
