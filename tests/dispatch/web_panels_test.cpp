// The advertisement panels over the fake downloader: what is fetched, the
// events each end of a request raises (seen as place, visibility, z-order
// and failure flags), the refused addresses and the clicks.
#include "ui/PageText.h"
#include "view/WebPanels.h"

#include "dispatch_fixture.h"
#include "play/Countdowns.h"
#include "ui/WebPage.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

using Result = HttpDownload::Result;

// A successful page with status 200 and a UTF-8 title, which the first test expects to see as
// panel 1's title.
const Result Page{true, true, {}, "<html><head><meta charset=\"utf-8\"><title>广告</title></head></html>", 200};
// A response whose first flag is false and whose status is 404; on panels 1 and 2 it sets that
// panel's failure flag and hides the panel.
const Result NotFound{false, true, {}, "<html><title>404</title></html>", 404};
// No flags, no body and status 0; panel 3 hides on it without touching AdFailed or AdFailed2.
const Result NoConnection{false, false, {}, {}, 0};

class WebPanelsTest : public DispatchTest {
protected:
    // Hooks the panels' events into the fixture's client before each test, so completions and
    // refusals reach the view state.
    WebPanelsTest() { view::WireWebPanels(c); }

    void login(const char* url)
    {
        // Feeds a type-18 frame with the address written at offset 16; the first test shows it
        // requests that address for panel 1 and then the banner's own address for panel 2.
        MsgFrame f = F(18, 0, 0, {3, 0x1F, 0, 1});
        PutText(f, 16, url);
        feed(f);
    }
    // Ids are 1-based, so request(1) is element 0 of the downloader's list.
    const fake::FakeHttpDownload::Request& request(int id) { return w.http().requests()[id - 1]; }
    // Front means last in Pic1's control list, which is the top of the z-order.
    bool inFront(const ui::Control& ctl) { return m.Pic1.controls().back() == &ctl; }
    QRectF place(const ui::Control& ctl) { return {ctl.Left, ctl.Top, ctl.Width, ctl.Height}; }
};

TEST_F(WebPanelsTest, LoginLoadsBothPanelsOntoTheirFrames)
{
    login("http://127.0.0.1:8081/ad/t");
    ASSERT_EQ(w.http().requests().size(), 2);
    EXPECT_EQ(request(1).url, "http://127.0.0.1:8081/ad/t");
    EXPECT_EQ(request(2).url, "http://127.0.0.1:1/ad/pellanmj.php");

    // The panel is moved away first, so the place checked below must come from the completion
    // itself.
    m.WebBrowser1.Move(0, 0);
    ASSERT_TRUE(w.http().complete(1, Page));
    EXPECT_EQ(place(m.WebBrowser1), QRectF(938, 682, 82, 80));
    EXPECT_TRUE(m.WebBrowser1.Visible);
    EXPECT_TRUE(inFront(m.WebBrowser1));
    EXPECT_EQ(m.WebBrowser1.title(), "广告");

    // Hidden beforehand, so the Visible check below shows that the completion brings the panel
    // back.
    m.WebBrowser2.Visible = false;
    ASSERT_TRUE(w.http().complete(2, Page));
    EXPECT_EQ(place(m.WebBrowser2), QRectF(360, 8, 300, 75));
    EXPECT_TRUE(m.WebBrowser2.Visible);
    EXPECT_TRUE(inFront(m.WebBrowser2));
}

TEST_F(WebPanelsTest, AFailedPanelStaysHidden)
{
    // The same steps run for panel 1 with AdFailed and for panel 2 with AdFailed2.
    for (int panel : {1, 2}) {
        ui::WebBrowser& web = panel == 1 ? m.WebBrowser1 : m.WebBrowser2;
        const int16_t& flag = panel == 1 ? c.view.AdFailed : c.view.AdFailed2;
        web.Visible = true;
        web.Navigate("http://127.0.0.1:1/a");
        ASSERT_TRUE(w.http().complete(w.http().lastId(), NotFound));
        EXPECT_FALSE(web.Visible) << panel;
        EXPECT_EQ(flag, True) << panel;
        // A good page after a failure leaves the panel hidden: the failure holds for the rest of
        // the run.
        web.Navigate("http://127.0.0.1:1/b");
        ASSERT_TRUE(w.http().complete(w.http().lastId(), Page));
        EXPECT_FALSE(web.Visible) << panel;
    }
}

TEST_F(WebPanelsTest, PanelThreeFailsWithoutAFlagAndShowsAgain)
{
    c.play.GameAdUrl = "http://127.0.0.1:1/x.gamead";
    m.WebBrowser3.Navigate(c.play.GameAdUrl);
    m.WebBrowser3.Visible = true;
    ASSERT_TRUE(w.http().complete(w.http().lastId(), NoConnection));
    EXPECT_FALSE(m.WebBrowser3.Visible);
    // The or of both flags is zero only if neither flag was set by panel 3's failure.
    EXPECT_EQ(c.view.AdFailed | c.view.AdFailed2, 0);
    m.WebBrowser3.Navigate(c.play.GameAdUrl);
    m.WebBrowser3.Visible = true;   // its navigator shows it
    ASSERT_TRUE(w.http().complete(w.http().lastId(), Page));
    EXPECT_TRUE(m.WebBrowser3.Visible);
}

