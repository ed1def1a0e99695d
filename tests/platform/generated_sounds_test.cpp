// The clips the build generated beside the client: every file the table
// names exists and passes the player's check, loud enough and short enough.
#include "platform/WaveFile.h"
#include "support/TestPaths.h"

#include "Effects.h"
#include "Voices.h"
#include "WavWriter.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

namespace torvelle {
namespace {

// Folder holding the generated clips; every path below is relative to it.
const QDir Common(test::soundsDir());

// The defaults describe an empty or unreadable clip: a peak of -200 dB fails any loudness check.
struct Measured {
    double seconds = 0;
    double peakDb = -200;
    double first = 0, last = 0;
};

// Reads the clip as mono samples and its rate; a clip of 44100 samples at 22050 Hz, for example,
// lasts 2 seconds.
Measured measure(const QString& path)
{
    int rate = 0;
    const soundgen::Samples s = soundgen::ReadMono16(path, &rate);
    Measured m;
    if (s.empty() || rate <= 0)
        return m;
    double peak = 0;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    m.seconds = double(s.size()) / rate;
    // The 1e-10 floor keeps the logarithm finite for a silent clip, giving -200; a peak of 0.1
    // gives -20 dB.
    m.peakDb = 20 * std::log10(std::max(peak, 1e-10));
    // The first and last samples serve the loop-seam check.
    m.first = s.front();
    m.last = s.back();
    return m;
}

// An ASSERT here ends only this helper, so the caller's loop goes on to the next clip.
void expectPlayable(const QString& path)
{
    const auto format = CheckWaveFile(path);
    ASSERT_TRUE(format) << path.toStdString();
    EXPECT_EQ(format->channels, 1) << path.toStdString();
    EXPECT_EQ(format->bitsPerSample, 16) << path.toStdString();
    // A peak of -30 dB corresponds to a sample magnitude of about 0.0316.
    EXPECT_GT(measure(path).peakDb, -30) << path.toStdString();
}

TEST(GeneratedSounds, MusicClips)
{
    for (const char* name : {"majiang", "dapai", "qupai", "xipai", "zhise", "tishi"})
        expectPlayable(Common.filePath(QStringLiteral("music/%1.wav").arg(name)));
    const Measured tune = measure(Common.filePath("music/majiang.wav"));
    EXPECT_GE(tune.seconds, 8.0);
    // The loop joins on silence: no step from the last sample to the first.
    EXPECT_LT(std::abs(tune.last - tune.first), 0.01);
    EXPECT_LT(measure(Common.filePath("music/tishi.wav")).seconds, 1.0);
}

TEST(GeneratedSounds, EveryVoiceClipOfEveryFolder)
{
    // Each folder is paired with the language code that ClipName puts into the file name.
    const std::pair<const char*, const char*> folders[] = {{"pellan", "27"}, {"plvtn", "27"}, {"mj", "00"}};
    const auto clips = soundgen::Clips();
    // 39 clips, checked for every voice in each of the three folders.
    ASSERT_EQ(clips.size(), 39u);
    for (auto [folder, lang] : folders)
        for (const soundgen::Voice& v : soundgen::Voices())
            for (const soundgen::Clip& clip : clips) {
                const QString path = Common.filePath(QString::fromLatin1(folder) + '/' + soundgen::ClipName(lang, v, clip));
                expectPlayable(path);
                EXPECT_LT(measure(path).seconds, 2.0) << path.toStdString();
            }
}

TEST(GeneratedSounds, NamesAndSixDistinctVoices)
{
    // Tiles and claims, and the quick phrases of the shipped chat.ini.
    for (const char* name : {"pellan/v27201325.wav", "mj/v00100283.wav", "plvtn/v27301309.wav", "mj/v00300206.wav",
                             "pellan/v27201300101.wav", "mj/v00100200206.wav"})
        EXPECT_TRUE(QFile::exists(Common.filePath(name))) << name;
    // Whole file contents go into a set, so identical files collapse; six entries mean each voice
    // made a different clip from the same clip "25".
    QSet<QByteArray> bodies;
    for (const soundgen::Voice& v : soundgen::Voices()) {
        QFile f(Common.filePath("pellan/" + soundgen::ClipName("27", v, {"25", {}})));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bodies.insert(f.readAll());
    }
    EXPECT_EQ(bodies.size(), 6);
}

} // namespace
} // namespace torvelle
