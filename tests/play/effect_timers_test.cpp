// The effect timers as the clock runs them: the 3-2-1 frames, the bonus
// tile's slide into its tip, the seat-change caption.
#include "play/EffectTimers.h"

#include "play_fixture.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

class EffectTimersTest : public PlayTest {
protected:
    // Wires the effect timers to the fake clock so that w.advance fires them.
    EffectTimersTest() { play::WireEffectTimers(c); }

    // Visibility of the three countdown frames, in order.
    std::vector<bool> aniShown()
    {
        std::vector<bool> out;
        for (int i = 0; i < 3; ++i)
            out.push_back(f.Picture_ani(i).Visible);
        return out;
    }
    // Position of ctl among Pic1's children, where a higher index is nearer the front. A control
    // that is absent gets the list's size.
    std::ptrdiff_t zIn(const ui::Control& ctl)
    {
        const auto& order = f.Pic1.controls();
        return std::find(order.begin(), order.end(), &ctl) - order.begin();
    }
    bool frontmost(const ui::Control& ctl) { return zIn(ctl) + 1 == std::ptrdiff_t(f.Pic1.controls().size()); }
};

TEST_F(EffectTimersTest, CountdownShowsThreeTwoOneThenNothing)
{
    receive({.type = 13, .w = {2, 0, 0, 0}});
    EXPECT_EQ(aniShown(), (std::vector<bool>{true, false, false}));
    const std::pair<int, std::vector<bool>> frames[] = {
        {1500, {false, true, false}}, {3000, {false, false, true}}};
    int at = 0;
    for (const auto& [ms, shown] : frames) {
        w.advance(ms - at);
        at = ms;
        EXPECT_EQ(aniShown(), shown) << ms;
        // The tag follows the frame shown: 1 at 1500 ms, 2 at 3000 ms. Each new frame is brought
        // to the front.
        EXPECT_EQ(f.Timer_ani.tag, QString::number(ms / 1500)) << ms;
        EXPECT_TRUE(frontmost(f.Picture_ani(ms / 1500))) << ms;
    }
    // One more interval after the last frame hides all three frames, stops the timer and clears
    // AniOn.
    w.advance(1500);
    EXPECT_EQ(aniShown(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(f.Timer_ani.enabled());
    EXPECT_EQ(c.view.AniOn, False);
}

TEST_F(EffectTimersTest, CountdownTickAtTheLastFrameEndsIt)
{
    // Sets up the last frame by hand so that one direct tick must end the countdown.
    f.Timer_ani.setEnabled(true);
    f.Timer_ani.tag = "2";
    c.view.AniOn = True;
    f.Picture_ani(2).Visible = true;
    play::Timer_ani_Timer(c);
    EXPECT_EQ(aniShown(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(f.Timer_ani.enabled());
    EXPECT_EQ(c.view.AniOn, False);
}

// dx and dy are per-tick steps kept as text in the tip controls' tags; after10 and after11 are the
// tile's offsets after ten and eleven ticks.
struct SlideCase {
    const char* dx;
    const char* dy;
    QPointF after10, after11;
};

TEST_F(EffectTimersTest, BonusTileSlidesElevenTimesThenTheTipShows)
{
    // Steps of 3.5 and -2 give 35, -20 after ten ticks and 38.5, -22 after eleven. The zero row
    // checks that the tip still appears with no movement.
    const SlideCase cases[] = {
        {"3.5", "-2", {35, -20}, {38.5, -22}},
        {"0", "0", {0, 0}, {0, 0}},
    };
    for (const SlideCase& k : cases) {
        ui::Image& tile = img(30);
        tile.Move(100, 200);
        tile.Visible = true;
        f.PicAddScoreTip.Tag = k.dx;
        f.ImgAddScoreTip.Tag = k.dy;
        f.LblAddScoreTip.Tag = "0";
        f.PicAddScoreTip.Visible = false;
        // The timer's tag names image 30 as the sliding tile, and the label's tag counts ticks
        // from "0".
        f.Timer_ShowAddScore.tag = "30";
        f.Timer_ShowAddScore.setEnabled(true);
        for (int i = 0; i < 10; ++i)
            play::Timer_ShowAddScore_Timer(c);
        EXPECT_EQ(QPointF(tile.Left - 100, tile.Top - 200), k.after10) << k.dx;
        EXPECT_EQ(f.LblAddScoreTip.Tag, "10");
        EXPECT_TRUE(tile.Visible);
        EXPECT_FALSE(f.PicAddScoreTip.Visible);

        // The eleventh tick moves the tile once more, then hides it and shows the tip. The tip's
        // label is in front, its image just under and its picture under that; the tick also clears
        // the tag and stops the timer.
        play::Timer_ShowAddScore_Timer(c);
        EXPECT_EQ(QPointF(tile.Left - 100, tile.Top - 200), k.after11) << k.dx;
        EXPECT_FALSE(tile.Visible);
        EXPECT_TRUE(f.PicAddScoreTip.Visible && f.ImgAddScoreTip.Visible && f.LblAddScoreTip.Visible);
        EXPECT_TRUE(frontmost(f.LblAddScoreTip));
        EXPECT_EQ(zIn(f.ImgAddScoreTip) + 1, zIn(f.LblAddScoreTip));
        EXPECT_EQ(zIn(f.PicAddScoreTip) + 1, zIn(f.ImgAddScoreTip));
        EXPECT_TRUE(f.Timer_ShowAddScore.tag.isEmpty());
        EXPECT_FALSE(f.Timer_ShowAddScore.enabled());
    }
}

TEST_F(EffectTimersTest, SlideTickWithNoTileOnlyStops)
{
    // An empty tag names no tile, so the tick only stops the timer.
    f.Timer_ShowAddScore.tag.clear();
    f.Timer_ShowAddScore.setEnabled(true);
    const double left = img(0).Left;
    play::Timer_ShowAddScore_Timer(c);
    EXPECT_FALSE(f.Timer_ShowAddScore.enabled());
    EXPECT_EQ(img(0).Left, left);
    EXPECT_FALSE(f.PicAddScoreTip.Visible);
}

TEST_F(EffectTimersTest, SeatChangeCaptionCyclesItsDots)
{
    for (int i = 0; i < 4; ++i)
        c.play.ShuffleText[std::size_t(i)] = QStringLiteral("正在随机换座中") + QString(i + 2, '.');
    c.play.ShuffleIdx = 0;
    f.TimerShuffle.setInterval(300);
    f.TimerShuffle.setEnabled(true);
    for (int dots : {2, 3, 4, 5, 2}) {
        w.advance(300);
        EXPECT_EQ(f.LblShuffle.caption(), QStringLiteral("正在随机换座中") + QString(dots, '.'));
    }
}

} // namespace
} // namespace torvelle::testing
