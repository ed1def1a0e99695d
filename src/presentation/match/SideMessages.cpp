#include "match/SideMessages.h"

#include "chat/SysMessages.h"
#include "client/Client.h"
#include "client/LogCategory.h"
#include "rewards/BagMessages.h"
#include "rewards/PendingServices.h"
#include "rewards/PrizeList.h"
#include "wire/MatchRunFrames.h"
#include "wire/ServerMessages.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

namespace torvelle::match {

void ReceiveBagList(Client& c, const MsgFrame& f) { rewards::Cmd85_BagList(c, wire::DecodeBagList(f)); }

void ReceiveBagChange(Client& c, const MsgFrame& f) { rewards::Cmd86_BagChange(c, wire::DecodeBagChange(f)); }

// Another sub-type than the winners list changes nothing.
void ReceivePrizeList(Client& c, const MsgFrame& f)
{
    if (const std::optional<wire::PrizeWinners> m = wire::DecodePrizeWinners(f))
        rewards::OnPrizeSortData(c, *m);
}

namespace {

// The whole text as a number; nothing when it is not one.
std::optional<double> WholeNumber(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

void ignoreNotice(const wire::ServerNotice& n)
{
    qCWarning(lcPresentation).noquote() << "notice" << n.subtype << "ignored, malformed text:" << n.text;
}

// The prize pool: rolled to a new value, or shown at once the first time
// and when it did not change.
void prizePool(Client& c, const wire::ServerNotice& n)
{
    const auto v = WholeNumber(n.text);
    if (!v)
        return ignoreNotice(n);
    auto& r = c.rewards;
    if (r.PopupValue > 0 && r.PopupValue != *v) {
        r.PopupValue = *v;
        r.PopupStart = 0;
        r.PopupKind = 0;
        r.PopupStep = 0;
        r.PrizeLabelOn = True;
        return;
    }
    r.PrizeLabelOn = False;
    r.PopupValue = *v;
    rewards::StepPrizeLabelPopup(c);
}

// A hand's reward: "x;amount;y;jade".
void reward(Client& c, const wire::ServerNotice& n)
{
    const QStringList fields = n.text.split(QLatin1Char(';'));
    const auto amount = fields.size() >= 4 ? WholeNumber(fields[1]) : std::nullopt;
    const auto jade = fields.size() >= 4 ? WholeNumber(fields[3]) : std::nullopt;
    if (!amount || !jade)
        return ignoreNotice(n);
    auto& r = c.rewards;
    r.AmountValue = *amount < 1000 ? 0 : *amount;
    r.JadeAmount = fields[3];
    if (*jade > 0)
        rewards::ShowJadeGain(c);
    if (r.AmountValue > 0)
        r.AmountDigits = True;
    else
        r.PrizeLabelOn = False;
}

} // namespace

void ReceiveMyGold(Client& c, const MsgFrame& f)
{
    const wire::MyGold m = wire::DecodeMyGold(f);
    auto& gold = c.dispatch.Users[0].Gold;
    gold = std::max(0.0, gold + m.amount);
    auto& cash = c.view.MainForm.Cash;
    if (cash.exists(0))
        cash(0).setCaption(QString::number(gold, 'f', 0) + QStringLiteral("金币"));
    QString text = m.text;
    text.replace(QRegularExpression(QStringLiteral("%d"), QRegularExpression::CaseInsensitiveOption),
                 QString::number(std::fabs(m.amount), 'f', 0));
    chat::AddSysMsg(c, text);
}

void ReceiveNotice(Client& c, const MsgFrame& f)
{
    const wire::ServerNotice n = wire::DecodeServerNotice(f);
    if (n.subtype == 1)
        prizePool(c, n);
    else if (n.subtype == 7)
        reward(c, n);
}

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
