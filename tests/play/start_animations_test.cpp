// The animations that open a hand, seen through the waits: what the table
// shows at each pause, the pictures at each dice step, the clips and the
// state the wall building clears.
#include "play/StartAnimations.h"
#include "view/SeatWind.h"

#include "connection/HallWindow.h"
#include "window/Leaving.h"
#include "play_fixture.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

class StartAnimationsTest : public PlayTest {
protected:
    StartAnimationsTest()
    {
        // Full-size tiles of 36 × 50 on a 1024 × 768 px table, given in twips at 15 per pixel.
        t.TileW[0] = 36;
        t.TileH[0] = 50;
        f.Pic1.Width = 1024 * 15;
        f.Pic1.Height = 768 * 15;
        w.sound().clear();
    }
    int pic(const ui::Image& im) { return im.picture().resourceId; }
};

// Holds one image's place, size, picture and visibility at a paint pause.
struct SeatTile {
    int left, top, width, height, picture;
    bool visible;
    friend bool operator==(const SeatTile&, const SeatTile&) = default;
};

TEST_F(StartAnimationsTest, SeatWindShowsFourTilesThenTheWindThenNothing)
{
    std::vector<std::vector<SeatTile>> pauses;
    // Records images 0 to 3 at every pause.
    w.loop().setPaintProbe([&] {
        std::vector<SeatTile> row;
        for (int i = 0; i < 4; ++i) {
            const ui::Image& im = img(i);
            row.push_back({int(im.Left), int(im.Top), int(im.Width), int(im.Height), pic(im), bool(im.Visible)});
        }
        pauses.push_back(row);
    });
    // 0.6 puts the wind on the third tile; in the next test 0.0 puts it on the first.
    w.random().script({0.6});
    view::ShowSeatWind(c, 0);

    EXPECT_EQ(w.sound().played(), QStringList{"s3.wav"});
    EXPECT_EQ(w.loop().sleeps(), (std::vector<int>{500, 500}));
    ASSERT_EQ(pauses.size(), 2u);
    for (int i = 0; i < 4; ++i) {
        // The row is centred: 1024 / 2 - 2 × 36 = 440 on the left and 768 / 2 - 50 = 334 on top.
        // Every tile shows 208 at the first pause.
        EXPECT_EQ(pauses[0][std::size_t(i)], (SeatTile{440 + 36 * i, 334, 36, 50, 208, true})) << i;
        EXPECT_EQ(pauses[1][std::size_t(i)].picture, i == 2 ? 348 : 208) << i;
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(img(i).Visible) << i;
}

TEST_F(StartAnimationsTest, SeatWindOfEachSeatAndOnTheSmallTable)
{
    int shown = 0;
    w.loop().setPaintProbe([&] { shown = pic(img(0)); });
    // Seats 1, 2 and 3 show 347, 346 and 345, after seat 0's 348.
    for (auto [seat, wind] : {std::pair{1, 347}, {2, 346}, {3, 345}}) {
        w.random().script({0.0});
        view::ShowSeatWind(c, seat);
        EXPECT_EQ(shown, wind) << seat;
    }
    f.Pic1.Width = 800 * 15;
    f.Pic1.Height = 600 * 15;
    t.TileW[0] = 28;
    t.TileH[0] = 39;
    view::ShowSeatWind(c, 0);
    // The small table follows the same rule: 800 / 2 - 2 × 28 = 344 and 600 / 2 - 39 = 261.
    EXPECT_EQ(img(0).Left, 344);
    EXPECT_EQ(img(3).Left, 344 + 3 * 28);
    EXPECT_EQ(img(0).Top, 261);
}

TEST_F(StartAnimationsTest, WallShowsEverySideAndClearsTheHandSelection)
{
    w.loop().setPumpStepMs(11);   // one pump per 0.01 s wait
    // Selection and shown-hand state are set to non-zero values, so the wall's clearing of them
    // shows.
    t.SelImgs.fill(3);
    t.SelTiles.fill(3);
    t.SelMarks.fill(3);
    t.SelCount = 4;
    t.SelFlags = {1, 1};
    t.LiangDone = {1, 1, 1};
    t.OwnLiang = t.LiangSend = t.AnDaoTimer = t.LiangPending = True;
    c.dispatch.SettleFrames = 7;
    for (int i = 0; i < TileCount; ++i)
        img(i).Visible = false;
    const int pumps = w.loop().pumps();

    play::BuildWall(c);

    EXPECT_EQ(w.sound().played(), QStringList{"s4.wav"});
    // Ten pumps: the wall waits ten times and never sleeps.
    EXPECT_EQ(w.loop().pumps() - pumps, 10);
    EXPECT_TRUE(w.loop().sleeps().empty());
    for (int i = 0; i < TileCount; ++i) {
        // Images 0 to 21 are side 0, 22 to 41 side 1, 42 to 63 side 2 and the rest side 3. Each
        // side's back picture is 36 on from the one before.
        const int side = i <= 21 ? 0 : i <= 41 ? 1 : i <= 63 ? 2 : 3;
        EXPECT_EQ(pic(img(i)), 209 + 36 * side) << i;
        EXPECT_TRUE(img(i).Visible) << i;
    }
    // With the hall present, its window handle is kept and the hall is told of the new hand.
    EXPECT_EQ(c.conn.HallHwnd, 1);
    EXPECT_EQ(w.hall().deliveredMessages(), QList<uint32_t>{connection::hallmsgs::NewHand});
    EXPECT_EQ(t.SelImgs, decltype(t.SelImgs){});
    EXPECT_EQ(t.SelTiles, decltype(t.SelTiles){});
    EXPECT_EQ(t.SelMarks, decltype(t.SelMarks){});
    EXPECT_EQ(t.SelCount, 0);
    EXPECT_EQ(t.SelFlags, decltype(t.SelFlags){});
    EXPECT_EQ(t.LiangDone, decltype(t.LiangDone){});
    EXPECT_EQ(t.OwnLiang | t.LiangSend | t.AnDaoTimer | t.LiangPending, 0);
    EXPECT_EQ(c.dispatch.SettleFrames, 0);
}

TEST_F(StartAnimationsTest, LeavingTheTableDuringTheWallStopsIt)
{
    // The table-ended notice confirmed while the wall is being laid: the
    // table is cleared and the wall goes no further.
    c.dispatch.JuNum = 3;
    c.conn.InGame = True;
    int pumps = 0;
    // Reposts itself three times, so the exit confirmation comes on the fourth pump while the wall
    // is still being laid.
    std::function<void()> leaveLater = [&] {
        if (++pumps < 4)
            w.post(leaveLater);
        else
            connection::frmOtherExit_imgOK_Click(c);
    };
    w.post(leaveLater);
    play::BuildWall(c);
    for (int i = 0; i < TileCount; ++i)
        EXPECT_FALSE(img(i).Visible) << i;
    EXPECT_FALSE(w.hall().deliveredMessages().contains(connection::hallmsgs::NewHand));
}

TEST_F(StartAnimationsTest, WallWithoutHallOrEffects)
{
    // With the hall absent there is no handle and no message, and with effects off there is no
    // clip; the selection is cleared all the same.
    w.hall().setPresent(QStringLiteral("Vemba山庄"), false);
    c.play.FuncSoundOn = False;
    t.SelCount = 2;
    play::BuildWall(c);
    EXPECT_EQ(c.conn.HallHwnd, 0);
    EXPECT_TRUE(w.hall().deliveredMessages().isEmpty());
    EXPECT_TRUE(w.sound().played().isEmpty());
    EXPECT_EQ(t.SelCount, 0);
    // Image 83 is on side 3: 209 + 3 × 36 = 317.
    EXPECT_EQ(pic(img(83)), 317);
}

TEST_F(StartAnimationsTest, AFailureInTheWallBringsTheHallBackAndEnds)
{
    // An exception from a pump during the wall ends the program, after ScRestore is sent to the
    // hall.
    w.post([] { throw std::runtime_error("lost picture"); });
    EXPECT_THROW(play::BuildWall(c), fake::ProgramEnded);
    ASSERT_FALSE(w.hall().outgoing().isEmpty());
    EXPECT_EQ(w.hall().outgoing().last().wParam, hallmsg::ScRestore);
}

// Each step waits once (a pump of 3 ms against 0.002 s), so a probe that
// posts itself again sees every step's pictures.
class DiceTest : public StartAnimationsTest {
protected:
    // Holds both dice pictures at each step.
    std::vector<std::pair<int, int>> steps;
    std::vector<std::pair<QPointF, QPointF>> places;
    // Posts itself again after every step, so the next wait runs it once more.
    std::function<void()> probe = [this] {
        steps.emplace_back(pic(f.Sai_Image(0)), pic(f.Sai_Image(1)));
        w.post(probe);
    };

    DiceTest()
    {
        w.loop().setPumpStepMs(3);
        // The pauses that show the dice (the one between the throws does not).
        w.loop().setPaintProbe([this] {
            if (f.Sai_Image(0).Visible && f.Sai_Image(1).Visible)
                places.emplace_back(QPointF(f.Sai_Image(0).Left, f.Sai_Image(0).Top),
                                    QPointF(f.Sai_Image(1).Left, f.Sai_Image(1).Top));
        });
        w.post(probe);
    }
};

TEST_F(DiceTest, TwoThrowsTumbleThenShowTheirFaces)
{
    std::vector<double> script{0.0};          // 21 steps
    script.insert(script.end(), 42, 0.5);     // frame 6 + 5
    script.push_back(0.99);                   // 25 steps
    script.insert(script.end(), 50, 0.99);    // frame 6 + 9
    w.random().script(script);
    // The first throw uses dice 0 and 1, the second dice 2 and 3.
    std::array<int16_t, 4> dice{2, 0, 0, 5};

    play::ThrowDice(c, 1, dice);

    EXPECT_EQ(w.sound().played(), (QStringList{"s5.wav", "s5.wav"}));
    // Three pauses of 600 ms; only the two after a throw show the dice.
    EXPECT_EQ(w.loop().sleeps(), (std::vector<int>{600, 600, 600}));
    ASSERT_EQ(steps.size(), 21u + 25u);
    for (std::size_t j = 0; j < 20; ++j)
        EXPECT_EQ(steps[j], std::pair(172, 172)) << j;
    // A face value v shows picture 160 + v. The first throw lands on 2 and 0, and the 0 shows as
    // 1, picture 161.
    EXPECT_EQ(steps[20], std::pair(162, 161));
    for (std::size_t j = 21; j < 45; ++j)
        EXPECT_EQ(steps[j], std::pair(176, 176)) << j;
    EXPECT_EQ(steps[45], std::pair(161, 165));
    // Values outside 1 to 6 are written back as 1.
    EXPECT_EQ(dice, (std::array<int16_t, 4>{2, 1, 1, 5}));
    EXPECT_FALSE(f.Sai_Image(0).Visible || f.Sai_Image(1).Visible);
    ASSERT_EQ(places.size(), 2u);   // shown at the pause after each throw
    // At full scale the dice sit at 400 and 560 across and 344 down.
    EXPECT_EQ(places[0], std::pair(QPointF(400, 344), QPointF(560, 344)));
}

TEST_F(DiceTest, ValuesOutsideTheFacesShowOneOnTheSmallTable)
{
    c.view.XScale = c.view.YScale = 0.78125;
    std::array<int16_t, 4> dice{7, -1, 3, 6};
    play::ThrowDice(c, 0, dice);
    EXPECT_EQ(steps[20], std::pair(161, 161));
    EXPECT_EQ(dice, (std::array<int16_t, 4>{1, 1, 3, 6}));
    // The places scale with XScale and YScale: 400 × 0.78125 = 312.5, 560 × 0.78125 = 437.5 and
    // 344 × 0.78125 = 268.75.
    EXPECT_EQ(places[0], std::pair(QPointF(312.5, 268.75), QPointF(437.5, 268.75)));
}

} // namespace
} // namespace torvelle::testing
