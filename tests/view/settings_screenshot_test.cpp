// Writes what the sound settings window, the rules window and a dice throw
// look like, for anyone who wants to look at them; and checks that the
// windows draw their generated backgrounds.
#include "table_fixture.h"

#include "play/StartAnimations.h"
#include "settings/SoundSettings.h"
#include "support/TestOutput.h"
#include "widgets/FormView.h"
#include "wire/Gbk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace torvelle::view {
namespace {

struct Windows : ::testing::Test {
    test::LaidOutTable t{1.0};
    Client& c = t.c;

    Windows()
    {
        // The window backgrounds beside the program, as the build writes them.
        const QDir from(test::picturesDir());
        const QDir to(t.w.process().appPath() + "/pictures");
        QDir().mkpath(to.path());
        for (const char* name : {"vosset.png", "rule.png"})
            QFile::copy(from.filePath(name), to.filePath(name));
    }
    void save(const QImage& shot, const QString& name)
    {
        const QString file = QDir(test::outputDir()).filePath(name);
        EXPECT_TRUE(shot.save(file, "PNG")) << file.toStdString();
    }
};

TEST_F(Windows, SoundSettings)
{
    auto& f = *c.settings.VosSet;
    EXPECT_FALSE(QImage(f.Picture->image).isNull());
    const QImage shot = widgets::grab(f);
    EXPECT_EQ(shot.size(), QSize(221, 331));
    save(shot, "vosset.png");
}

TEST_F(Windows, Rules)
{
    t.w.process().writeFile("rule.ini", gbk::encode(QStringLiteral("游戏规则\r\n\r\n三人游戏，共84张牌。可碰、可杠，不可吃。听牌后可以亮倒。")));
    auto& f = *c.settings.FrmRule;
    EXPECT_FALSE(QImage(f.Picture->image).isNull());
    const QImage shot = widgets::grab(f);
    EXPECT_EQ(shot.size(), QSize(345, 537));
    save(shot, "rule.png");
}

TEST_F(Windows, DiceThrow)
{
    auto& f = t.f();
    f.Pic1.Move(0, 0, 1024 * 15, 768 * 15);
    f.Width = f.Pic1.Width;
    f.Height = f.Pic1.Height;
    c.play.FuncSoundOn = False;
    t.w.loop().setPumpStepMs(3);
    QImage shot;
    t.w.loop().setPaintProbe([&] {
        if (shot.isNull())
            shot = widgets::grab(f);
    });
    std::array<int16_t, 4> dice{3, 5, 2, 6};
    play::ThrowDice(c, 0, dice);
    ASSERT_FALSE(shot.isNull());
    // The first die's face over the cloth: not the table's green.
    EXPECT_NE(shot.pixelColor(400 + 25, 344 + 28), QColor(0, 0x80, 0));
    save(shot, "dice.png");
}

} // namespace
} // namespace torvelle::view