TEST_F(WebPanelsTest, ANewNavigationCancelsThePendingOne)
{
    m.WebBrowser1.Navigate("http://127.0.0.1:1/old");
    m.WebBrowser1.Navigate("http://127.0.0.1:1/new");
    // The second Navigate cancels the first request before it ends.
    EXPECT_TRUE(request(1).cancelled);
    // complete reports false for a cancelled request, and the late 404 raises no failure flag.
    EXPECT_FALSE(w.http().complete(1, NotFound));
    EXPECT_EQ(c.view.AdFailed, False);
    ASSERT_TRUE(w.http().complete(2, Page));
    EXPECT_TRUE(m.WebBrowser1.Visible);
}

TEST_F(WebPanelsTest, OnlyWebAddressesAreFetched)
{
    // Each address is refused inside Navigate, so the panel hides and the flag is set with no
    // fetch; the left click that follows must open nothing.
    for (const char* url : {"file:///etc/passwd", "javascript:x", "", "http://", "ftp://127.0.0.1/a"}) {
        c.view.AdFailed = False;
        m.WebBrowser1.Visible = true;
        m.WebBrowser1.Navigate(url);
        EXPECT_FALSE(m.WebBrowser1.Visible) << url;
        EXPECT_EQ(c.view.AdFailed, True) << url;
        m.WebBrowser1.onMouseUp(ui::LeftButton, 0, 1, 1);
    }
    // Neither the downloader nor the outside browser received any of the addresses.
    EXPECT_TRUE(w.http().requests().isEmpty());
    EXPECT_TRUE(w.browser().urls().isEmpty());
}

