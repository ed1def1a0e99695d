// The player on a real output device (the test command's null output):
// the looping tune keeps playing, the next clip ends it, a broken clip is
// silent and the one after it plays. Skipped where there is no device.
#include "qt/QtSound.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace torvelle {
namespace {

const QDir Music(test::soundsDir() + "/music");

class QtSoundDeviceTest : public ::testing::Test {
protected:
    QtSound sound;
    void SetUp() override
    {
        if (!sound.openDevice())
            GTEST_SKIP() << "no audio output";
    }
    // A sample that loses its effect while it loads is never freed by the
    // sample cache, and a stream cut off at the end of the process upsets
    // the audio server's client library: let every clip load and end
    // before the player goes.
    void TearDown() override
    {
        const auto quiet = [&] {
            return !sound.loading() && !sound.mainPlaying() && !sound.voicePlaying(0) && !sound.voicePlaying(1)
                && !sound.voicePlaying(2);
        };
        EXPECT_TRUE(QTest::qWaitFor(quiet, 5000));
    }
    bool playsSoon() { return QTest::qWaitFor([&] { return sound.mainPlaying() && !sound.loading(); }, 5000); }
};

TEST_F(QtSoundDeviceTest, TheTuneLoopsUntilTheNextClip)
{
    QTemporaryDir dir;
    // A short copy of an effect stands in for the tune: looping is what
    // counts, not its length.
    const QString shortLoop = dir.filePath("loop.wav");
    ASSERT_TRUE(QFile::copy(Music.filePath("dapai.wav"), shortLoop));
    ASSERT_TRUE(sound.playWave(shortLoop, true));
    ASSERT_TRUE(playsSoon());
    QTest::qWait(600);   // three times its length
    EXPECT_TRUE(sound.mainPlaying());

    ASSERT_TRUE(sound.playWave(Music.filePath("tishi.wav"), false));
    EXPECT_TRUE(playsSoon());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sound.mainPlaying(); }, 5000));
}

TEST_F(QtSoundDeviceTest, AGarbledClipIsSilentAndTheNextPlays)
{
    QTemporaryDir dir;
    const QString clip = dir.filePath("clip.wav");
    ASSERT_TRUE(QFile::copy(Music.filePath("qupai.wav"), clip));
    ASSERT_TRUE(sound.playWave(Music.filePath("majiang.wav"), true));
    ASSERT_TRUE(playsSoon());
    QFile garbage(clip);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
    garbage.write(QByteArray(4000, '\x5a'));
    garbage.close();
    EXPECT_FALSE(sound.playWave(clip, false));
    EXPECT_FALSE(sound.mainPlaying());   // the tune ended with it

    ASSERT_TRUE(sound.playWave(Music.filePath("qupai.wav"), false));
    EXPECT_TRUE(playsSoon());
}

TEST_F(QtSoundDeviceTest, VoiceChannelsPlayTogetherAndTakeTwoChannels)
{
    sound.playVoice(Music.filePath("xipai.wav"), 0);
    sound.playVoice(Music.filePath("zhise.wav"), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sound.voicePlaying(0) && sound.voicePlaying(1); }, 5000));
}

} // namespace
} // namespace torvelle
