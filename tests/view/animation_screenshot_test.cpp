// The table window with its moving pictures running: an emoticon at a seat,
// a notice on the ticker and the prize banner. Writes the grabs of one
// emoticon pass as test-output/animation-NN.png.
#include "table_fixture.h"

#include "support/TestOutput.h"
#include "widgets/FormView.h"

#include <gtest/gtest.h>

#include <QDir>

namespace torvelle::view {
namespace {

QRect pixelRect(const ui::Control& c)
{
    return QRect(int(c.Left), int(c.Top), int(c.Width), int(c.Height));
}

TEST(AnimationScreenshot, EmoticonTickerAndBannerMoveFromGrabToGrab)
{
    test::LaidOutTable t(1.0);
    Client& c = t.c;
    MainForm& f = t.f();
    const QByteArray emoticon = c.platform.pictures.resourceData(672, QStringLiteral("GIF"));
    if (emoticon.isEmpty())
        GTEST_SKIP() << "built without the picture generator";
    f.Pic1.Move(0, 0, 1024 * 15, 768 * 15);
    f.Width = f.Pic1.Width;
    f.Height = f.Pic1.Height;
    f.Visible = true;   // the table window is up: animations out of sight do not step

    ui::UserControl& seat = f.ucAni_BBQS(1);
    seat.Move(197, 341, 65, 65);
    seat.Visible = true;
    ASSERT_TRUE(c.chat.Emoticons[1].LoadAnimatedGIF_Array(emoticon));
    f.moveWord1.Visible = true;
    f.moveWord1.Add(QStringLiteral("比赛即将开始，请做好准备"));
    f.APNG_prize.Visible = true;
    f.APNG_prize.Start(-1, 100);
    t.w.advance(500);   // the notice well inside the ticker

    const std::pair<const char*, QRect> areas[] = {
        {"emoticon", pixelRect(seat)}, {"ticker", pixelRect(f.moveWord1)}, {"banner", pixelRect(f.APNG_prize)}};
    QImage before;
    for (int n = 0; n < 8; ++n) {
        const QImage shot = widgets::grab(f);
        const QString file = QDir(test::outputDir()).filePath(QStringLiteral("animation-%1.png").arg(n, 2, 10, QLatin1Char('0')));
        ASSERT_TRUE(shot.save(file, "PNG")) << file.toStdString();
        if (!before.isNull()) {
            for (const auto& [what, area] : areas)
                EXPECT_NE(shot.copy(area), before.copy(area)) << what << " at grab " << n;
        }
        before = shot;
        t.w.advance(100);
    }
}

} // namespace
} // namespace torvelle::view
