// The desktop gets the escaped link exactly as the program wrote it.
#include "qt/QtBrowser.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

namespace {

// Records each URL handed to its open slot, in encoded form.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QByteArray> seen;
public slots:
    void open(const QUrl& url) { seen << url.toEncoded(); }
};

TEST(QtBrowser, PassesTheEscapedLinkOnUnchanged)
{
    UrlCatcher catcher;
    // Registering this catcher as the http handler makes openUrl reach it rather than the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    torvelle::QtBrowser browser;
    browser.openUrl(QStringLiteral("http://site.test/chongzhi/member.php?l=a%20b&z=%D5%C5&m=x"));
    // The handler is removed before any assertion can return early, so it never outlives the
    // catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    ASSERT_EQ(catcher.seen.size(), 1);
    EXPECT_EQ(catcher.seen[0], "http://site.test/chongzhi/member.php?l=a%20b&z=%D5%C5&m=x");
}

} // namespace

#include "QtBrowserTest.moc"
