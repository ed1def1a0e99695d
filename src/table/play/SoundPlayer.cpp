/*
 * Keeps the table's sound state in c.play and hands all playback to c.platform.sound. StartSound
 * turns the three switches on, builds the clip paths, opens the device and only then starts
 * SoundFile(1) looping at full volume. MainBuffer records whether the main channel holds a clip;
 * PlayWave sets it and SetWaveVolume reads it.
 */
#include "play/SoundPlayer.h"

#include "table/Table.h"

namespace torvelle::play {

namespace {

constexpr int FullVolume = 3000;

const char* const ClipNames[] = {"majiang", "dapai", "qupai", "xipai", "zhise", "tishi"};

} // namespace

void InitSoundPath(Table& c)
{
    const QString app = c.platform.process.appPath();
    // SoundFile is filled from index 1, with ClipNames[i - 1] naming clip i, so entry 0 is never
    // written here.
    for (std::size_t i = 1; i <= 6; ++i)
        c.play.SoundFile[i] = app + QStringLiteral("\\..\\common\\music\\") + QLatin1String(ClipNames[i - 1])
            + QStringLiteral(".wav");
    c.play.VoicePath = app + QStringLiteral("\\..\\common\\pellan\\");
}

void InitDirectSound(Table& c)
{
    if (!c.platform.sound.openDevice())
        c.play.FuncSoundOn = False;
}

void PlayWave(Table& c, const QString& path, bool looped)
{
    if (c.play.MainBuffer)
        c.platform.sound.stopWave();
    // Cleared before the new play so that a file that fails to play leaves MainBuffer False.
    c.play.MainBuffer = False;
    if (c.platform.sound.playWave(path, looped))
        c.play.MainBuffer = True;
}

void StopWave(Table& c)
{
    c.platform.sound.stopWave();
}

void SetWaveVolume(Table& c, int level)
{
    // The level is ignored when no clip is held or it lies outside 0..FullVolume; -1 or 3001
    // change nothing.
    if (c.play.MainBuffer && level >= 0 && level <= FullVolume)
        c.platform.sound.setWaveVolume(level);
}

void PlayVoice(Table& c, const QString& path, int channel)
{
    if (channel >= 0 && channel <= 2)
        c.platform.sound.playVoice(path, channel);
}

void StopMusic(Table& c)
{
    c.platform.sound.stopMusic();
}

void StartSound(Table& c)
{
    c.play.BgMusicOn = c.play.SysSoundOn = c.play.FuncSoundOn = True;
    InitSoundPath(c);
    if (!c.play.FuncSoundOn)
        return;
    // InitDirectSound clears FuncSoundOn when the device fails, so the tune never starts, though
    // BgMusicOn and SysSoundOn stay True.
    InitDirectSound(c);
    if (!c.play.FuncSoundOn)
        return;
    StopWave(c);
    PlayWave(c, c.play.SoundFile[1], true);
    SetWaveVolume(c, FullVolume);
}

} // namespace torvelle::play
