// The jade banner on the X server: each step of its animation repaints only
// the part of the table window it changed, and the screen still shows what
// a whole paint of the table gives, while it shimmers and after it is gone.
#include "rewards/JadeBanner.h"
#include "rewards/RewardPopups.h"
#include "xwindow/RealTable.h"

#include <QCoreApplication>

namespace torvelle::testing {
namespace {

class JadeOnScreen : public RealTable {
protected:
    // The screen comes to show the table as a whole paint of its model
    // gives, through the window's own repaints alone.
    bool screenShowsModel()
    {
        const QImage model = widgets::grab(c.view.MainForm).convertToFormat(QImage::Format_RGB32);
        return QTest::qWaitFor([&] {
            QCoreApplication::processEvents();
            shot = onScreen(table);
            return shot == model;
        });
    }
};

TEST_F(JadeOnScreen, TheBannerStepsAndGoesWithoutATrail)
{
    auto& f = c.view.MainForm;
    c.rewards.JadeAmount = QStringLiteral("20");
    rewards::ShowJadeGain(c);
    EXPECT_TRUE(screenShowsModel()) << "the banner comes up";
    for (int step = 1; step <= 3; ++step) {
        w.advance(f.APNG_Jadefinish.timer()->interval());
        EXPECT_TRUE(screenShowsModel()) << "step " << step;
    }
    EXPECT_TRUE(shot.save(test::outputDir() + QStringLiteral("/on-screen-jade-banner.png")));
    w.advance(5000);
    rewards::EndJadeGain(c);
    ASSERT_FALSE(f.APNG_Jadefinish.Visible);
    EXPECT_TRUE(screenShowsModel()) << "the banner leaves nothing behind";
}

} // namespace
} // namespace torvelle::testing