TEST_F(WebPanelsTest, OnlyALeftClickOnAWebLinkOpensIt)
{
    // Each case pairs an href with the addresses a left click must open; the relative href
    // resolves against the panel's page, and the other schemes open nothing.
    const struct {
        const char* href;
        QStringList opened;
    } cases[] = {
        {"/go?id=7", {"http://127.0.0.1:1/go?id=7"}},
        {"https://pay.example/x", {"https://pay.example/x"}},
        {"mailto:ad@example.com", {}},
        {"javascript:alert(1)", {}},
        {"file:///etc/passwd", {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.href);
        w.browser().clear();
        m.WebBrowser2.Navigate("http://127.0.0.1:1/ad/p");
        // The picture is 300 by 40, so a click at y 10 lands on the link and a click at y 60 lands
        // below it.
        const QByteArray page = QByteArray("<a href=\"") + k.href + "\"><img src=\"c.gif\" width=300 height=40></a>";
        ASSERT_TRUE(w.http().complete(w.http().lastId(), {true, true, {}, page, 200}));
        // A right click on the link opens nothing.
        m.WebBrowser2.onMouseUp(ui::RightButton, 0, 10, 10);
        m.WebBrowser2.onMouseUp(ui::LeftButton, 0, 10, 60);   // below the link
        EXPECT_TRUE(w.browser().urls().isEmpty());
        m.WebBrowser2.onMouseUp(ui::LeftButton, 0, 10, 10);
        EXPECT_EQ(w.browser().urls(), k.opened);
    }
    for (ui::WebBrowser* web : {&m.WebBrowser1, &m.WebBrowser2, &m.WebBrowser3})
        EXPECT_FALSE(web->onClick);   // no menu, nothing else
}

TEST_F(WebPanelsTest, APageShowsInItsCharacterSetWithItsPicture)
{
    m.WebBrowser2.Navigate("http://127.0.0.1:1/ad/pellanmj.php");
    // The header names no charset, so only the meta tag decides how these bytes are read; the
    // expectations give the decoded title and text.
    const QByteArray gbk = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">"
                           "<title>\xBA\xE1\xB7\xF9</title><img src=\"coin.gif\">\xCC\xEC\xCC\xEC\xCB\xCD";
    ASSERT_TRUE(w.http().complete(1, {true, true, "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n", gbk, 200}));
    ASSERT_TRUE(m.WebBrowser2.page());
    EXPECT_EQ(m.WebBrowser2.title(), QStringLiteral("横幅"));
    EXPECT_TRUE(m.WebBrowser2.page()->text().contains(QStringLiteral("天天送")));
    // The picture's relative src resolves against the page's /ad/ folder and becomes the newest
    // request.
    EXPECT_EQ(w.http().requests().last().url, "http://127.0.0.1:1/ad/coin.gif");
    EXPECT_TRUE(m.WebBrowser2.Visible);

    m.WebBrowser2.Navigate("http://127.0.0.1:1/ad/other");
    // The index here is 0-based, so [1] is the picture request made after the page.
    EXPECT_TRUE(w.http().requests()[1].cancelled) << "the next navigation cancels the picture";
    EXPECT_TRUE(m.WebBrowser2.page()->isEmpty());
}

TEST_F(WebPanelsTest, ARefusedAddressLeavesItsPanelHiddenThoughItsNavigatorShowsIt)
{
    // The ftp address is refused for panel 1 only; the banner request still goes out.
    login("ftp://127.0.0.1/ad");
    EXPECT_FALSE(m.WebBrowser1.Visible);
    EXPECT_EQ(c.view.AdFailed, True);
    EXPECT_TRUE(m.WebBrowser2.Visible) << "the banner is fetched";
    // A valid address on a second login still leaves panel 1 hidden, because AdFailed is already
    // set.
    login("http://127.0.0.1:1/ad/table");
    EXPECT_FALSE(m.WebBrowser1.Visible) << "for good";
    // lastId() - 1 is panel 1's request, since the banner is requested after it.
    ASSERT_TRUE(w.http().complete(w.http().lastId() - 1, Page));
    EXPECT_FALSE(m.WebBrowser1.Visible);

    // A seat change with no page for panel 3, then one with a page.
    c.play.GameAdUrl.clear();
    // Panel 3's flag follows each StartShuffle: an empty GameAdUrl sets AdFailed3 and hides the
    // panel, and an address clears the flag and shows it again.
    play::StartShuffle(c);
    EXPECT_FALSE(m.WebBrowser3.Visible);
    EXPECT_EQ(c.view.AdFailed3, True);
    c.play.GameAdUrl = "http://127.0.0.1:1/ad/table.gamead";
    play::StartShuffle(c);
    EXPECT_TRUE(m.WebBrowser3.Visible);
    EXPECT_EQ(c.view.AdFailed3, False);
}

TEST_F(WebPanelsTest, AHostilePageLeavesTheTableWorkingAndShowsWhatItCouldLoad)
{
    login("http://127.0.0.1:1/ad/table");
    // The two relative srcs, one of them rooted at /, are fetched from the page's host; the file:
    // src is never requested.
    QByteArray page = "<p>\xC5\xC6\xD7\xC0</p><img src=\"big.gif\"><img src=\"/dev/zero\"><img src=\"file:///dev/zero\">";
    // 30000 rounds of unclosed nested tags; the body is then cut to MaxBody before it is
    // delivered.
    page += QByteArray("<div><table><tr><td><font color=red>").repeated(30000);
    ASSERT_TRUE(w.http().complete(1, {true, false, {}, page.left(HttpDownload::MaxBody), 200}));
    EXPECT_TRUE(m.WebBrowser1.Visible);
    EXPECT_TRUE(m.WebBrowser1.page()->text().startsWith(QStringLiteral("牌桌")));
    const QStringList pictures = {"http://127.0.0.1:1/ad/big.gif", "http://127.0.0.1:1/dev/zero"};
    // Requests are panel 1's page, the banner, and then the two pictures in page order.
    ASSERT_EQ(w.http().requests().size(), 4);   // the banner's page, then the two pictures
    EXPECT_EQ(w.http().requests()[2].url, pictures[0]);
    EXPECT_EQ(w.http().requests()[3].url, pictures[1]);
    ASSERT_TRUE(w.http().complete(3, {true, false, {}, QByteArray(256 * 1024, 'G'), 200}));   // over the cap
    ASSERT_TRUE(w.http().complete(4, {false, false, {}, QByteArray(1000, '\0'), 200}));      // cut off

    // The banner never ends: its panel waits blank, the table goes on.
    EXPECT_FALSE(w.http().requests()[1].done);
    // A type-20 frame still reaches dispatch and sets SessionBytes while the banner is pending.
    feed(F(20, 0, 0, {}, {{260, 0x33}, {261, 0x44}}));
    EXPECT_EQ(c.conn.SessionBytes, (std::array<uint8_t, 2>{0x33, 0x44}));
}

TEST(PageTitle, FromTheMarkup)
{
    // Cases: the tag is matched in any case with attributes, and surrounding whitespace is trimmed
    // while inner spaces stay; with no title or an unclosed one, the result is empty.
    const std::pair<QByteArray, QString> cases[] = {
        {"<TITLE lang=zh>\n 广告 页 </TITLE>", "广告 页"},
        {"<html><body>none</body></html>", ""},
        {"<title>open", ""},
    };
    for (const auto& [page, title] : cases)
        EXPECT_EQ(ui::PageTitle(QString::fromUtf8(page)), title) << page.toStdString();
}

} // namespace
} // namespace torvelle::testing
