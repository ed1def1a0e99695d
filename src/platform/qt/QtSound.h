#pragma once
// WAV playback with sound effects: the main channel and three voice
// channels. Every file passes the header check before it plays, device or
// not; without an audio output it stays silent and takes every call.
#include "platform/Sound.h"

#include <QSoundEffect>
#include <array>
#include <memory>

namespace torvelle {

class QtSound : public Sound {
public:
    QtSound();
    ~QtSound() override;

    bool openDevice() override;
    bool playWave(const QString& path, bool looped) override;
    void stopWave() override;
    void setWaveVolume(int level) override;
    void playVoice(const QString& path, int channel) override;
    void stopMusic() override;

    // Whether a clip plays on the main channel or on a voice channel.
    bool mainPlaying() const;
    bool voicePlaying(int channel) const;
    // Whether a clip's file is still being read into its sample.
    bool loading() const;
    // The linear gain of the main channel.
    double mainGain() const { return gain_; }

    // Attenuation in hundredths of a decibel to a linear gain.
    static double GainOf(int hundredthsDb);
    static constexpr int VoiceAttenuation = -800;

private:
    static constexpr int VoiceChannels = 3;
    std::unique_ptr<QSoundEffect> main_;
    std::array<std::unique_ptr<QSoundEffect>, VoiceChannels> voices_;
    bool device_ = false;
    double gain_ = 1.0;
};

} // namespace torvelle
