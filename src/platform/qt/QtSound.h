#pragma once
// WAV playback with sound effects: the main channel and three voice
// channels. Without an audio output it stays silent and takes every call.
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

private:
    static constexpr int VoiceChannels = 3;
    std::unique_ptr<QSoundEffect> main_;
    std::array<std::unique_ptr<QSoundEffect>, VoiceChannels> voices_;
    double volume_ = 1.0;
};

} // namespace torvelle
