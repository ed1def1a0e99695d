// The zoom that opens the match panels: ten painted steps paced by the
// millisecond counter, events running meanwhile, stopped by leaving the table.
#include "view/table_fixture.h"

#include "match/PanelDrag.h"
#include "match/PanelZoom.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

// One paint's snapshot: the panel's rectangle, whether it is visible, and the clock tick at that
// moment.
struct Step {
    double left, top, width, height;
    bool visible;
    uint32_t tick;
};

class PanelZoom : public ::testing::Test {
protected:
    PanelZoom()
    {
        t.tableFillsWindow();
        // Each paint of the loop records a Step. It then hands the number of steps so far to
        // onPaint, if one is set.
        t.w.loop().setPaintProbe([this] {
            const auto& p = t.f().Pic_sortDetail;
            steps.push_back({p.Left, p.Top, p.Width, p.Height, p.Visible, t.w.clock().tickMs()});
            if (onPaint)
                onPaint(int(steps.size()));
        });
    }
    void zoom(double fromLeft = 3, double fromTop = 256)
    {
        // The target is 620×400 at 202,184. The start point is 3,256 unless one is given.
        match::ZoomOpenPanel(t.c, t.f().Pic_sortDetail, 620, 400, 202, 184, fromLeft, fromTop);
    }
    void expectPlace(double left, double top, double width, double height)
    {
        const auto& p = t.f().Pic_sortDetail;
        EXPECT_NEAR(p.Left, left, 1e-3);
        EXPECT_NEAR(p.Top, top, 1e-3);
        EXPECT_NEAR(p.Width, width, 1e-3);
        EXPECT_NEAR(p.Height, height, 1e-3);
    }
    test::LaidOutTable t{1.0};
    std::vector<Step> steps;
    std::function<void(int)> onPaint;
};

TEST_F(PanelZoom, GrowsInTenPaintedStepsOfAtLeastTwentyMilliseconds)
{
    // The second start lies 5 ms below the uint32 maximum, so the ticks wrap during the zoom.
    for (uint32_t start : {10000u, 0xFFFFFFFFu - 5}) {
        SCOPED_TRACE(start);
        steps.clear();
        t.w.clock().setTickMs(start);
        t.f().Pic_sortDetail.Visible = true;
        zoom();
        ASSERT_EQ(steps.size(), 10u);
        // Step k has k tenths of the final size. Its left moves by (202 − 3)/10 = 19.9 per step
        // and its top by (184 − 256)/10 = −7.2, giving 22.9 and 248.8 at step 1 and 42.8 and 241.6
        // at step 2.
        const Step first = steps[0], second = steps[1], last = steps[9];
        EXPECT_NEAR(first.left, 22.9, 1e-3);
        EXPECT_NEAR(first.top, 248.8, 1e-3);
        EXPECT_NEAR(first.width, 62, 1e-3);
        EXPECT_NEAR(first.height, 40, 1e-3);
        EXPECT_NEAR(second.left, 42.8, 1e-3);
        EXPECT_NEAR(second.top, 241.6, 1e-3);
        EXPECT_NEAR(second.width, 124, 1e-3);
        EXPECT_NEAR(second.height, 80, 1e-3);
        EXPECT_EQ(last.left, 202);
        EXPECT_EQ(last.top, 184);
        EXPECT_EQ(last.width, 620);
        EXPECT_EQ(last.height, 400);
        uint32_t before = start;
        for (const Step& s : steps) {
            EXPECT_TRUE(s.visible);
            // The subtraction is unsigned, so a gap that crosses the wrap still measures as at
            // least 20 ms.
            EXPECT_GE(uint32_t(s.tick - before), 20u);
            before = s.tick;
        }
    }
}

TEST_F(PanelZoom, APanelClosedDuringTheZoomStaysClosed)
{
    // Esc on the panel after its third step: no step shows it again.
    onPaint = [&](int n) {
        // The key is posted to run during the wait before step 4, so no fourth paint follows.
        if (n == 3)
            t.w.post([&] { match::PanelKeyDown(t.f().Pic_sortDetail, 27); });
    };
    zoom();
    EXPECT_EQ(steps.size(), 3u);
    EXPECT_FALSE(t.f().Pic_sortDetail.Visible);
}

TEST_F(PanelZoom, StartsHiddenInFrontAtATenthOfItsSize)
{
    t.f().Pic_sortDetail.Visible = true;
    t.f().Pic_matchDetail.ZOrder(0);
    // The posted check runs inside the zoom before its first step. At that point the panel is last
    // among Pic1's controls, hidden, and at the start point with a tenth of its size.
    t.w.post([this] {
        EXPECT_EQ(t.f().Pic1.controls().back(), &t.f().Pic_sortDetail);
        EXPECT_FALSE(t.f().Pic_sortDetail.Visible);
        expectPlace(3, 256, 62, 40);
    });
    zoom();
    expectPlace(202, 184, 620, 400);
    EXPECT_TRUE(t.f().Pic_sortDetail.Visible);
}

TEST_F(PanelZoom, LeavingTheTableStopsItHiddenAtTheLastStepReached)
{
    // Set in the wait of step 4: the panel stays as step 3 left it.
    onPaint = [this](int n) {
        // The flag set during step 4's wait leaves step 3's place: 3 + 3 × 19.9 = 62.7, 256 − 3 ×
        // 7.2 = 234.4, and 186×120.
        if (n == 3)
            t.w.post([this] { t.c.conn.StopDownload = True; });
    };
    zoom();
    EXPECT_EQ(steps.size(), 3u);
    EXPECT_FALSE(t.f().Pic_sortDetail.Visible);
    expectPlace(62.7, 234.4, 186, 120);

    // Already set: it never shows.
    steps.clear();
    onPaint = nullptr;
    // With StopDownload already set, nothing is painted. The panel stays at the start point with a
    // tenth of its size.
    zoom();
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(t.f().Pic_sortDetail.Visible);
    expectPlace(3, 256, 62, 40);
}

TEST_F(PanelZoom, LeavingDuringAStepsPumpHidesItAfterThatStep)
{
    // A step's own pump (after its move) is where the exit window may run.
    t.w.loop().setPumpStepMs(25);
    int pumps = 0;
    onPaint = [this, &pumps](int n) {
        if (n == 2)
            t.w.post([this] { t.c.conn.StopDownload = True; });
        pumps = t.w.loop().pumps();
    };
    zoom();
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_FALSE(t.f().Pic_sortDetail.Visible);
    expectPlace(62.7, 234.4, 186, 120);
    EXPECT_EQ(t.w.loop().pumps(), pumps + 1);
}

TEST_F(PanelZoom, AnEqualStartAndEndKeepsThatEdge)
{
    // The start left equals the end left, 202, so every step keeps that left.
    match::ZoomOpenPanel(t.c, t.f().Pic_sortDetail, 620, 400, 202, 184, 202, 300);
    for (const Step& s : steps)
        EXPECT_EQ(s.left, 202);
}

} // namespace
} // namespace torvelle::testing
