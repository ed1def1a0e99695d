// The advertisement panels on the X server, fetched with the program's own
// downloader from the stand-in server's pages on loopback: the banner's and
// the table page's grounds and turning coins inside their panels'
// rectangles; the seat-change page under the seat-change plate, and that
// panel hidden when its page fails; and hostile pages that leave the table
// working and the panels showing what they could load.
#include "AdPages.h"
#include "AdPictures.h"
#include "AdServer.h"
#include "ui/WebPage.h"
#include "view/WebPanels.h"
#include "wire/ServerMessages.h"
#include "xwindow/RealTable.h"

namespace torvelle::testing {
namespace {

class WebPanelsOnScreen : public RealTable, public ::testing::WithParamInterface<QSize> {
protected:
    WebPanelsOnScreen() : RealTable(true) {}
    QSize screenSize() const override { return GetParam(); }

    // A screenshot's file, with the screen's size.
    QString shotFile(const char* step) const
    {
        return test::outputDir() + QStringLiteral("/web-panels%1-%2x%3.png")
                                       .arg(QLatin1String(step))
                                       .arg(GetParam().width())
                                       .arg(GetParam().height());
    }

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

    // The server's seat-change announcement at the end of a hand, after the
    // player's own record, which frees the continue button: the table is
    // formed anew and waits with a seat change due.
    void seatChangeAnnounced()
    {
        MsgFrame own;
        own[3] = 20;
        own[6] = 15;
        FrameWriter(own, 168).bytes("alice");
        receive(own);
        receive(wire::EncodeTableStatus({.kind = wire::TableStatus::TableFormed}));
        receive(wire::EncodeTableStatus({.kind = wire::TableStatus::Waiting, .w1 = 1}));
    }

    // Lets events run until the panel shows its page with all its pictures
    // in (those that came and those that failed).
    static bool loaded(const ui::WebBrowser& web)
    {
        return QTest::qWaitFor(
            [&] { return web.Visible && web.page() && !web.page()->isEmpty() && !web.page()->loading(); }, 30000);
    }

    // A control's area on the screen, in pixels.
    static int area(const ui::Control& control)
    {
        const double upp = control.parent().unitsPerPixel();
        return int(control.Width / upp * control.Height / upp);
    }

    // Pixels of the last shot inside a control's rectangle within 16 of a
    // colour in each channel.
    int pixelsOf(const ui::Control& control, unsigned rgb) const
    {
        const double upp = control.parent().unitsPerPixel();
        const QRectF r(ui::pixelOrigin(control), QSizeF(control.Width / upp, control.Height / upp));
        return pixelsNear(shot, r.toRect(), QColor::fromRgb(rgb), 16);
    }

