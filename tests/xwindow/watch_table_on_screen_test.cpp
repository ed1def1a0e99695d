// A watcher's table in a real window, on screens of 1024 x 768 and 800 x 600:
// the server's frames of a long hand, and at each moment pictured the X
// server shows the table as the program paints it, with every tile inside
// the table.
#include "RealTable.h"
#include "watch/watched_hand_moves.h"
#include "wire/ServerMessages.h"

namespace torvelle::testing {
namespace {

class WatchTableOnScreen : public RealTable, public WatchedHandMoves, public ::testing::WithParamInterface<QSize> {
protected:
    QSize screenSize() const override { return GetParam(); }
    QString watchedUserId() const override { return QStringLiteral("1000"); }

    void take(uint8_t bit, int n, int tile) override
    {
        const wire::TileDraw m{bit, {int16_t(tile), int16_t(tile), int16_t(tile), int16_t(tile)}};
        receive(n == 1 ? wire::EncodeDraw(m) : wire::EncodeDeal(m));
    }
    void discard(uint8_t bit, int tile) override { receive(wire::EncodeSeatDiscard({.seat = bit, .tile = int16_t(tile)})); }
    void claim(uint8_t bit, int action, int tile) override
    {
        receive(wire::EncodeSeatClaim({.seat = bit, .action = int16_t(action), .tiles = {int16_t(tile), int16_t(tile), int16_t(tile)}}));
    }

    void picture(const char* moment) override
    {
        SCOPED_TRACE(moment);
        const QString name = QStringLiteral("watch-on-screen-%1-%2x%3.png")
                                 .arg(QLatin1String(moment)).arg(GetParam().width()).arg(GetParam().height());
        EXPECT_NE(shown(c.view.MainForm), nullptr) << "the screen shows the table as painted";
        EXPECT_TRUE(shot.save(test::outputDir() + QLatin1Char('/') + name)) << name.toStdString();
        EXPECT_EQ(tilesOutsideTheTable(), QStringList());
    }

    // A control's place in the window, in its pixels.
    static QRectF placeOf(const ui::Control& control)
    {
        const double upp = control.parent().unitsPerPixel();
        return {ui::pixelOrigin(control), QSizeF(control.Width / upp, control.Height / upp)};
    }

    // The shown tile images (wall, hands, melds and rivers) that do not lie
    // wholly on the part of the table picture the window shows.
    QStringList tilesOutsideTheTable() const
    {
        const auto& f = c.view.MainForm;
        const QRectF table = placeOf(f.Pic1) & QRectF(QPointF(0, 0), QSizeF(shot.size()));
        QStringList out;
        int shownTiles = 0;
        for (const ui::Image& im : f.MJ_Image) {
            shownTiles += im.Visible ? 1 : 0;
            if (im.Visible && !table.contains(placeOf(im)))
                out << QStringLiteral("tile image %1 at %2,%3").arg(im.index()).arg(im.Left).arg(im.Top);
        }
        if (shownTiles == 0)
            out << QStringLiteral("no tile image shown at all");
        return out;
    }
};

TEST_P(WatchTableOnScreen, EverySeatReadsMidHand)
{
    ASSERT_EQ(c.conn.WatchMode, True);
    receive(wire::EncodeHandStart({.seat = Watched, .dice = {3, 4, 2, 5}}));
    play();
    saveScreen(QStringLiteral("watch-on-screen-%1x%2-screen.png").arg(GetParam().width()).arg(GetParam().height()));
}

INSTANTIATE_TEST_SUITE_P(BothScales, WatchTableOnScreen, kBothScreens, ScreenName);

} // namespace
} // namespace torvelle::testing
