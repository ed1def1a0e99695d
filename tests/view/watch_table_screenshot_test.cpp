// A watcher's table in the middle of a hand, at both scales: every seat's
// hand, melds and river stand apart from the others', and the window is
// pictured after the right seat's draw, discard, pong and kong.
#include "table_fixture.h"

#include "play/HandReset.h"
#include "play/TableLayout.h"
#include "support/TestOutput.h"
#include "watch/WatchDisplays.h"
#include "widgets/FormView.h"

#include <gtest/gtest.h>

#include <QDir>
#include <map>

namespace torvelle::view {
namespace {

constexpr uint8_t Watched = 2, Left = 1, Right = 4;
constexpr int Pong = 8, DirectKong = 16, AddedKong = 64;

class WatchedHand : public ::testing::TestWithParam<double> {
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

    void take(uint8_t bit, int n, int tile = 0x11)
    {
        PlayerState& p = seat(bit);
        const int first = p.HandStart + p.sum;
        const int count = n == 1 ? 1 : 4;
        watch::WatchShowDraw(c, bit, n, {int16_t(tile), int16_t(tile), int16_t(tile), int16_t(tile)});
        for (int k = first; k < first + count; ++k)
            owner[p.Hand[static_cast<std::size_t>(k)].Img] = rel(bit);
    }
    void discard(uint8_t bit, int tile)
    {
        watch::WatchShowDiscard(c, bit, tile);
        owner[table.LastDiscardImg] = rel(bit);
    }
    // A claim of the last discard moves its image to the claimer.
    void claim(uint8_t bit, int action, int tile)
    {
        if (action != AddedKong)
            owner[table.LastDiscardImg] = rel(bit);
        watch::WatchShowClaim(c, action, bit, {int16_t(tile), int16_t(tile), int16_t(tile)});
    }
    void turn(uint8_t bit, int tile)
    {
        take(bit, 1);
        discard(bit, tile);
    }

    void shot(const char* moment)
    {
        const QImage picture = widgets::grab(t.f());
        const QString name = QStringLiteral("watch-table-%1-%2.png").arg(QLatin1String(moment)).arg(GetParam());
        EXPECT_TRUE(picture.save(QDir(test::outputDir()).filePath(name), "PNG")) << name.toStdString();
    }

    // Pairs of shown tile images of different seats that cover each other.
    QStringList overlaps()
    {
        QStringList found;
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
    for (int round = 0; round < 3; ++round)
        for (uint8_t bit : {Watched, Right, Left})
            take(bit, 4);
    for (uint8_t bit : {Watched, Right, Left})
        take(bit, 1);
    take(Watched, 1);
    discard(Watched, 0x21);
    turn(Right, 0x22);
    shot("right-discard");
    turn(Left, 0x23);
    claim(Right, Pong, 0x23);
    shot("right-pong");
    discard(Right, 0x24);
    turn(Left, 0x25);
    claim(Watched, Pong, 0x25);
    discard(Watched, 0x26);
    turn(Right, 0x27);
    turn(Left, 0x28);
    claim(Watched, Pong, 0x28);
    discard(Watched, 0x29);
    turn(Right, 0x41);
    take(Left, 1);
    shot("right-draw");
    discard(Left, 0x42);
    take(Watched, 1);
    claim(Watched, AddedKong, 0x28);
    take(Watched, 1);
    discard(Watched, 0x43);
    claim(Right, DirectKong, 0x43);
    take(Right, 1);
    shot("right-kong");
    discard(Right, 0x44);
    for (int round = 0; round < 7; ++round) {
        turn(Left, 0x81 + round);
        turn(Watched, 0x15 + round % 2);
        turn(Right, 0x45 + round % 5);
    }
    claim(Left, Pong, 0x46);
    discard(Left, 0x47);
    shot("late");
    EXPECT_EQ(overlaps(), QStringList());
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
