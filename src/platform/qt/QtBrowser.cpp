#include "qt/QtBrowser.h"

#include <QDesktopServices>
#include <QUrl>

namespace torvelle {

// The link comes escaped already (its non-ASCII characters as their GBK
// bytes): it goes to the desktop as it is, not re-encoded.
void QtBrowser::openUrl(const QString& url)
{
    QDesktopServices::openUrl(QUrl::fromEncoded(url.toLatin1(), QUrl::TolerantMode));
}

} // namespace torvelle
