// The windows a player opens from the table, on the X server: each shows as
// its model paints it, and no control that holds something lies cut off by
// its window's edge.
#include "input/ButtonBar.h"
#include "input/PlayerCard.h"
#include "play/AnDaoChooser.h"
#include "xwindow/RealTable.h"

namespace torvelle::testing {
namespace {

enum BarButton { Sound = 3, HandResult = 5, AllResults = 6, Rules = 7 };

class WindowsOnScreen : public RealTable {
protected:
    static void collect(const ui::Container& box, std::vector<const ui::Control*>& out)
    {
        for (const ui::Control* k : box.paintOrder()) {
            if (!k->Visible)
                continue;
            out.push_back(k);
            if (const ui::Container* inner = const_cast<ui::Control*>(k)->asContainer())
                collect(*inner, out);
        }
    }

    static bool holdsSomething(const ui::Control& k)
    {
        switch (k.kind()) {
        case ui::Kind::Image: return !static_cast<const ui::Image&>(k).picture().isNull();
        case ui::Kind::Label: return !static_cast<const ui::Label&>(k).caption().isEmpty();
        default: return true;
        }
    }

    // The window shows its model on the screen, with its controls inside it.
    void expectWhole(ui::Form& form, const char* shotName)
    {
        SCOPED_TRACE(form.name().toStdString());
        ASSERT_NE(shown(form), nullptr) << "the screen shows the window";
        EXPECT_TRUE(shot.save(test::outputDir() + QStringLiteral("/on-screen-%1.png").arg(QLatin1String(shotName))));
        std::vector<const ui::Control*> controls;
        collect(form, controls);
        const QRectF window(QPointF(0, 0), QSizeF(shot.size()));
        for (const ui::Control* k : controls) {
            const double upp = k->parent().unitsPerPixel();
            const QRectF r(ui::pixelOrigin(*k), QSizeF(k->Width / upp, k->Height / upp));
            if (r.isEmpty() || !holdsSomething(*k))
                continue;
            EXPECT_TRUE(window.contains(r.adjusted(0.5, 0.5, -0.5, -0.5)))
                << k->name().toStdString() << "(" << k->index() << ") at " << r.x() << "," << r.y() << " "
                << r.width() << "x" << r.height();
        }
    }
};

TEST_F(WindowsOnScreen, EachWindowShowsWholeWithItsControls)
{
    expectWhole(c.view.MainForm, "table");
    view::AnNiu_Click(c, HandResult);
    expectWhole(c.boards.Score, "score");
    view::AnNiu_Click(c, AllResults);
    expectWhole(c.boards.Hero, "hero");
    c.boards.Hero.Hide();
    view::AnNiu_Click(c, Sound);
    expectWhole(c.settings.VosSet.get(), "sound-settings");
    c.settings.VosSet.get().Hide();
    view::AnNiu_Click(c, Rules);
    expectWhole(c.settings.FrmRule.get(), "rules");
    c.settings.FrmRule.get().Hide();
    c.dispatch.Users[1].Points = 1520;
    view::Tou_MouseMove(c, 1);
    expectWhole(c.Information.get(), "player-card");
    c.table.AnDaoCands[0].Tile = 0x11;
    c.table.AnDaoCands[1].Tile = 0x25;
    c.table.AnDaoCount = 2;
    play::OpenAnDaoChooser(c);
    expectWhole(*c.frmAnDao, "chooser");
}

} // namespace
} // namespace torvelle::testing
