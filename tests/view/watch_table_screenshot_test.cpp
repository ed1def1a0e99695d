// A watcher's table through a long hand, at both scales: every seat's hand,
// melds and river stand apart from the others' after the right seat's draw,
// discard, pong and kong and late in the hand, when the watched seat's river
// holds two full rows; the window is pictured at each of those moments.
#include "table_fixture.h"

#include "play/HandReset.h"
#include "play/TableLayout.h"
#include "support/TestOutput.h"
#include "watch/watched_hand_moves.h"
#include "watch/WatchDisplays.h"
#include "widgets/FormView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <map>

namespace torvelle::view {
namespace {

class WatchedHand : public ::testing::TestWithParam<double>, public torvelle::testing::WatchedHandMoves {
protected:
    test::LaidOutTable t{GetParam()};
    Client& c = t.c;
    TableState& table = c.table;
    std::map<int, int> owner;   // tile image -> the relative seat it belongs to

    void SetUp() override
    {
        t.tableFillsWindow();
        c.conn.WatchMode = True;
        const uint8_t bits[] = {Watched, Left, Right};
        for (int r = 0; r < 3; ++r)
            table.Players[static_cast<std::size_t>(r)].SeatBit = bits[r];
        play::ClearHand(c);
        play::InitDesk(c);
        play::ResetGameData2(c);
        table.WallFront = 0;
        table.WallBack = 82;
    }

    static int rel(uint8_t bit) { return bit == Watched ? 0 : bit == Left ? 1 : 2; }
    PlayerState& seat(uint8_t bit) { return table.Players[static_cast<std::size_t>(rel(bit))]; }

    void take(uint8_t bit, int n, int tile) override
    {
        PlayerState& p = seat(bit);
        const int first = p.HandStart + p.sum;
        const int count = n == 1 ? 1 : 4;
        watch::WatchShowDraw(c, bit, n, {int16_t(tile), int16_t(tile), int16_t(tile), int16_t(tile)});
        for (int k = first; k < first + count; ++k)
            owner[p.Hand[static_cast<std::size_t>(k)].Img] = rel(bit);
    }
    void discard(uint8_t bit, int tile) override
    {
        watch::WatchShowDiscard(c, bit, tile);
        owner[table.LastDiscardImg] = rel(bit);
    }
    // A claim of the last discard moves its image to the claimer.
    void claim(uint8_t bit, int action, int tile) override
    {
        if (action != AddedKong)
            owner[table.LastDiscardImg] = rel(bit);
        watch::WatchShowClaim(c, action, bit, {int16_t(tile), int16_t(tile), int16_t(tile)});
    }

    // Each moment is pictured, and no seat's tile covers another seat's.
    void picture(const char* moment) override
    {
        const QImage window = widgets::grab(t.f());
        const QString name = QStringLiteral("watch-table-%1-%2.png").arg(QLatin1String(moment)).arg(GetParam());
        EXPECT_TRUE(window.save(QDir(test::outputDir()).filePath(name), "PNG")) << name.toStdString();
        EXPECT_EQ(overlaps(), QStringList()) << moment;
    }

    // Pairs of shown tile images of different seats that cover each other.
    QStringList overlaps()
    {
        QStringList found;
        const auto shown = std::count_if(owner.begin(), owner.end(),
                                         [&](const auto& o) { return t.f().MJ_Image(o.first).Visible; });
        if (shown < 2)
            found << QStringLiteral("fewer than two tile images of the seats shown");
        for (auto a = owner.begin(); a != owner.end(); ++a)
            for (auto b = std::next(a); b != owner.end(); ++b) {
                const ui::Image& x = t.f().MJ_Image(a->first);
                const ui::Image& y = t.f().MJ_Image(b->first);
                if (a->second == b->second || !x.Visible || !y.Visible)
                    continue;
                const QRectF common = QRectF(x.Left, x.Top, x.Width, x.Height).intersected(QRectF(y.Left, y.Top, y.Width, y.Height));
                if (common.width() > 0.5 && common.height() > 0.5)
                    found << QStringLiteral("image %1 (seat %2) over image %3 (seat %4)")
                                 .arg(a->first).arg(a->second).arg(b->first).arg(b->second);
            }
        return found;
    }
};

TEST_P(WatchedHand, EverySeatStandsApartAndTheRightSeatIsPictured)
{
    play();
    // The watched seat's added kong (slot 7) stands 18 pixels (scaled) above
    // the last tile of its latest pong (slots 4 to 6).
    const PlayerState& me = table.Players[0];
    const ui::Image& kong = t.f().MJ_Image(me.Hand[7].Img);
    const ui::Image& last = t.f().MJ_Image(me.Hand[6].Img);
    EXPECT_EQ(kong.Left, last.Left);
    EXPECT_DOUBLE_EQ(kong.Top, me.HandTop - 18 * GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scales, WatchedHand, ::testing::Values(1.0, 0.78125));

} // namespace
} // namespace torvelle::view