    tableserver::AdServer ads;
};

TEST_P(WebPanelsOnScreen, TheBannerAndTheTablePageShowTheirGroundsAndCoinsInTheirPanels)
{
    auto& f = c.view.MainForm;
    login(ads.tablePageUrl());
    ASSERT_TRUE(loaded(f.WebBrowser1));
    ASSERT_TRUE(loaded(f.WebBrowser2));
    ASSERT_NE(shown(f), nullptr) << "the screen shows the panels";
    EXPECT_TRUE(shot.save(shotFile("")));

    const int coin = int(0.6 * picgen::AdCoinSide * picgen::AdCoinSide);
    EXPECT_GT(pixelsOf(f.WebBrowser2, tableserver::BannerGround), area(f.WebBrowser2) / 2) << "the banner's ground";
    EXPECT_GT(pixelsOf(f.WebBrowser2, picgen::AdCoinGold), coin / 2) << "the banner's coin";
    EXPECT_GT(pixelsOf(f.WebBrowser2, 0xFFFFFF), 100) << "the banner's text";
    EXPECT_GT(pixelsOf(f.WebBrowser1, tableserver::TableAdGround), area(f.WebBrowser1) / 3) << "the table page's ground";
    EXPECT_GT(pixelsOf(f.WebBrowser1, picgen::AdCoinGold), coin / 2) << "the table page's coin";
    EXPECT_EQ(f.WebBrowser2.title(), QStringLiteral("横幅"));
}

// The continue button starts the seat change: the seat-change panel shows
// its page below the plate. A page that fails, and then no address at all,
// leave the panel hidden: no page, no blank card over the table.
TEST_P(WebPanelsOnScreen, ASeatChangeShowsItsPageAndAFailedOneStaysHidden)
{
    using Fault = tableserver::AdServer::Fault;
    auto& f = c.view.MainForm;
    login(ads.tablePageUrl());
    seatChangeAnnounced();
    click(table, f.AnNiu(2));
    ASSERT_TRUE(f.ImgShuffle.Visible);
    ASSERT_TRUE(loaded(f.WebBrowser3));
    ASSERT_NE(shown(f), nullptr) << "the screen shows the seat-change panel";
    EXPECT_TRUE(shot.save(shotFile("-seat-change")));
    EXPECT_GT(pixelsOf(f.WebBrowser3, tableserver::SeatChangeGround), area(f.WebBrowser3) / 3) << "the page's ground";
    EXPECT_GT(pixelsOf(f.WebBrowser3, picgen::AdCoinGold), 100) << "the page's coin";
    EXPECT_GT(pixelsOf(f.WebBrowser3, 0xFFFFFF), 20) << "the page's text";
    EXPECT_TRUE(showsSomething(shot, f.ImgShuffle)) << "the plate above the page";

    ads.setFault("/ad/table.gamead", Fault{404});
    const struct {
        const char* step;
        QString address;
    } failing[] = {{"a page not found", c.play.GameAdUrl}, {"no address", QString()}};
    for (const auto& k : failing) {
        SCOPED_TRACE(k.step);
        seatChangeAnnounced();
        EXPECT_FALSE(f.WebBrowser3.Visible) << "the formed table hid the panel";
        c.play.GameAdUrl = k.address;
        click(table, f.AnNiu(2));
        ASSERT_TRUE(f.ImgShuffle.Visible);
        ASSERT_TRUE(QTest::qWaitFor([&] { return view::WebPanelFailed(c, 3); }, 30000));
        EXPECT_FALSE(f.WebBrowser3.Visible);
        ASSERT_NE(shown(f), nullptr);
        EXPECT_EQ(pixelsOf(f.WebBrowser3, tableserver::SeatChangeGround), 0);
        EXPECT_EQ(pixelsOf(f.WebBrowser3, 0xFFFFFF), 0) << "no blank card";
    }
}

TEST_P(WebPanelsOnScreen, HostilePagesLeaveTheTableWorkingAndThePanelsShowingWhatTheyCouldLoad)
{
    using Fault = tableserver::AdServer::Fault;
    auto& f = c.view.MainForm;
    QByteArray nested = QStringLiteral("<body bgcolor=\"#1F5F3F\"><b>牌桌</b>").toUtf8()
                        + "<img src=\"/ad/big.gif\"><img src=\"/dev/zero\"><img src=\"file:///dev/zero\">";
    while (nested.size() < HttpDownload::MaxBody)
        nested += "<div><table><tr><td><font color=red>";
    ads.serve("/ad/table", nested);
    ads.setFault("/ad/big.gif", Fault{0, 0, 0, 0, Fault::Body::Huge});   // over the picture cap
    // The banner of either screen never ends.
    for (const char* banner : {"/ad/pellanmj.php", "/ad/adormel.php?cat=kktorv"})
        ads.setFault(banner, Fault{0, 0, 0, 0, Fault::Body::Endless});

    login(ads.tablePageUrl());
    ASSERT_TRUE(loaded(f.WebBrowser1));
    ASSERT_TRUE(loaded(f.WebBrowser2));
    EXPECT_TRUE(f.WebBrowser1.page()->text().startsWith(QStringLiteral("牌桌")));
    EXPECT_EQ(f.WebBrowser1.page()->picturesAsked().size(), 2);   // not the file
    EXPECT_TRUE(f.WebBrowser2.page()->text().startsWith(QLatin1String("zzzz")));
    ASSERT_NE(shown(f), nullptr) << "the table still paints";
    EXPECT_TRUE(shot.save(shotFile("-hostile")));
    EXPECT_GT(pixelsOf(f.WebBrowser1, tableserver::TableAdGround), area(f.WebBrowser1) / 3);
    EXPECT_EQ(pixelsOf(f.WebBrowser1, picgen::AdCoinGold), 0);

    // The table goes on: the next frame is taken.
    MsgFrame session;
    session[3] = 20;
    session[260] = 0x33;
    session[261] = 0x44;
    receive(session);
    EXPECT_EQ(c.conn.SessionBytes, (std::array<uint8_t, 2>{0x33, 0x44}));
}

INSTANTIATE_TEST_SUITE_P(BothScales, WebPanelsOnScreen, kBothScreens, ScreenName);

} // namespace
} // namespace torvelle::testing
