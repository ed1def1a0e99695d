// The clip header check and the player's refusal of anything it cannot
// play, with or without an output device.
#include "platform/WaveFile.h"
#include "qt/QtSound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <cmath>

namespace torvelle {
namespace {

// Fields of a generated WAV: format tag, channel count, bits per sample, the data bytes actually
// written, and the size the data chunk declares; making the two sizes differ gives a truncated
// file.
struct Header {
    int tag = 1;
    int channels = 1;
    int bits = 16;
    int dataBytes = 64;
    int declaredData = 64;
};

// Lowest n bytes of v, least significant first; for example, le(1, 2) gives 01 00.
QByteArray le(quint32 v, int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
    return b;
}

QByteArray waveBytes(const Header& h)
{
    // A 16-byte fmt chunk: tag, channels, rate 22050, byte rate 22050·channels·bits/8 (44100 for
    // mono 16-bit), block alignment, and bits.
    QByteArray fmt = le(quint32(h.tag), 2) + le(quint32(h.channels), 2) + le(22050, 4)
        + le(quint32(22050 * h.channels * h.bits / 8), 4) + le(quint32(h.channels * h.bits / 8), 2)
        + le(quint32(h.bits), 2);
    // The LIST chunk between fmt and data forces the check to walk chunks by their sizes; the data
    // is dataBytes bytes of 0x10.
    QByteArray body = "WAVE" + QByteArray("fmt ") + le(quint32(fmt.size()), 4) + fmt
        + QByteArray("LIST") + le(4, 4) + "INFO"   // a chunk the check steps over
        + QByteArray("data") + le(quint32(h.declaredData), 4) + QByteArray(h.dataBytes, '\x10');
    // The RIFF size counts everything after the size field; the default file is 124 bytes in all.
    return "RIFF" + le(quint32(body.size()), 4) + body;
}

class WaveFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Returns the path even if opening failed, since EXPECT does not stop the fixture.
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
};

TEST_F(WaveFileTest, ReadsPcmFormats)
{
    for (auto [channels, bits] : {std::pair{1, 16}, {1, 8}, {2, 16}}) {
        const auto f = CheckWaveFile(write("ok.wav", waveBytes({1, channels, bits, 64, 64})));
        ASSERT_TRUE(f) << channels << bits;
        EXPECT_EQ(f->channels, channels);
        EXPECT_EQ(f->bitsPerSample, bits);
        EXPECT_EQ(f->sampleRate, 22050);
        EXPECT_EQ(f->dataBytes, 64);
    }
}

TEST_F(WaveFileTest, BackslashPathsAreMapped)
{
    QDir(dir.path()).mkpath("common/music");
    write("common/music/a.wav", waveBytes({}));
    QDir(dir.path()).mkpath("src");
    // src must exist so that "src\.." resolves once the backslashes become separators.
    EXPECT_TRUE(CheckWaveFile(dir.path() + "/src\\..\\common\\music\\a.wav"));
}

TEST_F(WaveFileTest, RefusesWhatCannotPlayWithOrWithoutADevice)
{
    QByteArray random(300, '\0');
    // 300 bytes fixed by position, so every run sees the same input.
    for (int i = 0; i < random.size(); ++i)
        random[i] = char((i * 7919 + 13) % 251);
    QDir(dir.path()).mkdir("folder.wav");
    // Cutting at 20 bytes ends right after the fmt chunk header; cutting at 56 keeps the data
    // header, which declares 64 bytes, but no data bytes follow it.
    const std::pair<const char*, QString> cases[] = {
        {"missing", dir.filePath("none.wav")},
        {"empty", write("empty.wav", {})},
        {"cut at 20", write("cut.wav", waveBytes({}).left(20))},
        {"data past the end", write("past.wav", waveBytes({1, 1, 16, 64, 65}))},
        {"float", write("float.wav", waveBytes({3, 1, 32, 64, 64}))},
        {"24-bit", write("b24.wav", waveBytes({1, 1, 24, 66, 66}))},
        {"no data", write("nodata.wav", waveBytes({}).left(56))},
        {"random bytes", write("random.wav", random)},
        {"a folder", dir.filePath("folder.wav")},
    };
    QtSound silent;
    QtSound withDevice;
    // The device result only labels failures; the refusals must hold with or without a device.
    const bool device = withDevice.openDevice();
    for (const auto& [what, path] : cases) {
        EXPECT_FALSE(CheckWaveFile(path)) << what;
        EXPECT_FALSE(silent.playWave(path, true)) << what;
        EXPECT_FALSE(withDevice.playWave(path, false)) << what;
        // playVoice returns nothing, so its refusal is seen through voicePlaying.
        withDevice.playVoice(path, 0);
        EXPECT_FALSE(withDevice.voicePlaying(0)) << what << device;
        EXPECT_FALSE(withDevice.mainPlaying()) << what;
    }
}

TEST_F(WaveFileTest, MainChannelTakesMonoOnly)
{
    QtSound sound;
    // Even with no device opened, the main channel accepts mono 16-bit and refuses stereo.
    EXPECT_TRUE(sound.playWave(write("mono.wav", waveBytes({})), false));
    EXPECT_FALSE(sound.playWave(write("stereo.wav", waveBytes({1, 2, 16, 64, 64})), false));
}

TEST_F(WaveFileTest, VolumeInHundredthsOfADecibel)
{
    QtSound sound;
    sound.playWave(write("mono.wav", waveBytes({})), false);
    sound.setWaveVolume(0);
    // 0 is 30 dB below full volume: 10^(-30/20) ≈ 0.0316, while 3000 gives gain 1.
    EXPECT_NEAR(sound.mainGain(), 0.0316, 0.0001);
    for (int outside : {3001, -1}) {
        sound.setWaveVolume(outside);
        // Out-of-range values give the same gain as 0.
        EXPECT_NEAR(sound.mainGain(), 0.0316, 0.0001) << outside;
    }
    sound.setWaveVolume(3000);
    EXPECT_DOUBLE_EQ(sound.mainGain(), 1.0);
    // 0.398 is about -8 dB.
    EXPECT_NEAR(QtSound::GainOf(QtSound::VoiceAttenuation), 0.398, 0.001);
}

} // namespace
} // namespace torvelle
