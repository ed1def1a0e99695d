#pragma once
// The shop's windows (goods, VIP, jade exchange) and its web links.
#include "rewards/ExchangeWindow.h"
#include "rewards/GoodsWindow.h"
#include "rewards/VipWindow.h"

#include "platform/HttpDownload.h"

#include <QString>

namespace torvelle {
struct Client;
namespace rewards {

struct ShopState {
    explicit ShopState(Client& c);

    ui::LazyForm<GoodsForm> FrmGoods;
    ui::LazyForm<VipForm> FrmVip;
    ui::LazyForm<ExchangeForm> exchangeFrm;
    // The web site's address (scheme and host, no trailing slash).
    QString SiteHost = QStringLiteral("http://www.vemba.net");
    // The signed VIP link once built.
    QString VipUrl;
    // The goods picture transfer that runs (0: none), and what one may take.
    int GoodsRequest = 0;
    HttpDownload::Limits GoodsLimits{};
};

} // namespace rewards
} // namespace torvelle
