/*
 * Builds the shop's links from SiteHost and opens them in the browser, escaping each link first.
 * The VIP link is built once from the login name and token and is then cached in c.shop.VipUrl.
 */
#include "rewards/ShopLinks.h"

#include "client/Client.h"
#include "dispatch/TableHelpers.h"
#include "wire/Gbk.h"
#include "wire/Md5.h"

namespace torvelle::rewards {

namespace {

const QString Salt = QStringLiteral("pelrodun");

void open(Client& c, const QString& link) { c.platform.browser.openUrl(EscapeLink(link)); }

bool needsEscape(char16_t ch) { return ch <= 0x20 || ch >= 0x7F; }

} // namespace

QString EscapeLink(const QString& link)
{
    QString out;
    out.reserve(link.size());
    for (qsizetype i = 0; i < link.size(); ++i) {
        const QChar ch = link.at(i);
        // Printable ASCII passes through. A space, a control character or any non-ASCII character
        // becomes %XX for each byte gbk::encode gives, in upper-case hex, so a space gives %20.
        if (!needsEscape(ch.unicode())) {
            out += ch;
            continue;
        }
        // A surrogate pair is encoded as one character, and the loop then skips its low half.
        const qsizetype n = ch.isHighSurrogate() && i + 1 < link.size() ? 2 : 1;
        for (const char b : gbk::encode(link.mid(i, n)))
            out += QStringLiteral("%%1").arg(uint8_t(b), 2, 16, QLatin1Char('0')).toUpper();
        i += n - 1;
    }
    return out;
}

QString VipUrl(Client& c)
{
    QString& url = c.shop.VipUrl;
    // Only a blank cached link is rebuilt, so a later change of login or token keeps the old link.
    if (url.trimmed().isEmpty()) {
        const QString& login = c.conn.LoginName;
        const QString& token = c.rewards.VipToken;
        // The last field is md5::MD5String of the login, the token and Salt joined together.
        url = c.shop.SiteHost + QStringLiteral("/chongzhi/member.php?l=") + login + QStringLiteral("&z=") + token
            + QStringLiteral("&m=") + md5::MD5String(login + token + Salt);
    }
    return url;
}

QString ExchangeUrl(const Client& c) { return c.shop.SiteHost + QStringLiteral("/duihuan"); }

QString RechargeUrl(const Client& c, int index)
{
    return c.shop.SiteHost + (index == 1 ? QStringLiteral("/netpay/netpaylog.php") : QStringLiteral("/onlinepay"));
}

void OpenVipPage(Client& c) { open(c, VipUrl(c)); }

void OpenExchangePage(Client& c) { open(c, ExchangeUrl(c)); }

void img_chzhi_MouseMove(Client& c, int index)
{
    ui::Image& b = c.view.MainForm.img_chzhi(index);
    if (b.Tag.toInt() != 1) {
        b.Tag = QStringLiteral("1");
        // Tag 1 marks the hover picture as loaded, so it loads only once; index 2 loads picture
        // 784.
        dispatch::LoadPic(c, b, 778 + 3 * index);
    }
}

void img_chzhi_Click(Client& c, int index)
{
    ui::Image& b = c.view.MainForm.img_chzhi(index);
    // Tag 2 lets each button open its page only once while the tag stays.
    if (b.Tag.toInt() == 2)
        return;
    b.Tag = QStringLiteral("2");
    open(c, RechargeUrl(c, index));
}

void WireShopLinks(Client& c)
{
    Client* cl = &c;
    auto& buttons = c.view.MainForm.img_chzhi;
    buttons.onMouseMove = [cl](int i, int, int, double, double) { img_chzhi_MouseMove(*cl, i); };
    buttons.onClick = [cl](int i) { img_chzhi_Click(*cl, i); };
}

} // namespace torvelle::rewards
