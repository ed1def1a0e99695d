#pragma once
// The web site's pages that the shop opens in the user's browser: the
// signed VIP recharge page, the exchange page and the two recharge pages,
// and the recharge buttons of the cigarette order panel.
#include <QByteArray>
#include <QString>

namespace torvelle {
struct Client;
namespace rewards {

// The link as the browser gets it: spaces, control and non-ASCII
// characters percent-encoded, the latter as their GBK bytes.
QString EscapeLink(const QString& link);

// The VIP recharge page, signed with the account and the plug-in's token;
// built on first use, then kept for the run.
QString VipUrl(Client& c);
QString ExchangeUrl(const Client& c);
// Element 1: the bank payment page; 2: the online payment page.
QString RechargeUrl(const Client& c, int index);

void OpenVipPage(Client& c);
void OpenExchangePage(Client& c);

void img_chzhi_MouseMove(Client& c, int index);
void img_chzhi_Click(Client& c, int index);
void WireShopLinks(Client& c);

} // namespace rewards
} // namespace torvelle
