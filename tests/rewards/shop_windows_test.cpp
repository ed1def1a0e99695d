// The VIP window, the jade exchange window and the signed web links.
#include "rewards/ShopLinks.h"
#include "rewards/shop_fixture.h"

#include "support/MoveLog.h"

namespace torvelle::testing {
namespace {

using ShopWindows = ShopTest;

// A control's position as one pair, so a single EXPECT_EQ compares Left and Top together.
template <class T>
std::pair<double, double> at(const T& ctl)
{
    return {ctl.Left, ctl.Top};
}

// The link is built once and cached in VipUrl. All three opens, before and after VipToken is set
// and from either window's button, get the same link with an empty z.
TEST_F(ShopWindows, TheVipLinkIsSignedOnceWithTheTokenItHad)
{
    const QString unsignedLink =
        "http://site.test/chongzhi/member.php?l=alice&z=&m=e7a211c3c9f6dca3e4564beb18e27843";
    // A grade of 3 lets the badge click load FrmVip; the badge test shows grades 0, 7 and -1 do
    // not.
    c.dispatch.Users[1].VipGrade = 3;
    m.img_vip.onClick(1);
    c.shop.FrmVip->ImgOpenvip.onClick();
    c.rewards.VipToken = QStringLiteral("T0K");
    c.shop.FrmVip->ImgOpenvip.onClick();
    c.shop.exchangeFrm->ImgOpenvip.onClick();
    EXPECT_EQ(w.browser().urls(), QStringList(3, unsignedLink));

    // Clearing the cache makes VipUrl rebuild, now with the token in z and a different m.
    c.shop.VipUrl.clear();
    EXPECT_EQ(rewards::VipUrl(c),
              "http://site.test/chongzhi/member.php?l=alice&z=T0K&m=dab36823d223ca37d738f5aa651e1cc3");
}

TEST_F(ShopWindows, LinksReachTheBrowserEscaped)
{
    c.shop.SiteHost = QStringLiteral("http://site.test");
    // Space becomes %20 and tab %09. The non-ASCII character becomes one escape per byte of its
    // encoded form.
    EXPECT_EQ(rewards::EscapeLink(QStringLiteral("http://s/?l=a b&z=张&m=x\t")),
              "http://s/?l=a%20b&z=%D5%C5&m=x%09");
    c.conn.LoginName = QStringLiteral("a b张");
    rewards::OpenVipPage(c);
    ASSERT_EQ(w.browser().urls().size(), 1);
    // OpenVipPage escapes the login name inside l the same way before the link reaches the
    // browser.
    EXPECT_TRUE(w.browser().urls()[0].startsWith("http://site.test/chongzhi/member.php?l=a%20b%D5%C5&z=&m="));
}

TEST_F(ShopWindows, RechargeButtonsOpenTheirPageOncePerHover)
{
    // Buttons 1 and 2 are created on Pic_buy only when missing, so the test also works if the
    // fixture already made them.
    for (int i = 1; i <= 2; ++i)
        if (!m.img_chzhi.exists(i)) m.img_chzhi.create(i, m.Pic_buy);
    auto& b = m.img_chzhi;
    b(1).Tag = QStringLiteral("0");
    // From Tag "0" a click sets Tag "2". Two clicks with no hover between them open only one page
    // in total.
    b.onClick(1);
    EXPECT_EQ(b(1).Tag, "2");
    b.onClick(1);
    EXPECT_EQ(w.browser().urls(), QStringList{"http://site.test/netpay/netpaylog.php"});
    // A hover sets Tag "1" and the hover picture again, which lets the next click open another
    // page.
    b.onMouseMove(1, 0, 0, 1, 1);
    EXPECT_EQ(b(1).Tag, "1");
    EXPECT_EQ(pictureOf(b(1)), 781);
    b.onClick(1);
    EXPECT_EQ(w.browser().urls().size(), 2);
    b.onMouseMove(2, 0, 0, 1, 1);
    EXPECT_EQ(pictureOf(b(2)), 784);
    b.onClick(2);
    EXPECT_EQ(w.browser().urls().last(), "http://site.test/onlinepay");
}

TEST_F(ShopWindows, TheVipBadgeShowsTheGradesPicture)
{
    // These grades leave FrmVip unloaded, so the badge does nothing for them.
    for (int grade : {0, 7, -1}) {
        c.dispatch.Users[1].VipGrade = int16_t(grade);
        m.img_vip.onClick(1);
        EXPECT_FALSE(c.shop.FrmVip.isLoaded()) << grade;
    }
    c.dispatch.Users[1].VipGrade = 2;
    c.dispatch.Users[2].VipGrade = 5;
    // Badge 1 (grade 2) and then badge 2 (grade 5) leave picture 529 on the window.
    m.img_vip.onClick(1);
    m.img_vip.onClick(2);
    rewards::VipForm& v = *c.shop.FrmVip;
    EXPECT_TRUE(v.Visible);
    EXPECT_EQ(v.owner(), &m);
    EXPECT_EQ(v.Picture->resourceId, 529);
    // The form's size is scaled by 15 but its child positions below are not.
    EXPECT_EQ(v.Width, 313 * 15);
    EXPECT_EQ(v.Height, 293 * 15);
    // Centred on m: Left = m.Left + (m.Width - v.Width) / 2, and the same for Top.
    EXPECT_EQ(v.Left, m.Left + (m.Width - v.Width) / 2);
    EXPECT_EQ(v.Top, m.Top + (m.Height - v.Height) / 2);
    EXPECT_EQ(at(v.ImgOpenvip), std::make_pair(45.0, 250.0));
    EXPECT_EQ(pictureOf(v.ImgOpenvip), 523);
    EXPECT_EQ(at(v.Imgclose), std::make_pair(280.0, 12.0));
    EXPECT_EQ(pictureOf(v.Imgclose), 1551);
    // initFrm sets picture 524 for grade 0 and also for grade 7.
    rewards::initFrm(c, v, 0);
    EXPECT_EQ(v.Picture->resourceId, 524);
    rewards::initFrm(c, v, 7);
    EXPECT_EQ(v.Picture->resourceId, 524);
}

TEST_F(ShopWindows, VipWindowHoversCloseAndMove)
{
    c.dispatch.Users[0].VipGrade = 1;
    m.img_vip.onClick(0);
    rewards::VipForm& v = *c.shop.FrmVip;
    // Hovering each button swaps its picture and sets its Tag to "1". Moving over the form itself
    // restores 523 and 1551 and resets the Tag to "0".
    v.ImgOpenvip.onMouseMove(0, 0, 1, 1);
    v.Imgclose.onMouseMove(0, 0, 1, 1);
    EXPECT_EQ(pictureOf(v.ImgOpenvip), 524);
    EXPECT_EQ(pictureOf(v.Imgclose), 1550);
    EXPECT_EQ(v.Imgclose.Tag, "1");
    v.onMouseMove(0, 0, 3, 3);
    EXPECT_EQ(pictureOf(v.ImgOpenvip), 523);
    EXPECT_EQ(pictureOf(v.Imgclose), 1551);
    EXPECT_EQ(v.ImgOpenvip.Tag, "0");
    // The log records the name of each form moved while it lives; a right-button press on the form
    // moves FrmVip.
    test::MoveLog log;
    v.onMouseDown(ui::RightButton, 0, 3, 3);
    EXPECT_EQ(log.moved, QStringList{"FrmVip"});
    v.Imgclose.onClick();
    EXPECT_FALSE(v.Visible);
}

class ExchangeWindow : public ShopTest {
protected:
    rewards::ExchangeForm& x;
    // The comma expression loads the window hidden before x is bound. A reference member can only
    // be set in the initialiser list, so the call has to go there.
    ExchangeWindow() : x((rewards::HideExchangeWindow(c), *c.shop.exchangeFrm)) {}
    std::vector<int> slotPictures()
    {
        std::vector<int> out;
        for (int s = 1; s <= 8; ++s)
            out.push_back(pictureOf(x.exchangelist(s)));
        return out;
    }
};

// Eight slots in two rows of four (1 at 43,77, 4 at 391,77, 8 at 391,232) show the first page.
// Each title2 sits 2 below its title1. pageDown shares the scroll picture's spot.
TEST_F(ExchangeWindow, IsLoadedHiddenAndLaidOut)
{
    EXPECT_FALSE(x.Visible);
    EXPECT_TRUE(x.TopMost);
    EXPECT_EQ(x.Width, 520 * 15);
    EXPECT_EQ(x.Height, 484 * 15);
    EXPECT_EQ(at(x.exchangelist(1)), std::make_pair(43.0, 77.0));
    EXPECT_EQ(x.exchangelist(1).Width, 85);
    EXPECT_EQ(x.exchangelist(1).Height, 85);
    EXPECT_EQ(at(x.exchangelist(4)), std::make_pair(391.0, 77.0));
    EXPECT_EQ(at(x.exchangelist(8)), std::make_pair(391.0, 232.0));
    EXPECT_EQ(slotPictures(), (std::vector<int>{1880, 1881, 1882, 1883, 1884, 1885, 1886, 1887}));
    const ui::Label& name = x.title1(1);
    EXPECT_EQ(name.caption(), "手机话费-10元");
    EXPECT_EQ(name.Left + name.Width / 2, 85);
    EXPECT_EQ(name.Top, 169);
    EXPECT_EQ(name.FontSize, 10);
    EXPECT_EQ(name.ForeColor, ui::vbRgb(255, 255, 255));
    EXPECT_EQ(name.Alignment, ui::AlignCenter);
    EXPECT_EQ(x.title2(1).caption(), "翡翠20000个\r\n");
    EXPECT_EQ(x.title2(2).caption(), "翡翠200个\r\n1张手机充值卡10元\r\n");
    EXPECT_EQ(x.title2(2).Top, x.title1(2).Top + x.title1(2).Height + 2);
    EXPECT_EQ(x.title2(2).ForeColor, 0xFF00);
    EXPECT_EQ(x.title2(2).FontSize, 9);
    EXPECT_EQ(at(x.scroll), std::make_pair(185.0, 359.0));
    EXPECT_EQ(pictureOf(x.scroll), 970);
    EXPECT_EQ(x.controls().front(), &x.scroll);   // behind the rest
    EXPECT_EQ(at(x.pageDown), std::make_pair(185.0, 359.0));
    EXPECT_EQ(at(x.pageUp), std::make_pair(295.0, 359.0));
    EXPECT_EQ(x.pageUp.Width, 40);
    EXPECT_EQ(x.pageUp.Height, 45);
    EXPECT_EQ(x.page.caption(), "1/3");
    EXPECT_EQ(at(x.page), std::make_pair(240.0, 369.0));
    EXPECT_EQ(x.page.FontSize, 15);
    EXPECT_TRUE(x.page.FontBold);
    EXPECT_EQ(x.page.FontName, "宋体");
    EXPECT_EQ(at(x.exchange), std::make_pair(390.0, 414.0));
    EXPECT_EQ(pictureOf(x.exchange), 830);
    EXPECT_EQ(at(x.ImgOpenvip), std::make_pair(40.0, 414.0));
    EXPECT_EQ(pictureOf(x.ImgOpenvip), 521);
    EXPECT_EQ(at(x.Imgclose), std::make_pair(492.0, 10.0));
    EXPECT_EQ(pictureOf(x.Imgclose), 973);
}

TEST_F(ExchangeWindow, PagesThroughTheCatalogueWithoutWrapping)
{
    // On page 1, pageDown stays at 1/3, with no wrap to the last page; pageUp moves forward.
    x.pageDown.onClick();
    EXPECT_EQ(x.page.caption(), "1/3");
    x.pageUp.onClick();
    EXPECT_EQ(x.page.caption(), "2/3");
    EXPECT_EQ(x.title1(1).caption(), "手机话费-20元");
    EXPECT_EQ(pictureOf(x.exchangelist(1)), 1888);
    EXPECT_EQ(x.title1(8).caption(), "不锈钢保温杯");
    EXPECT_EQ(pictureOf(x.exchangelist(8)), 1895);
    x.pageUp.onClick();
    x.pageUp.onClick();
    EXPECT_EQ(x.page.caption(), "3/3");
    EXPECT_EQ(x.title1(1).caption(), "1.5L电水壶");
    EXPECT_EQ(x.title1(4).caption(), "高速优盘");
    // The third page holds four items. Its empty slots show picture 0 and blank captions, so pages
    // of eight cover 8 + 8 + 4 items.
    EXPECT_EQ(slotPictures(), (std::vector<int>{1896, 1897, 1898, 1899, 0, 0, 0, 0}));
    for (int s = 5; s <= 8; ++s) {
        EXPECT_EQ(x.title1(s).caption(), "") << s;
        EXPECT_EQ(x.title2(s).caption(), "") << s;
    }
}

TEST_F(ExchangeWindow, TheTableButtonTogglesItWhereItWasLeft)
{
    m.ImgJadeExch.onMouseMove(0, 0, 1, 1);
    EXPECT_EQ(m.ImgJadeExch.Tag, "1");
    EXPECT_EQ(pictureOf(m.ImgJadeExch), 1561);
    // With m at 0,0 and 1024 by 768 scaled by 15, the first show centres the 520 by 484 window:
    // (1024 - 520) / 2 = 252 and (768 - 484) / 2 = 142.
    m.Move(0, 0, 1024 * 15, 768 * 15);
    m.ImgJadeExch.onMouseUp(ui::RightButton, 0, 1, 1);
    EXPECT_TRUE(x.Visible);
    EXPECT_EQ(x.owner(), &m);
    EXPECT_EQ(at(x), std::make_pair(252.0 * 15, 142.0 * 15));
    x.pageUp.onClick();
    // A left drag from (100,100) to (140,110) moves the window by 40,10, giving 292 and 152. The
    // button-less move after it does not move it.
    x.onMouseDown(ui::LeftButton, 0, 100, 100);
    x.onMouseMove(ui::LeftButton, 0, 140, 110);
    x.onMouseUp(ui::LeftButton, 0, 140, 110);
    x.onMouseMove(0, 0, 200, 200);
    EXPECT_EQ(at(x), std::make_pair(292.0 * 15, 152.0 * 15));
    m.ImgJadeExch.onMouseUp(ui::LeftButton, 0, 1, 1);
    EXPECT_FALSE(x.Visible);
    // Two left clicks on the table button hide the window and show it again. It keeps its dragged
    // place and page 2/3.
    m.ImgJadeExch.onMouseUp(ui::LeftButton, 0, 1, 1);
    EXPECT_EQ(at(x), std::make_pair(292.0 * 15, 152.0 * 15));
    EXPECT_EQ(x.page.caption(), "2/3");
    x.exchange.onClick();
    EXPECT_EQ(w.browser().urls(), QStringList{"http://site.test/duihuan"});
    x.Imgclose.onClick();
    EXPECT_FALSE(x.Visible);
}

TEST_F(ExchangeWindow, HoverPicturesAndTheirReset)
{
    struct Hover {
        ui::Image* over;
        ui::Image* shows;
        int picture;
        const char* tag;
    };
    // pageDown and pageUp have no pictures of their own; hovering them changes the shared scroll
    // picture to 972 with Tag "1" and to 971 with Tag "2".
    const Hover cases[] = {
        {&x.pageDown, &x.scroll, 972, "1"}, {&x.pageUp, &x.scroll, 971, "2"},
        {&x.exchange, &x.exchange, 831, "1"}, {&x.ImgOpenvip, &x.ImgOpenvip, 522, "1"},
        {&x.Imgclose, &x.Imgclose, 974, "1"},
    };
    for (const Hover& h : cases) {
        h.over->onMouseMove(0, 0, 1, 1);
        EXPECT_EQ(pictureOf(*h.shows), h.picture) << h.over->name().toStdString();
        EXPECT_EQ(h.shows->Tag, h.tag) << h.over->name().toStdString();
    }
    // Hovering the page label resets the scroll picture. Hovering the form resets all four
    // pictures and Tags to "0".
    x.page.onMouseMove(0, 0, 1, 1);
    EXPECT_EQ(pictureOf(x.scroll), 970);
    EXPECT_EQ(x.scroll.Tag, "0");
    x.pageUp.onMouseMove(0, 0, 1, 1);
    x.onMouseMove(0, 0, 1, 1);
    EXPECT_EQ(pictureOf(x.exchange), 830);
    EXPECT_EQ(pictureOf(x.ImgOpenvip), 521);
    EXPECT_EQ(pictureOf(x.Imgclose), 973);
    EXPECT_EQ(pictureOf(x.scroll), 970);
    for (ui::Image* b : {&x.exchange, &x.ImgOpenvip, &x.Imgclose, &x.scroll})
        EXPECT_EQ(b->Tag, "0") << b->name().toStdString();
}

} // namespace
} // namespace torvelle::testing
