/*
 * Connects the three web panels to the HTTP client and the desktop browser. Navigating cancels the
 * panel's pending request and checks the address. It then stores the new request id in
 * PanelRequests[panel − 1], and finished turns the reply into the panel events. NavigateError
 * hides a panel and sets its failure flag. DocumentComplete reveals only panels 1 and 2, and only
 * while their flags are clear.
 */
#include "view/WebPanels.h"

#include "table/Table.h"
#include "ui/WebPage.h"

#include <QUrl>

namespace torvelle::view {

namespace {

// A reply status of 400 or above counts as a failure, even when the reply has a body.
constexpr int FirstFailingStatus = 400;

// Returns null for any number outside 1 to 3.
ui::WebBrowser* panelOf(Table& c, int panel)
{
    auto& f = c.view.MainForm;
    switch (panel) {
    case 1: return &f.WebBrowser1;
    case 2: return &f.WebBrowser2;
    case 3: return &f.WebBrowser3;
    default: return nullptr;
    }
}

void finished(Table& c, int panel, const HttpDownload::Result& r)
{
    // The pending id is cleared first, so a later navigate does not cancel a request that has
    // already finished.
    c.view.PanelRequests[std::size_t(panel - 1)] = 0;
    // Status 0 means no reply arrived, so only the error is raised.
    if (r.status == 0) {
        WebBrowser_NavigateError(c, panel);
        return;
    }
    WebBrowser_DownloadComplete(c, panel, r);
    if (r.status >= FirstFailingStatus) {
        WebBrowser_NavigateError(c, panel);
        // An error reply with a body still reaches DocumentComplete. For panels 1 and 2 the flag
        // just set keeps them hidden, and for panel 3 DocumentComplete does nothing.
        if (r.body.isEmpty())
            return;
    }
    WebBrowser_DocumentComplete(c, panel);
}

void navigate(Table& c, int panel, const QString& url)
{
    int& pending = c.view.PanelRequests[std::size_t(panel - 1)];
    if (pending)
        c.platform.http.cancel(pending);
    pending = 0;
    // Only panel 3's failure flag is cleared on each navigation. Once panel 1 or 2 fails, it stays
    // failed.
    if (panel == 3)
        c.view.AdFailed3 = False;
    // A refused address raises the error at once and starts no request.
    if (!ui::IsWebAddress(QUrl(url, QUrl::StrictMode))) {
        WebBrowser_NavigateError(c, panel);
        return;
    }
    pending = c.platform.http.get(url, [&c, panel](const HttpDownload::Result& r) { finished(c, panel, r); });
}

void wirePanel(Table& c, int panel)
{
    ui::WebBrowser& web = *panelOf(c, panel);
    web.bind(c.platform.http, c.platform.timers);
    web.onNavigate = [&c, panel](const QString& url) { navigate(c, panel, url); };
    // Only a left click on an http or https link under the pointer opens the desktop browser.
    web.onMouseUp = [&c, &web](int button, int, double x, double y) {
        const QUrl link = web.linkAt(x, y);
        if (button == ui::LeftButton && ui::IsWebAddress(link))
            c.platform.browser.openUrl(link.toString());
    };
}

} // namespace

// An error reply's page is not laid out: the panel stays hidden over it.
void WebBrowser_DownloadComplete(Table& c, int panel, const HttpDownload::Result& reply)
{
    ui::WebBrowser* web = panelOf(c, panel);
    if (web && reply.status < FirstFailingStatus)
        web->showPage(reply.headers, reply.body);
    else if (web)
        web->clearPage();
}

void WebBrowser_DocumentComplete(Table& c, int panel)
{
    auto& f = c.view.MainForm;
    ViewState& v = c.view;
    if (panel == 1 && !v.AdFailed) {
        f.WebBrowser1.Top = f.Bird.Top + 2;
        f.WebBrowser1.Left = f.Bird.Left + 2;
        f.WebBrowser1.ZOrder(0);
        f.WebBrowser1.Visible = true;
    } else if (panel == 2 && !v.AdFailed2) {
        f.WebBrowser2.Top = f.imgAd2.Top;
        f.WebBrowser2.Left = f.imgAd2.Left;
        f.WebBrowser2.Visible = true;
        f.WebBrowser2.ZOrder(0);
    }
}

void WebBrowser_NavigateError(Table& c, int panel)
{
    ui::WebBrowser* web = panelOf(c, panel);
    if (!web)
        return;
    web->Visible = false;
    // Panels 1 and 2 have their own flags. Any other panel that got past the null check is panel
    // 3.
    int16_t& failed = panel == 1 ? c.view.AdFailed : panel == 2 ? c.view.AdFailed2 : c.view.AdFailed3;
    failed = True;
}

bool WebPanelFailed(const Table& c, int panel)
{
    const ViewState& v = c.view;
    return (panel == 1 ? v.AdFailed : panel == 2 ? v.AdFailed2 : v.AdFailed3) != False;
}

void WireWebPanels(Table& c)
{
    for (int panel = 1; panel <= 3; ++panel)
        wirePanel(c, panel);
}

} // namespace torvelle::view
