/*
 * Builds the reply for each advertisement path: small HTML pages from one template, plus the coin
 * picture from picgen. Paths are matched exactly, query string included, and an unknown path gets
 * an empty body.
 */
#include "AdPages.h"

#include "AdPictures.h"
#include "wire/Gbk.h"

#include <QString>

namespace tableserver {

namespace {

const QByteArray Utf8Html = "text/html; charset=utf-8";

// Six lowercase hex digits, zero-padded, so 0x1F5F3F gives "#1f5f3f".
QString colour(unsigned rgb) { return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')); }

// A small page: the coin beside (or above) a line of text on the ground.
QString page(const QString& title, unsigned ground, const QString& text, bool wide, const QString& meta = {})
{
    const QString coin = QStringLiteral("<img src=\"/ad/coin.gif\" width=\"40\" height=\"40\">");
    const QString line = QStringLiteral("<font color=\"#FFFFFF\"><b>%1</b></font>").arg(text);
    // Wide pages put the coin and the text side by side in a table 75 pixels high; narrow pages
    // stack them in a centred paragraph.
    const QString body = wide ? QStringLiteral("<table width=\"100%\" height=\"75\" cellspacing=\"0\" cellpadding=\"4\"><tr>"
                                               "<td width=\"48\" valign=\"middle\">%1</td>"
                                               "<td align=\"center\" valign=\"middle\">%2</td></tr></table>")
                                    .arg(coin, line)
                              : QStringLiteral("<p align=\"center\">%1<br>%2</p>").arg(coin, line);
    return QStringLiteral("<html><head>%1<title>%2</title></head><body bgcolor=\"%3\">%4</body></html>")
        .arg(meta, title, colour(ground), body);
}

AdPage banner(const QString& text)
{
    const QString meta = QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">");
    // The page is encoded to GBK and its type names no character set, so only the gb2312 meta
    // tells the browser how to read it.
    return {torvelle::gbk::encode(page(QStringLiteral("横幅"), BannerGround, text, true, meta)), "text/html"};
}

} // namespace

AdPage adPageFor(const QByteArray& path)
{
    if (path == "/ad/coin.gif")
        return {picgen::adCoinGif(), "image/gif"};
    if (path == "/ad/table")
        return {page(QStringLiteral("广告"), TableAdGround, QStringLiteral("牌桌广告"), false).toUtf8(), Utf8Html};
    if (path == "/ad/table.gamead")
        return {page(QStringLiteral("换座"), SeatChangeGround, QStringLiteral("随机换座中"), false).toUtf8(),
                Utf8Html};
    if (path == "/ad/pellanmj.php")
        return banner(QStringLiteral("新春大赛 天天送翡翠"));
    if (path == "/ad/adormel.php?cat=kktorv")
        return banner(QStringLiteral("小屏横幅 天天送翡翠"));
    // An empty body marks a path that is not an advertisement; AdServer then tries its other
    // pages.
    return {};
}

} // namespace tableserver
