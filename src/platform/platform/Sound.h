#pragma once
// WAV playback: one main channel that a new clip takes over, and the three
// voice channels of the chat phrases. Without an audio device it stays silent
// but still takes (and the test double records) every call.
#include <QString>

namespace torvelle {

class Sound {
public:
    virtual ~Sound() = default;
    // Opens the output device; false when there is none.
    virtual bool openDevice() = 0;
    // Stops the main clip and plays path on the main channel.
    // Returns false when the file could not be opened.
    virtual bool playWave(const QString& path, bool looped) = 0;
    virtual void stopWave() = 0;
    // 0..3000: 3000 is full volume.
    virtual void setWaveVolume(int level) = 0;
    // Plays path on voice channel 0..2; other channels do nothing.
    virtual void playVoice(const QString& path, int channel) = 0;
    virtual void stopMusic() = 0;
};

} // namespace torvelle
