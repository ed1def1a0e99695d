#include "qt/QtBrowser.h"

#include <QDesktopServices>
#include <QUrl>

namespace torvelle {

void QtBrowser::openUrl(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url));
}

} // namespace torvelle
