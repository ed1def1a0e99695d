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

#include <cmath>

namespace torvelle::view {
namespace {

// The relative luminance of a colour and the contrast ratio of two, as the
// accessibility guidelines define them (1 to 21).
double luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor meanColour(const QImage& img, const QRect& r)
{
    double red = 0, green = 0, blue = 0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            red += c.red();
            green += c.green();
            blue += c.blue();
            ++n;
        }
    return n ? QColor(int(red / n), int(green / n), int(blue / n)) : QColor();
}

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
    // The name, the counts and the page caption read on the window's face.
    for (const ui::Label* l : {&g.LblNum(0), &g.LblNum(1), &g.LblNum(2), &g.LblshowPage}) {
        const QRect under = QRectF(l->Left, l->Top, l->Width, l->Height).toRect();
        EXPECT_GE(contrast(ui::toQColor(l->ForeColor), meanColour(g.Picture->image, under)), 4.5)
            << l->name().toStdString() << l->index();
    }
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
    rewards::ExchangeForm& x = *c.shop.exchangeFrm;
    const QImage shot = widgets::grab(x);
    EXPECT_EQ(shot.size(), QSize(520, 484));
    save(shot, "exchange-window.png");
    // On every page each prize line stands on its card (112 x 148 from 29,
    // 70 in the first slot; 116 and 155 to the next).
    for (int page = 1; page <= x.PageCount; ++page) {
        rewards::ShowPrizePage(c, page);
        for (int slot = 1; slot <= rewards::ExchangeForm::Slots; ++slot) {
            const QRectF card(29 + 116 * ((slot - 1) % 4), 70 + 155 * ((slot - 1) / 4), 112, 148);
            const ui::Label& lines = x.title2(slot);
            const QStringList texts = lines.caption().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            const double centre = lines.Left + lines.Width / 2;
            for (int k = 0; k < texts.size(); ++k) {
                const QSizeF size = ui::textSize(lines, texts[k]);
                const QRectF drawn(centre - size.width() / 2, lines.Top + k * ui::lineHeight(lines), size.width(),
                                   size.height());
                EXPECT_TRUE(card.contains(drawn)) << page << " " << slot << " " << texts[k].toStdString();
            }
        }
    }
}

} // namespace
} // namespace torvelle::view
