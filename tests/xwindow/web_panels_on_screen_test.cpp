// The advertisement panels on the X server, fetched with the program's own
// downloader from the stand-in server's pages on loopback: the banner's and
// the table page's grounds and turning coins inside their panels'
// rectangles; and hostile pages that leave the table working and the panels
// showing what they could load.
#include "AdPages.h"
#include "AdPictures.h"
#include "AdServer.h"
#include "ui/WebPage.h"
#include "xwindow/RealTable.h"

namespace torvelle::testing {
namespace {

class WebPanelsOnScreen : public RealTable {
protected:
    WebPanelsOnScreen() : RealTable(true) {}

    void SetUp() override
    {
        RealTable::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(ads.listen(0));
        c.view.AdHost = QStringLiteral("http://127.0.0.1:%1").arg(ads.port());
    }

    // The login reply, accepted, naming the table page.
    void login(const QString& url)
    {
        MsgFrame f;
        f[3] = 18;
        f.setWord(0, 3);
        f.setWord(1, 0x1F);
        f.setWord(3, 1);
        const QByteArray bytes = url.toLatin1();
        for (int i = 0; i < bytes.size(); ++i)
            f[std::size_t(16 + i)] = uint8_t(bytes[i]);
        receive(f);
    }

    // Lets events run until the panel shows its page with all its pictures
    // in (those that came and those that failed).
    static bool loaded(const ui::WebBrowser& web)
    {
        return QTest::qWaitFor(
            [&] { return web.Visible && web.page() && !web.page()->isEmpty() && !web.page()->loading(); }, 30000);
    }

    // Pixels of the last shot inside a control's rectangle within 16 of a
    // colour in each channel.
    int pixelsOf(const ui::Control& control, unsigned rgb) const
    {
        const QColor want = QColor::fromRgb(rgb);
        const double upp = control.parent().unitsPerPixel();
        const QRect r = QRectF(ui::pixelOrigin(control), QSizeF(control.Width / upp, control.Height / upp)).toRect()
                        & shot.rect();
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor got = shot.pixelColor(x, y);
                n += std::abs(got.red() - want.red()) < 16 && std::abs(got.green() - want.green()) < 16
                     && std::abs(got.blue() - want.blue()) < 16;
            }
        return n;
    }

    tableserver::AdServer ads;
};

TEST_F(WebPanelsOnScreen, TheBannerAndTheTablePageShowTheirGroundsAndCoinsInTheirPanels)
{
    auto& f = c.view.MainForm;
    login(ads.tablePageUrl());
    ASSERT_TRUE(loaded(f.WebBrowser1));
    ASSERT_TRUE(loaded(f.WebBrowser2));
    ASSERT_NE(shown(f), nullptr) << "the screen shows the panels";
    EXPECT_TRUE(shot.save(test::outputDir() + QStringLiteral("/web-panels.png")));

    const int coin = int(0.6 * picgen::AdCoinSide * picgen::AdCoinSide);
    EXPECT_GT(pixelsOf(f.WebBrowser2, tableserver::BannerGround), 300 * 75 / 2) << "the banner's ground";
    EXPECT_GT(pixelsOf(f.WebBrowser2, picgen::AdCoinGold), coin / 2) << "the banner's coin";
    EXPECT_GT(pixelsOf(f.WebBrowser2, 0xFFFFFF), 100) << "the banner's text";
    EXPECT_GT(pixelsOf(f.WebBrowser1, tableserver::TableAdGround), 82 * 80 / 3) << "the table page's ground";
    EXPECT_GT(pixelsOf(f.WebBrowser1, picgen::AdCoinGold), coin / 2) << "the table page's coin";
    EXPECT_EQ(f.WebBrowser2.title(), QStringLiteral("横幅"));
}

TEST_F(WebPanelsOnScreen, HostilePagesLeaveTheTableWorkingAndThePanelsShowingWhatTheyCouldLoad)
{
    using Fault = tableserver::AdServer::Fault;
    auto& f = c.view.MainForm;
    QByteArray nested = QStringLiteral("<body bgcolor=\"#1F5F3F\"><b>牌桌</b>").toUtf8()
                        + "<img src=\"/ad/big.gif\"><img src=\"/dev/zero\"><img src=\"file:///dev/zero\">";
    while (nested.size() < HttpDownload::MaxBody)
        nested += "<div><table><tr><td><font color=red>";
    ads.serve("/ad/table", nested);
    ads.setFault("/ad/big.gif", Fault{0, 0, 0, 0, Fault::Body::Huge});   // over the picture cap
    ads.setFault("/ad/pellanmj.php", Fault{0, 0, 0, 0, Fault::Body::Endless});   // never ends

    login(ads.tablePageUrl());
    ASSERT_TRUE(loaded(f.WebBrowser1));
    ASSERT_TRUE(loaded(f.WebBrowser2));
    EXPECT_TRUE(f.WebBrowser1.page()->text().startsWith(QStringLiteral("牌桌")));
    EXPECT_EQ(f.WebBrowser1.page()->picturesAsked().size(), 2);   // not the file
    EXPECT_TRUE(f.WebBrowser2.page()->text().startsWith(QLatin1String("zzzz")));
    ASSERT_NE(shown(f), nullptr) << "the table still paints";
    EXPECT_TRUE(shot.save(test::outputDir() + QStringLiteral("/web-panels-hostile.png")));
    EXPECT_GT(pixelsOf(f.WebBrowser1, tableserver::TableAdGround), 82 * 80 / 3);
    EXPECT_EQ(pixelsOf(f.WebBrowser1, picgen::AdCoinGold), 0);

    // The table goes on: the next frame is taken.
    MsgFrame session;
    session[3] = 20;
    session[260] = 0x33;
    session[261] = 0x44;
    receive(session);
    EXPECT_EQ(c.conn.SessionBytes, (std::array<uint8_t, 2>{0x33, 0x44}));
}

} // namespace
} // namespace torvelle::testing
