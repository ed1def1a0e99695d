// The advertisement panels over the fake downloader: what is fetched, the
// events each end of a request raises (seen as place, visibility, z-order
// and failure flags), the refused addresses and the clicks.
#include "view/WebPanels.h"

#include "dispatch_fixture.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

using Result = HttpDownload::Result;

const Result Page{true, true, {}, "<html><head><title>广告</title></head></html>", 200};
const Result NotFound{false, true, {}, "<html><title>404</title></html>", 404};
const Result NoConnection{false, false, {}, {}, 0};

class WebPanelsTest : public DispatchTest {
protected:
    WebPanelsTest() { view::WireWebPanels(c); }

    void login(const char* url)
    {
        MsgFrame f = F(18, 0, 0, {3, 0x1F, 0, 1});
        PutText(f, 16, url);
        feed(f);
    }
    const fake::FakeHttpDownload::Request& request(int id) { return w.http().requests()[id - 1]; }
    bool inFront(const ui::Control& ctl) { return m.Pic1.controls().back() == &ctl; }
    QRectF place(const ui::Control& ctl) { return {ctl.Left, ctl.Top, ctl.Width, ctl.Height}; }
};

TEST_F(WebPanelsTest, LoginLoadsBothPanelsOntoTheirFrames)
{
    login("http://127.0.0.1:8081/ad/t");
    ASSERT_EQ(w.http().requests().size(), 2);
    EXPECT_EQ(request(1).url, "http://127.0.0.1:8081/ad/t");
    EXPECT_EQ(request(2).url, "http://127.0.0.1:1/ad/pellanmj.php");

    m.WebBrowser1.Move(0, 0);
    ASSERT_TRUE(w.http().complete(1, Page));
    EXPECT_EQ(place(m.WebBrowser1), QRectF(938, 682, 82, 80));
    EXPECT_TRUE(m.WebBrowser1.Visible);
    EXPECT_TRUE(inFront(m.WebBrowser1));
    EXPECT_EQ(m.WebBrowser1.title(), "广告");

    m.WebBrowser2.Visible = false;
    ASSERT_TRUE(w.http().complete(2, Page));
    EXPECT_EQ(place(m.WebBrowser2), QRectF(360, 8, 300, 75));
    EXPECT_TRUE(m.WebBrowser2.Visible);
    EXPECT_TRUE(inFront(m.WebBrowser2));
}

TEST_F(WebPanelsTest, AFailedPanelStaysHidden)
{
    for (int panel : {1, 2}) {
        ui::WebBrowser& web = panel == 1 ? m.WebBrowser1 : m.WebBrowser2;
        const int16_t& flag = panel == 1 ? c.view.AdFailed : c.view.AdFailed2;
        web.Visible = true;
        web.Navigate("http://127.0.0.1:1/a");
        ASSERT_TRUE(w.http().complete(w.http().lastId(), NotFound));
        EXPECT_FALSE(web.Visible) << panel;
        EXPECT_EQ(flag, True) << panel;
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
    EXPECT_TRUE(request(1).cancelled);
    EXPECT_FALSE(w.http().complete(1, NotFound));
    EXPECT_EQ(c.view.AdFailed, False);
    ASSERT_TRUE(w.http().complete(2, Page));
    EXPECT_TRUE(m.WebBrowser1.Visible);
}

TEST_F(WebPanelsTest, OnlyWebAddressesAreFetched)
{
    for (const char* url : {"file:///etc/passwd", "javascript:x", "", "http://", "ftp://127.0.0.1/a"}) {
        c.view.AdFailed = False;
        m.WebBrowser1.Visible = true;
        m.WebBrowser1.Navigate(url);
        EXPECT_FALSE(m.WebBrowser1.Visible) << url;
        EXPECT_EQ(c.view.AdFailed, True) << url;
        m.WebBrowser1.onMouseUp(ui::LeftButton, 0, 1, 1);
    }
    EXPECT_TRUE(w.http().requests().isEmpty());
    EXPECT_TRUE(w.browser().urls().isEmpty());
}

TEST_F(WebPanelsTest, LeftClickOpensTheAddressRightClickNothing)
{
    m.WebBrowser2.Navigate("https://127.0.0.1:1/ad/p");
    ASSERT_TRUE(w.http().complete(1, Page));
    for (ui::WebBrowser* web : {&m.WebBrowser1, &m.WebBrowser2, &m.WebBrowser3}) {
        ASSERT_TRUE(web->onMouseUp);
        web->onMouseUp(ui::RightButton, 0, 1, 1);
        EXPECT_FALSE(web->onClick);   // no menu, nothing else
    }
    m.WebBrowser2.onMouseUp(ui::LeftButton, 0, 1, 1);
    EXPECT_EQ(w.browser().urls(), QStringList{"https://127.0.0.1:1/ad/p"});
}

TEST(PageTitle, FromTheMarkup)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"<TITLE lang=zh>\n 广告 页 </TITLE>", "广告 页"},
        {"<html><body>none</body></html>", ""},
        {"<title>open", ""},
    };
    for (const auto& [page, title] : cases)
        EXPECT_EQ(view::PageTitle(page), title) << page.toStdString();
}

} // namespace
} // namespace torvelle::testing
