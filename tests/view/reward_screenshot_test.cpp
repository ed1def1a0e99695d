// Writes what the jade banner, the amount banner and the prize pool look
// like on the table with the generated pictures, for anyone who wants to
// look at them; and checks that the banners draw their digits.
#include "table_fixture.h"

#include "rewards/JadeBanner.h"
#include "rewards/PrizeRoll.h"
#include "rewards/RewardPopups.h"
#include "support/TestOutput.h"
#include "widgets/FormView.h"

#include <gtest/gtest.h>

namespace torvelle::view {
namespace {

struct RewardShots : ::testing::Test {
    test::LaidOutTable t{1.0};
    Client& c = t.c;
    MainForm& f = t.f();

    RewardShots()
    {
        t.tableFillsWindow();
        f.Visible = true;   // the table window is up: animations out of sight do not step
        rewards::InitJadeTask(c);
        c.rewards.PopupValue = 12345;
        rewards::StepPrizeLabelPopup(c);
    }
    void save(const QImage& shot, const QString& name)
    {
        const QString file = QDir(test::outputDir()).filePath(name);
        EXPECT_TRUE(shot.save(file, "PNG")) << file.toStdString();
    }
};

TEST_F(RewardShots, JadeBanner)
{
    c.rewards.JadeAmount = QStringLiteral("20");
    rewards::ShowJadeGain(c);
    f.Pic_Jadetask.Visible = true;   // the task panel's face, to look at
    t.w.advance(450);                // the jade shimmers on a few cells
    const QImage shot = widgets::grab(f);
    for (auto& d : f.APNG_JadeNum)
        EXPECT_EQ(d.lastSource().height(), 29);
    EXPECT_EQ(f.APNG_JadeNum(0).lastSource().top(), 2 * 29);
    EXPECT_EQ(f.APNG_Jadefinish.lastSource().size(), QSize(350, 350));
    save(shot, "jade-banner.png");
}

TEST_F(RewardShots, AmountBanner)
{
    c.rewards.AmountValue = 1500;
    c.rewards.AmountDigits = True;
    rewards::FinishAmountDigits(c);
    t.w.advance(250);   // the frame glows on a cell
    const QImage shot = widgets::grab(f);
    EXPECT_EQ(f.APNG_prizenum(8).lastSource(), QRect(0, 5 * 53, 38, 53));
    EXPECT_EQ(f.APNG_prize.lastSource().size(), QSize(603, 115));
    save(shot, "amount-banner.png");
}

} // namespace
} // namespace torvelle::view
