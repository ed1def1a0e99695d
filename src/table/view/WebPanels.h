#pragma once
// The table's three advertisement panels. A navigation fetches the page
// (http and https only, the panel's earlier request cancelled) and raises
// the panel's events as the request ends: DownloadComplete, then
// DocumentComplete on success; NavigateError on a failure, then
// DocumentComplete when the error reply carried a page. A refused address
// fails at once, before its navigator shows the panel. A loaded panel shows
// the page laid out (ui::WebPage); a left click on one of its http or https
// links opens the link in the desktop browser, any other click nothing (no
// panel ever shows a context menu).
#include "platform/HttpDownload.h"

namespace torvelle {
struct Table;
namespace view {

// Panels are numbered 1 to 3 (WebBrowser1..3).
void WebBrowser_DownloadComplete(Table& c, int panel, const HttpDownload::Result& reply);
void WebBrowser_DocumentComplete(Table& c, int panel);
void WebBrowser_NavigateError(Table& c, int panel);

// Whether a navigator is to leave the panel it just sent away hidden: its
// navigation failed already (panel 3), or any of its navigations ever
// failed (panels 1 and 2).
bool WebPanelFailed(const Table& c, int panel);

// Hooks navigation and clicks of the three panels.
void WireWebPanels(Table& c);

} // namespace view
} // namespace torvelle
