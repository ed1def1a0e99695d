// Where the set-up puts the stake strip, the order panel and the help
// panel, with their generated backgrounds, at both scales.
#include "table_fixture.h"

#include "props/ChipStake.h"
#include "props/OrderPanel.h"

#include "support/TestOutput.h"
#include "widgets/FormView.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace torvelle;

// The help panel and the strip scale with their pictures, the strip's
// controls inside it; the order panel keeps its size at a scaled place: all
// lie on the table at both scales, and so does the prize-list button.
TEST(StakeStripLayout, TheHelpPanelScalesWhileTheStripAndOrderPanelStay)
{
    for (double scale : {1.0, 0.78125}) {
        SCOPED_TRACE(scale);
        test::LaidOutTable t(scale);
        view::MainForm& f = t.f();
        const ui::PictureBox& help = f.Pic_chipinfo;
        EXPECT_EQ(QRectF(help.Left, help.Top, help.Width, help.Height),
                  QRectF(250 * scale, 130 * scale, 520 * scale, 484 * scale));
        EXPECT_FALSE(help.Visible);
        EXPECT_EQ(QRectF(f.Pic_buy.Left, f.Pic_buy.Top, f.Pic_buy.Width, f.Pic_buy.Height),
                  QRectF(338 * scale, 360 * scale, 351, 295));
        // Their backgrounds are decoded when they first open, the help
        // panel's shrunk with a small table.
        EXPECT_TRUE(help.Picture->isNull());
        EXPECT_TRUE(f.Pic_buy.Picture->isNull());
        rewards::Img_yan_Click(t.c);
        rewards::ShowOrderPanel(t.c);
        EXPECT_EQ(help.Picture->image.size(), QSize(qRound(520 * scale), qRound(484 * scale)));
        EXPECT_EQ(f.Pic_buy.Picture->image.size(), QSize(351, 295));
        f.Pic_chipinfo.Visible = f.Pic_buy.Visible = false;
        const ui::PictureBox& strip = f.Pic_prize;
        EXPECT_EQ(QRectF(strip.Left, strip.Top, strip.Width, strip.Height),
                  QRectF(104 * scale, 654 * scale, 528 * scale, 33 * scale));
        EXPECT_EQ(strip.Picture->image.size(), QSize(qRound(526 * scale), qRound(34 * scale)));
        const double upp = strip.unitsPerPixel();
        for (const ui::Control* k : strip.controls()) {
            if (!k->Visible)
                continue;
            EXPECT_TRUE(QRectF(0, 0, strip.Width, strip.Height)
                            .contains(QRectF(k->Left / upp, k->Top / upp, k->Width / upp, k->Height / upp)))
                << k->name().toStdString();
        }
        const QRectF table(0, 0, 1024 * scale, 768 * scale);
        for (const ui::Control* k : std::initializer_list<const ui::Control*>{&help, &f.Pic_buy, &f.Pic_prize,
                                                                              &f.bt_prizesort, &f.Pic_prizesort})
            EXPECT_TRUE(table.contains(QRectF(k->Left, k->Top, k->Width, k->Height))) << k->name().toStdString();
        EXPECT_EQ(QPointF(f.bt_prizesort.Left, f.bt_prizesort.Top), QPointF(1024 * scale - 100, 625 * scale));
        EXPECT_EQ(f.Txt_buy_num.text(), "1");
        EXPECT_TRUE(t.c.play.NoChipAsk);
        EXPECT_EQ(t.c.rewards.RoomChipMax, 0);
    }
}

// The strip with a stake and five cigarettes, the order panel open, then
// the help panel over it, as the window shows them at both scales: written
// for a look.
TEST(StakeStripLayout, TheStripAndItsPanelsOnTheWindow)
{
    for (double scale : {1.0, 0.78125}) {
        SCOPED_TRACE(scale);
        const QString suffix = scale < 1 ? QStringLiteral("-small") : QString();
        test::LaidOutTable t(scale);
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
        const QString stripFile = QStringLiteral("stake-strip-closed%1.png").arg(suffix);
        ASSERT_TRUE(widgets::grab(f).save(QDir(test::outputDir()).filePath(stripFile), "PNG"));
        f.Img_buy_bt.onClick();
        f.Txt_buy_num.setText(QStringLiteral("4"));
        for (ui::Control* panel : std::initializer_list<ui::Control*>{&f.pic_matchinfo, &f.Pic_Jadetask,
                 &f.Pic_prizesort, &f.WebBrowser1, &f.WebBrowser2, &f.WebBrowser3})
            panel->Visible = false;

        const QImage order = widgets::grab(f);
        const QString orderFile = QStringLiteral("order-panel%1.png").arg(suffix);
        ASSERT_TRUE(order.save(QDir(test::outputDir()).filePath(orderFile), "PNG"));
        EXPECT_NE(order.pixelColor(QPointF(338 + 20, 360 + 120).toPoint() * scale), QColor(0, 0x80, 0));
        f.Img_yan.onClick();
        const QImage shot = widgets::grab(f);
        const QString file = QStringLiteral("stake-strip%1.png").arg(suffix);
        ASSERT_TRUE(shot.save(QDir(test::outputDir()).filePath(file), "PNG"));
        // The strip's face, the order panel's and the help panel's are drawn,
        // not the table's green.
        for (QPointF design : {QPointF(104 + 200, 654 + 2), QPointF(250 + 20, 130 + 300)}) {
            const QPoint at = (design * scale).toPoint();
            EXPECT_NE(shot.pixelColor(at), QColor(0, 0x80, 0)) << at.x() << "," << at.y();
        }
        EXPECT_EQ(f.Lb_buy_all.caption(), QStringLiteral("合计：400"));
    }
}
