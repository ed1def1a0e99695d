// The table's sounds over the recording player: the clip table, the main
// channel that a new clip takes over, the volume, the voice channels and
// the start-up sequence.
#include "play/SoundPlayer.h"

#include "dispatch/dispatch_fixture.h"
#include "support/TestPrinters.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

using Call = fake::FakeSound::Call;

class SoundPlayerTest : public DispatchTest {
protected:
    QString app() { return w.process().appPath(); }
    // Clips live beside the program in ..\common\music; the name is given without the .wav added
    // here.
    QString music(const char* name) { return app() + "\\..\\common\\music\\" + name + ".wav"; }
    // Calls are recorded in order. For playWave the third field is the bool passed to PlayWave, as
    // the calls with false record 0.
    QList<Call> calls() { return w.sound().calls(); }
};

TEST_F(SoundPlayerTest, PathsBesideTheProgram)
{
    // Slots 1 to 6 take the six clips in this order and slot 0 is left empty; voices come from
    // ..\common\pellan.
    play::InitSoundPath(c);
    const char* names[] = {"majiang", "dapai", "qupai", "xipai", "zhise", "tishi"};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(c.play.SoundFile[std::size_t(i)], music(names[i - 1]));
    EXPECT_TRUE(c.play.SoundFile[0].isEmpty());
    EXPECT_EQ(c.play.VoicePath, app() + "\\..\\common\\pellan\\");
}

TEST_F(SoundPlayerTest, StartUpPlaysTheTuneUntilTheFirstClip)
{
    w.sound().clear();
    play::StartSound(c);
    // Start-up opens the device, stops any held clip, plays the majiang tune with the flag set and
    // sets the volume to 3000, the top of the accepted range. All three switches come on.
    const QList<Call> start{{"openDevice", {}, 1}, {"stopWave", {}, 0},
                            {"playWave", music("majiang"), 1}, {"setWaveVolume", {}, 3000}};
    EXPECT_EQ(calls(), start);
    EXPECT_EQ(c.play.FuncSoundOn, True);
    EXPECT_EQ(c.play.BgMusicOn, True);
    EXPECT_EQ(c.play.SysSoundOn, True);

    w.sound().clear();
    // A new clip stops the held tune before it plays.
    play::PlayWave(c, c.play.SoundFile[2], false);
    const QList<Call> next{{"stopWave", {}, 0}, {"playWave", music("dapai"), 0}};
    EXPECT_EQ(calls(), next);
}

TEST_F(SoundPlayerTest, NoDeviceTurnsEffectsOffAndPlaysNothing)
{
    w.sound().setDeviceAvailable(false);
    w.sound().clear();
    play::StartSound(c);
    // Without a device the sequence ends at openDevice and effects are switched off.
    EXPECT_EQ(calls(), (QList<Call>{{"openDevice", {}, 0}}));
    EXPECT_EQ(c.play.FuncSoundOn, False);
}

TEST_F(SoundPlayerTest, AFailedClipEndsTheTuneAndEmptiesTheMainChannel)
{
    play::StartSound(c);
    w.sound().setPlayResult(false);
    w.sound().clear();
    play::PlayWave(c, "missing.wav", false);
    play::SetWaveVolume(c, 3000);   // nothing held: no call
    EXPECT_EQ(calls(), (QList<Call>{{"stopWave", {}, 0}, {"playWave", "missing.wav", 0}}));
    // A failed play leaves the main channel empty, so no stop is sent for it later, but the
    // effects switch stays on.
    EXPECT_EQ(c.play.MainBuffer, False);
    EXPECT_EQ(c.play.FuncSoundOn, True);

    w.sound().clear();
    play::PlayWave(c, "next.wav", false);   // nothing to stop first
    EXPECT_EQ(calls(), (QList<Call>{{"playWave", "next.wav", 0}}));
}

TEST_F(SoundPlayerTest, VolumeOnlyInRangeAndWhileAClipIsHeld)
{
    play::PlayWave(c, "a.wav", false);
    w.sound().clear();
    // 0 and 3000 are both accepted; 3001 and -1 are dropped.
    for (int level : {0, 3000, 3001, -1, 1500})
        play::SetWaveVolume(c, level);
    EXPECT_EQ(calls(), (QList<Call>{{"setWaveVolume", {}, 0}, {"setWaveVolume", {}, 3000},
                                    {"setWaveVolume", {}, 1500}}));
}

TEST_F(SoundPlayerTest, VoicesOnChannelsZeroToTwoOnly)
{
    c.play.FuncSoundOn = False;   // voices never look at the switch
    w.sound().clear();
    for (int channel : {0, 1, 0, 2, 3, -1})
        play::PlayVoice(c, QString("v%1.wav").arg(channel), channel);
    // Channels 3 and -1 are dropped, and a channel can be used again.
    EXPECT_EQ(calls(), (QList<Call>{{"playVoice", "v0.wav", 0}, {"playVoice", "v1.wav", 1},
                                    {"playVoice", "v0.wav", 0}, {"playVoice", "v2.wav", 2}}));
    EXPECT_EQ(c.play.FuncSoundOn, False);
}

} // namespace
} // namespace torvelle::testing
