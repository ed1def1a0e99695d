// Where the set-up puts the stake strip, the order panel and the help
// panel, with their generated backgrounds, at both scales.
#include "table_fixture.h"

#include "support/TestOutput.h"
#include "widgets/FormView.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace torvelle;

TEST(StakeStripLayout, TheHelpPanelScalesWhileTheStripAndOrderPanelStay)
{
    for (double scale : {1.0, 0.78125}) {
        test::LaidOutTable t(scale);
        view::MainForm& f = t.f();
        const ui::PictureBox& help = f.Pic_chipinfo;
        EXPECT_EQ(QRectF(help.Left, help.Top, help.Width, help.Height),
                  QRectF(250 * scale, 130 * scale, 520 * scale, 484 * scale));
        EXPECT_FALSE(help.Visible);
        EXPECT_EQ(help.Picture->image.size(), QSize(520, 484));
        EXPECT_EQ(QRectF(f.Pic_buy.Left, f.Pic_buy.Top, f.Pic_buy.Width, f.Pic_buy.Height), QRectF(338, 360, 351, 295));
        EXPECT_EQ(f.Pic_buy.Picture->image.size(), QSize(351, 295));
        EXPECT_EQ(QPointF(f.Pic_prize.Left, f.Pic_prize.Top), QPointF(104, 654));
        EXPECT_EQ(f.Pic_prize.Picture->image.size(), QSize(526, 34));
        EXPECT_EQ(f.Txt_buy_num.text(), "1");
        EXPECT_TRUE(t.c.play.NoChipAsk);
        EXPECT_EQ(t.c.rewards.RoomChipMax, 0);
    }
}

// The strip with a stake and five cigarettes, the order panel open, then
// the help panel over it, as the window shows them: written for a look.
TEST(StakeStripLayout, TheStripAndItsPanelsOnTheWindow)
{
    test::LaidOutTable t(1.0);
    t.tableFillsWindow();
    view::MainForm& f = t.f();
    auto& goods = t.c.rewards.Goods;
    goods.AllGoods.resize(2);
    goods.AllGoods[1].id = 3;
    goods.AllGoods[1].price = 100;
    goods.AllGoodsNum = 1;
    t.c.dispatch.Users[0].Gold = 2000;
    t.c.rewards.MyBag = {{}, {3, 5, 1}};
    f.Lb_mysmoke.setCaption(QStringLiteral("5"));
    f.Txt_chip.setText(QStringLiteral("3"));
    f.Img_buy_bt.onClick();
    f.Txt_buy_num.setText(QStringLiteral("4"));
    for (ui::Control* panel : std::initializer_list<ui::Control*>{&f.pic_matchinfo, &f.Pic_Jadetask, &f.Pic_prizesort,
             &f.WebBrowser1, &f.WebBrowser2, &f.WebBrowser3})
        panel->Visible = false;

    const QImage order = widgets::grab(f);
    ASSERT_TRUE(order.save(QDir(test::outputDir()).filePath(QStringLiteral("order-panel.png")), "PNG"));
    EXPECT_NE(order.pixelColor(338 + 20, 360 + 120), QColor(0, 0x80, 0));
    f.Img_yan.onClick();
    const QImage shot = widgets::grab(f);
    ASSERT_TRUE(shot.save(QDir(test::outputDir()).filePath(QStringLiteral("stake-strip.png")), "PNG"));
    // The strip's face, the order panel's and the help panel's are drawn,
    // not the table's green.
    for (QPoint at : {QPoint(104 + 200, 654 + 2), QPoint(250 + 20, 130 + 300)})
        EXPECT_NE(shot.pixelColor(at), QColor(0, 0x80, 0)) << at.x() << "," << at.y();
    EXPECT_EQ(f.Lb_buy_all.caption(), QStringLiteral("合计：400"));
}
