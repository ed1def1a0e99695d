// Pictures of the player card and the button bar as the windows draw them,
// for anyone who wants to look at them.
#include "table_fixture.h"

#include "input/ButtonBar.h"
#include "input/PlayerCard.h"
#include "view/card_facts.h"
#include "support/TestOutput.h"
#include "ui/Input.h"
#include "widgets/FormView.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

namespace torvelle::view {
namespace {

QString outFile(const QString& name) { return QDir(test::outputDir()).filePath(name); }

TEST(InputScreenshot, FilledPlayerCard)
{
    test::LaidOutTable t(1.0);
    testing::GiveBobsRecord(t.c.dispatch.Users[1]);
    Tou_MouseMove(t.c, 1);
    const QImage shot = widgets::grab(t.c.Information.get());
    ASSERT_EQ(shot.size(), QSize(238, 341));
    ASSERT_TRUE(shot.save(outFile(QStringLiteral("player-card.png")), "PNG"));
    // The generated background shows its first caption, and the nickname
    // is drawn right of it.
    const QColor background = shot.pixelColor(200, 330);
    auto drawnIn = [&](int left, int right) {
        for (int x = left; x < right; ++x)
            for (int y = 16; y < 32; ++y)
                if (shot.pixelColor(x, y) != background)
                    return true;
        return false;
    };
    EXPECT_TRUE(drawnIn(10, 88));
    EXPECT_TRUE(drawnIn(92, 130));
}

// The bar's part of the window: before the press (开始, button 3 hovered)
// above, after the press (继续) below.
TEST(InputScreenshot, ButtonBarBeforeAndAfterThePress)
{
    for (double scale : {1.0, 0.78125}) {
        test::LaidOutTable t(scale);
        Client& c = t.c;
        MainForm& f = t.f();
        t.tableFillsWindow();
        c.dispatch.JuNum = 0;
        c.dispatch.StartBtnMode = True;
        c.view.AnNiuOn[2] = False;
        c.dispatch.TableReset = True;
        AnNiu_MouseMove(c, 3);
        QRect bar;
        for (const auto& b : f.AnNiu) {
            const QPointF at = ui::pixelOrigin(b);
            const double upp = b.parent().unitsPerPixel();
            bar |= QRect(int(at.x()), int(at.y()), int(b.Width / upp), int(b.Height / upp)).adjusted(-4, -4, 4, 4);
        }
        const QImage before = widgets::grab(f).copy(bar);
        AnNiu_Click(c, 2);
        const QImage after = widgets::grab(f).copy(bar);
        QImage both(bar.width(), 2 * bar.height() + 4, QImage::Format_RGB32);
        both.fill(Qt::white);
        QPainter p(&both);
        p.drawImage(0, 0, before);
        p.drawImage(0, bar.height() + 4, after);
        p.end();
        ASSERT_TRUE(both.save(outFile(QStringLiteral("button-bar-%1.png").arg(scale)), "PNG"));
        EXPECT_EQ(f.AnNiu(2).picture().resourceId, c.view.Ids.AnNiuResId[6].toInt());
        EXPECT_NE(before, after);
    }
}

} // namespace
} // namespace torvelle::view
