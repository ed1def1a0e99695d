#include "qt/QtSound.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QUrl>

namespace torvelle {

QtSound::QtSound() = default;
QtSound::~QtSound() = default;

bool QtSound::openDevice()
{
    if (main_)
        return true;
    if (QMediaDevices::audioOutputs().isEmpty())
        return false;
    main_ = std::make_unique<QSoundEffect>();
    main_->setVolume(float(volume_));
    for (auto& voice : voices_)
        voice = std::make_unique<QSoundEffect>();
    return true;
}

bool QtSound::playWave(const QString& path, bool looped)
{
    QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return false;
    if (!main_)
        return true;  // no device: silent
    main_->stop();
    main_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    main_->setLoopCount(looped ? QSoundEffect::Infinite : 1);
    main_->play();
    return true;
}

void QtSound::stopWave()
{
    if (main_)
        main_->stop();
}

void QtSound::setWaveVolume(int level)
{
    volume_ = qBound(0, level, 3000) / 3000.0;
    if (main_)
        main_->setVolume(float(volume_));
}

void QtSound::playVoice(const QString& path, int channel)
{
    if (channel < 0 || channel >= VoiceChannels || !voices_[size_t(channel)])
        return;
    if (!QFileInfo(path).isFile())
        return;
    QSoundEffect& voice = *voices_[size_t(channel)];
    voice.stop();
    voice.setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    voice.play();
}

void QtSound::stopMusic()
{
    stopWave();
    for (auto& voice : voices_)
        if (voice)
            voice->stop();
}

} // namespace torvelle
