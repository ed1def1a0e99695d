// The animation's timer: the delayed decoding, frame intervals, loop
// counting, the play actions and the settings that pause and resume it.
#include "gif_fixture.h"

#include <climits>

namespace torvelle::testing {
namespace {

// Each test drives a GifAnimation through a GifRig, whose fake world advances time in exact
// milliseconds and whose armedMs gives the interval armed on the step timer, or -1 when none is
// armed. Fixture S has three frames shown for 100, 50 and 300 ms and plays two passes; a load arms
// a 20 ms timer that decodes the other frames, unless DelayAnimation says otherwise. Armed records
// one step as RunUntilStopped sees it: the frame shown, the interval armed for it and the loops
// remaining, compared field by field through the defaulted ==. The actions used are 0 stop, 1
// play, 2 pause, 3 next frame and 4 restart.
struct Armed {
    int frame;
    int64_t ms;
    int remaining;
    bool operator==(const Armed&) const = default;
};

// Runs the animation until it stops, noting each frame shown with the
// interval armed for it.
std::vector<Armed> RunUntilStopped(GifRig& rig, int maxSteps = 100)
{
    std::vector<Armed> armed;
    // The loop ends when no timer is armed or after maxSteps entries, the cap that ends an
    // animation that never stops.
    for (int64_t ms = rig.armedMs(); ms >= 0 && int(armed.size()) < maxSteps; ms = rig.armedMs()) {
        // The state is read before advancing, so each entry pairs a frame with the interval that
        // will end it.
        armed.push_back({rig.gif.CurFrame(), ms, rig.gif.LoopsRemaining()});
        rig.w.advance(ms);
    }
    return armed;
}

TEST(GifAnimation, FixtureSPlaysTwiceThenClears)
{
    GifRig rig;
    ASSERT_EQ(rig.load(FixtureS()), 3);
    EXPECT_TRUE(rig.gif.decodePending());
    // Loading returns the frame count and arms only the 20 ms decoding timer, yet the play state
    // is already 1 before any frame is decoded.
    EXPECT_EQ(rig.armedMs(), 20);
    EXPECT_EQ(rig.gif.PlayState(), 1);
    rig.w.advance(20);
    EXPECT_FALSE(rig.gif.decodePending());
    // The two passes run 100, 50 and 300 ms each, and LoopsRemaining drops from 2 to 1 at the wrap
    // into the second pass.
    EXPECT_EQ(RunUntilStopped(rig), (std::vector<Armed>{
                                        {1, 100, 2}, {2, 50, 2}, {3, 300, 2}, {1, 100, 1}, {2, 50, 1}, {3, 300, 1}}));
    // After the last pass the frames are cleared: frame 0 is current and was the last repainted,
    // one loops-ended event fires, and LoopsRemaining returns to -1.
    EXPECT_EQ(rig.gif.CurFrame(), 0);
    EXPECT_EQ(rig.repainted.back(), 0);
    EXPECT_EQ(rig.loopsEnded, 1);
    EXPECT_EQ(rig.gif.LoopsRemaining(), -1);
}

TEST(GifAnimation, DelayAnimationModes)
{
    GifRig now, held;
    now.gif.setDelayAnimation(0);
    ASSERT_EQ(now.load(FixtureS()), 3);
    EXPECT_FALSE(now.gif.decodePending());
    EXPECT_EQ(now.gif.PlayState(), 1);
    // DelayAnimation 0 decodes during the load, so frame 1's 100 ms is armed at once without the
    // 20 ms step.
    EXPECT_EQ(now.armedMs(), 100);

    held.gif.setDelayAnimation(2);
    ASSERT_EQ(held.load(FixtureS()), 3);
    held.w.advance(1000);
    EXPECT_EQ(held.gif.CurFrame(), 1);
    EXPECT_EQ(held.gif.PlayState(), 0);
    EXPECT_EQ(held.armedMs(), -1);
    // With 2 the decoding still happens, but play stays stopped on frame 1 with nothing armed, and
    // frame 3's 2 by 2 pixels are already decoded.
    EXPECT_EQ(StripPixels(held.gif.image(), 3), (std::vector<uint8_t>{0, 1, 1, 0}));
}

TEST(GifAnimation, DelaysOfZeroAndEndlessLoops)
{
    const TestFrame f{.pixels = {1}};
    GifRig rig;
    // The last argument 0 builds a GIF that loops forever, and none of its frames has a delay.
    ASSERT_EQ(rig.load(BuildGif({0, 0xFFFFFF}, {f, f, f}, 0)), 3);
    rig.w.advance(20);
    for (const Armed& a : RunUntilStopped(rig, 30))
        EXPECT_EQ(a.ms, 50);
    EXPECT_EQ(rig.loopsEnded, 0);
    // An endless GIF keeps LoopsRemaining at 0 and never fires loops-ended.
    EXPECT_EQ(rig.gif.LoopsRemaining(), 0);
}

TEST(GifAnimation, Actions)
{
    GifRig rig;
    rig.gif.setDelayAnimation(0);
    ASSERT_EQ(rig.load(FixtureS()), 3);
    for (int i = 0; i < 3; ++i)
        rig.gif.setAction(3);
    // From frame 1, three next-frame steps go to 2, to 3 and round to 1; each step leaves the
    // animation paused with no timer armed.
    EXPECT_EQ(rig.gif.CurFrame(), 1);
    EXPECT_EQ(rig.gif.Action(), 2);
    EXPECT_EQ(rig.armedMs(), -1);

    rig.gif.setAction(3);   // frame 2, then pause and play again
    rig.gif.setAction(2);
    rig.gif.setAction(1);
    EXPECT_EQ(rig.gif.CurFrame(), 2);
    // Play resumes on frame 2 and arms its 50 ms.
    EXPECT_EQ(rig.armedMs(), 50);

    rig.gif.setAction(0);
    EXPECT_EQ(rig.gif.CurFrame(), 0);
    // Stop clears to frame 0 and disarms the timer.
    EXPECT_EQ(rig.armedMs(), -1);
    rig.gif.setAction(4);
    // A restart after a stop stays on frame 0.
    EXPECT_EQ(rig.gif.CurFrame(), 0);

    GifRig one;
    ASSERT_EQ(one.load(BuildGif({0, 0xFFFFFF}, {TestFrame{.pixels = {1}}})), 1);
    one.gif.setAction(1);
    // A single-frame GIF has nothing to play, so a request to play leaves it stopped with no
    // timer.
    EXPECT_EQ(one.gif.PlayState(), 0);
    EXPECT_EQ(one.armedMs(), -1);
}

// Every member that would kill the pending decode timer decodes the
// waiting frames first; playing on is left as each member decides.
TEST(GifAnimation, MembersDuringDelayedDecodingDecodeFirst)
{
    // Each case names a member called while the 20 ms decoding is still pending, together with the
    // play state expected afterwards.
    const struct {
        const char* what;
        std::function<void(GifAnimation&)> act;
        int playState;
    } cases[] = {
        {"stop", [](GifAnimation& g) { g.setAction(0); }, 0},
        {"pause", [](GifAnimation& g) { g.setAction(2); }, 2},
        {"next frame", [](GifAnimation& g) { g.setAction(3); }, 2},
        {"restart", [](GifAnimation& g) { g.setAction(4); }, 1},
        {"hide", [](GifAnimation& g) { g.hidden(); }, 2},
        {"stretch", [](GifAnimation& g) { g.setStretch(2); }, 1},
        {"mirror", [](GifAnimation& g) { g.setMirrored(1); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GifRig rig;
        ASSERT_EQ(rig.load(FixtureS()), 3);
        c.act(rig.gif);
        EXPECT_FALSE(rig.gif.decodePending());
        EXPECT_EQ(rig.gif.PlayState(), c.playState);
        std::vector<uint8_t> third = StripPixels(rig.gif.image(), 3);
        // Mirroring reverses each row of the 2 by 2 frame, so each row's two pixels are swapped
        // back before comparing with the unmirrored strip.
        if (rig.gif.Mirrored() == 1)
            std::swap(third[0], third[1]), std::swap(third[2], third[3]);
        EXPECT_EQ(third, (std::vector<uint8_t>{0, 1, 1, 0}));
    }
    GifRig rig;
    ASSERT_EQ(rig.load(FixtureS()), 3);
    rig.gif.setAction(1);
    // Of the members tried, play is the one that leaves the decoding pending.
    EXPECT_TRUE(rig.gif.decodePending());
}

TEST(GifAnimation, LoopCounterStartsAgainAtEveryLoad)
{
    GifRig rig;
    rig.gif.setDelayAnimation(0);
    ASSERT_EQ(rig.load(FixtureS()), 3);
    rig.w.advance(100 + 50 + 300 + 10);   // into the second pass
    // LoopCounter is 1 once the first pass has wrapped.
    EXPECT_EQ(rig.gif.LoopCounter(), 1);
    ASSERT_EQ(rig.load(FixtureS()), 3);
    EXPECT_EQ(rig.gif.LoopCounter(), 0);
    // A fresh load resets the counter and restores LoopsRemaining to the file's 2.
    EXPECT_EQ(rig.gif.LoopsRemaining(), 2);

    rig.w.advance(100 + 50 + 300 + 10);
    rig.gif.setLoops(1);   // lowered below the passes played: stops at the next wrap
    // Three entries, for frames 1, 2 and 3 of the pass under way; the wrap then stops the
    // animation, fires loops-ended once and clears to frame 0.
    EXPECT_EQ(RunUntilStopped(rig).size(), 3u);
    EXPECT_EQ(rig.loopsEnded, 1);
    EXPECT_EQ(rig.gif.CurFrame(), 0);
}

TEST(GifAnimation, SettingsAndTheirBounds)
{
    GifRig rig;
    const struct {
        int set, stored;
    } delays[] = {{5, 10}, {40000, 32700}, {70, 70}};
    for (auto d : delays) {
        rig.gif.setMinFrameDelay(d.set);
        EXPECT_EQ(rig.gif.MinFrameDelay(), d.stored);
    }
    rig.gif.setLoops(-3);
    // Negative loop counts are taken by their magnitude.
    EXPECT_EQ(rig.gif.loops(), 3);
    rig.gif.setLoops(INT_MIN);
    // INT_MIN has no positive counterpart in int, so it becomes INT_MAX.
    EXPECT_EQ(rig.gif.loops(), INT_MAX);
    rig.gif.setStretch(5);
    rig.gif.setMirrored(4);
    rig.gif.setDelayAnimation(4);
    // The out-of-range values 5, 4 and 4 are not stored as given; the reads give 1, 0 and 1.
    EXPECT_EQ(rig.gif.Stretch(), 1);
    EXPECT_EQ(rig.gif.Mirrored(), 0);
    EXPECT_EQ(rig.gif.DelayAnimation(), 1);
}

TEST(GifAnimation, MirroringFramesAndCanvas)
{
    const TestFrame back{.width = 100, .height = 1, .pixels = std::vector<uint8_t>(100, 0)};
    // Frame 2 is a run of 20 alternating indices at left 10 on a 100-pixel row.
    TestFrame f{.left = 10, .width = 20, .height = 1};
    for (int i = 0; i < 20; ++i)
        f.pixels.push_back(uint8_t(i % 2));
    GifRig rig({100, 1});
    rig.gif.setDelayAnimation(0);
    ASSERT_EQ(rig.load(BuildGif({0, 0xFFFFFF}, {back, f})), 2);
    rig.draw();
    rig.gif.setAction(3);
    rig.draw();   // frame 2 composed on the canvas
    const QImage canvas = rig.gif.image().Canvas.Image;
    rig.gif.setMirrored(1);
    const GifFrame& m = rig.gif.image().Frames[1];
    // Mirroring moves the frame to 100 - 10 - 20 = 70 and reverses its pixels.
    EXPECT_EQ(m.Left, 70);
    std::vector<uint8_t> flipped(f.pixels.rbegin(), f.pixels.rend());
    EXPECT_EQ(StripPixels(rig.gif.image(), 2), flipped);
    // The canvas composed for frame 2 is flipped horizontally to match.
    EXPECT_EQ(rig.gif.image().Canvas.Image, canvas.mirrored(true, false));
    // The state is still paused from the next-frame step; mirroring does not start play.
    EXPECT_EQ(rig.gif.PlayState(), 2);

    rig.gif.setAction(1);
    rig.gif.setMirrored(3);
    // A mirroring change while playing keeps it playing.
    EXPECT_EQ(rig.gif.PlayState(), 1);
    const size_t repaints = rig.repainted.size();
    rig.gif.setMirrored(3);
    // Setting the same mirroring again repaints nothing.
    EXPECT_EQ(rig.repainted.size(), repaints);
}

TEST(GifAnimation, HidingPausesAndShowingResumes)
{
    GifRig rig;
    rig.gif.setDelayAnimation(0);
    ASSERT_EQ(rig.load(FixtureS()), 3);
    rig.gif.hidden();
    EXPECT_EQ(rig.gif.PlayState(), 2);
    rig.gif.shown();
    EXPECT_EQ(rig.gif.PlayState(), 1);
    rig.gif.setAction(2);
    // Shown resumes play even when the pause came from setAction(2) rather than from hiding.
    rig.gif.shown();
    EXPECT_EQ(rig.gif.PlayState(), 1);

    GifRig stopped;
    stopped.gif.setDelayAnimation(2);
    ASSERT_EQ(stopped.load(FixtureS()), 3);
    stopped.w.advance(20);
    stopped.gif.setStretch(0);
    EXPECT_EQ(stopped.gif.CurFrame(), 1);
    // A stop on frame 1 left by DelayAnimation 2 survives a Stretch change.
    EXPECT_EQ(stopped.gif.PlayState(), 0);
}

} // namespace
} // namespace torvelle::testing
