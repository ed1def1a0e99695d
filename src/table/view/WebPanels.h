#pragma once
// The table's three advertisement panels. A navigation fetches the page
// (http and https only, the panel's earlier request cancelled) and raises
// the panel's events as the request ends: DownloadComplete, then
// DocumentComplete on success; NavigateError on a failure, then
// DocumentComplete when the error reply carried a page. A loaded panel
// shows the page's title above its address; a left click opens that
// address in the desktop browser, a right click nothing (no panel ever
// shows a context menu).
#include <QByteArray>
#include <QString>

namespace torvelle {
struct Table;
namespace view {

// Panels are numbered 1 to 3 (WebBrowser1..3).
void WebBrowser_DownloadComplete(Table& c, int panel, const QByteArray& page);
void WebBrowser_DocumentComplete(Table& c, int panel);
void WebBrowser_NavigateError(Table& c, int panel);

// The text of the page's <title>, entities of the markup left as they are;
// empty when it has none.
QString PageTitle(const QByteArray& page);

// Hooks navigation and clicks of the three panels.
void WireWebPanels(Table& c);

} // namespace view
} // namespace torvelle
