// Writes what the goods, VIP and jade exchange windows look like, with the
// generated pictures, for anyone who wants to look at them.
#include "table_fixture.h"

#include "rewards/ExchangeWindow.h"
#include "rewards/GoodsWindow.h"
#include "rewards/ShopWiring.h"
#include "rewards/VipWindow.h"
#include "support/TestOutput.h"
#include "widgets/FormView.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace torvelle::view {
namespace {

struct ShopShots : ::testing::Test {
    test::LaidOutTable t{1.0};
    Client& c = t.c;

    ShopShots()
    {
        t.tableFillsWindow();
        rewards::WireShop(c);
    }
    void save(const QImage& shot, const QString& name)
    {
        const QString file = QDir(test::outputDir()).filePath(name);
        EXPECT_TRUE(shot.save(file, "PNG")) << file.toStdString();
    }
    // A catalogue entry whose picture has arrived.
    void item(int id, const QString& name, const QString& des, QColor colour, int exchange)
    {
        rewards::GoodsItem g;
        g.id = id;
        g.na = name;
        g.des = des;
        g.exchange = int16_t(exchange);
        g.Pic.image = QImage(48, 48, QImage::Format_ARGB32);
        g.Pic.image.fill(Qt::transparent);
        QPainter p(&g.Pic.image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(colour);
        p.drawEllipse(4, 4, 40, 40);
        g.PicLoaded = -1;
        c.rewards.Goods.AllGoods.push_back(g);
        ++c.rewards.Goods.AllGoodsNum;
    }
};

TEST_F(ShopShots, GoodsWindow)
{
    item(3, QStringLiteral("香烟"), QStringLiteral("精品香烟礼盒"), QColor(200, 40, 40), 0);
    item(9, QStringLiteral("充值卡"), QStringLiteral("10元手机充值卡，可在网站兑换"), QColor(40, 90, 200), 1);
    c.rewards.MyBag = {{}, {3, 1000005, 1}, {9, 2, 2}};
    rewards::LoadGoodsWindow(c);
    rewards::splitGoodsInfo(c);
    c.view.MainForm.Bank.onClick();
    rewards::GoodsForm& g = *c.shop.FrmGoods;
    rewards::selectOneGoods(c, 3);
    ASSERT_TRUE(g.LblExchange.Visible);
    const QImage shot = widgets::grab(g);
    EXPECT_EQ(shot.size(), QSize(435, 310));
    // The selected item's picture beside its name, over the window's face.
    EXPECT_EQ(shot.pixelColor(334 + 24, 63 + 24), QColor(40, 90, 200));
    save(shot, "goods-window.png");
}

TEST_F(ShopShots, VipWindow)
{
    c.dispatch.Users[1].VipGrade = 3;
    c.view.MainForm.img_vip.onClick(1);
    const QImage shot = widgets::grab(*c.shop.FrmVip);
    EXPECT_EQ(shot.size(), QSize(313, 293));
    save(shot, "vip-window.png");
}

TEST_F(ShopShots, ExchangeWindow)
{
    rewards::HideExchangeWindow(c);
    c.view.MainForm.ImgJadeExch.onMouseUp(1, 0, 1, 1);
    const QImage shot = widgets::grab(*c.shop.exchangeFrm);
    EXPECT_EQ(shot.size(), QSize(520, 484));
    save(shot, "exchange-window.png");
}

} // namespace
} // namespace torvelle::view
