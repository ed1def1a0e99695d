/*
 * Handles side messages that share the match channel. Bag frames and the prize-winner list are
 * decoded and handed to the rewards code. Gold changes update the own or a seat's gold and its
 * caption. Server notices are routed by sub-type: above 32767 they are logged and ignored, 1, 5,
 * 6, 7 and 8 have their own branches, and any other sub-type becomes a system line. A notice with
 * a malformed number gets the same warning instead of a partial update.
 */
#include "match/SideMessages.h"

#include "chat/SysMessages.h"
#include "client/Client.h"
#include "client/LogCategory.h"
#include "rewards/BagMessages.h"
#include "rewards/JadeBanner.h"
#include "rewards/PrizeRoll.h"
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
    // Surrounding spaces are allowed, but partial numbers such as "12ab" and infinities are
    // rejected.
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

void ignoreNotice(const wire::ServerNotice& n)
{
    qCWarning(lcPresentation).noquote() << "notice" << n.subtype << "outside the protocol, ignored:" << n.text;
}

// The prize pool: rolled to a new value, or shown at once the first time
// and when it did not change.
void prizePool(Client& c, const wire::ServerNotice& n)
{
    const auto v = WholeNumber(n.text);
    if (!v)
        return ignoreNotice(n);
    auto& r = c.rewards;
    // A new value over a known positive one restarts the roll, e.g. 5000 then 6000: start time,
    // kind and step reset and the label switches on. The first value (PopupValue 0) or a repeated
    // one is shown at once through one popup step with the label off.
    if (r.PopupValue > 0 && r.PopupValue != *v) {
        r.PopupValue = *v;
        r.PopupStart = {};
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
    // At least four fields are needed, and both the second and the fourth must be numbers;
    // anything else is ignored with a warning.
    const auto amount = fields.size() >= 4 ? WholeNumber(fields[1]) : std::nullopt;
    const auto jade = fields.size() >= 4 ? WholeNumber(fields[3]) : std::nullopt;
    if (!amount || !jade)
        return ignoreNotice(n);
    auto& r = c.rewards;
    // Amounts under 1000 count as none, so "a;800;b;20" shows only the jade gain and switches the
    // prize label off. JadeAmount keeps the field's text as sent.
    r.AmountValue = *amount < 1000 ? 0 : *amount;
    r.JadeAmount = fields[3];
    if (*jade > 0)
        rewards::ShowJadeGain(c);
    if (r.AmountValue > 0)
        r.AmountDigits = True;
    else
        r.PrizeLabelOn = False;
}

// The product's name in place of its placeholder; a system line.
void greeting(Client& c, const wire::ServerNotice& n)
{
    QString text = n.text;
    text.replace(QStringLiteral("XX游戏XX"), QStringLiteral("Torvelle"));
    chat::AddSysMsg(c, text);
}

// "XX<number>XX<message>": the message on the ticker in the frame's colour
// (the ticker's own for 0) and as a system line; without two markers the
// whole text.
void tickerLine(Client& c, const wire::ServerNotice& n)
{
    const QString marker = QStringLiteral("XX");
    QString text = n.text;
    const qsizetype a = text.indexOf(marker);
    // Example: "XX3XXhello" finds markers at 0 and 3 and leaves "hello". The number between the
    // markers is not read; the colour comes from the frame.
    const qsizetype b = a < 0 ? -1 : text.indexOf(marker, a + marker.size());
    if (b >= 0)
        text = text.mid(b + marker.size());
    auto& ticker = c.view.MainForm.moveWord1;
    if (n.color != 0)
        ticker.Add(text, qint32(n.color));
    else
        ticker.Add(text);
    chat::AddSysMsg(c, text);
}

void wealthLine(Client& c, const wire::ServerNotice& n)
{
    c.view.MainForm.lbwealth.setCaption(n.text);
    // The wealth line is kept in PropLine as well as shown.
    c.dispatch.PropLine = n.text;
}

} // namespace

void ReceiveMyGold(Client& c, const MsgFrame& f)
{
    const wire::MyGold m = wire::DecodeMyGold(f);
    auto& gold = c.dispatch.Users[0].Gold;
    // Gold never falls below 0.
    gold = std::max(0.0, gold + m.amount);
    auto& cash = c.view.MainForm.Cash;
    if (cash.exists(0))
        cash(0).setCaption(QString::number(gold, 'f', 0) + QStringLiteral("金币"));
    QString text = m.text;
    // Each "%d", in either case, becomes the amount without its sign, so -200 shows as 200.
    text.replace(QRegularExpression(QStringLiteral("%d"), QRegularExpression::CaseInsensitiveOption),
                 QString::number(std::fabs(m.amount), 'f', 0));
    chat::AddSysMsg(c, text);
}

void ReceiveNotice(Client& c, const MsgFrame& f)
{
    const wire::ServerNotice n = wire::DecodeServerNotice(f);
    if (n.subtype > 32767)
        return ignoreNotice(n);
    QString text = n.text;
    switch (n.subtype) {
    case 1: return prizePool(c, n);
    case 5: return greeting(c, n);
    case 6: return tickerLine(c, n);
    case 7: return reward(c, n);
    case 8: return wealthLine(c, n);
    default: return chat::AddSysMsg(c, text);
    }
}

void ReceiveMarqueeNotice(Client& c, const MsgFrame& f)
{
    c.view.MainForm.moveWord1.Add(wire::DecodeMarqueeNotice(f).text);
}

void ReceiveSeatGold(Client& c, const MsgFrame& f)
{
    const wire::SeatGoldChange msg = wire::DecodeSeatGoldChange(f);
    // Only seats 1 and 2 are searched and the first with the account wins; an unknown account
    // changes nothing.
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
