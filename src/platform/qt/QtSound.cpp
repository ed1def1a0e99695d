#include "qt/QtSound.h"

#include "platform/Process.h"
#include "platform/WaveFile.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace torvelle {

namespace {

constexpr int MaxLevel = 3000;

QUrl urlOf(const QString& path)
{
    return QUrl::fromLocalFile(QFileInfo(QDir::cleanPath(nativePath(path))).absoluteFilePath());
}

// A fresh effect per clip: a source that fails to load cannot leave the
// previous clip behind.
std::unique_ptr<QSoundEffect> start(const QString& path, int loops, double gain)
{
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(urlOf(path));
    effect->setLoopCount(loops);
    effect->setVolume(float(gain));
    effect->play();
    return effect;
}

} // namespace

QtSound::QtSound() = default;

// An effect hands its audio stream to the event loop to delete. The player
// goes at the end of the program, when no loop runs any more: the streams
// are deleted here, while the audio library's connection still stands, and
// not left open to its shutdown.
QtSound::~QtSound()
{
    main_.reset();
    for (auto& voice : voices_)
        voice.reset();
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double QtSound::GainOf(int hundredthsDb)
{
    return std::pow(10.0, hundredthsDb / 2000.0);
}

bool QtSound::openDevice()
{
    device_ = !QMediaDevices::audioOutputs().isEmpty();
    return device_;
}

bool QtSound::playWave(const QString& path, bool looped)
{
    stopWave();
    main_.reset();
    gain_ = 1.0;
    const auto format = CheckWaveFile(path);
    if (!format || format->channels != 1)
        return false;
    if (device_)
        main_ = start(path, looped ? QSoundEffect::Infinite : 1, gain_);
    return true;
}

void QtSound::stopWave()
{
    if (main_)
        main_->stop();
}

void QtSound::setWaveVolume(int level)
{
    if (level < 0 || level > MaxLevel)
        return;
    gain_ = GainOf(level - MaxLevel);
    if (main_)
        main_->setVolume(float(gain_));
}

void QtSound::playVoice(const QString& path, int channel)
{
    if (channel < 0 || channel >= VoiceChannels)
        return;
    auto& voice = voices_[size_t(channel)];
    if (voice)
        voice->stop();
    voice.reset();
    if (device_ && CheckWaveFile(path))
        voice = start(path, 1, GainOf(VoiceAttenuation));
}

// Music segments are never loaded: nothing to stop.
void QtSound::stopMusic() {}

bool QtSound::mainPlaying() const
{
    return main_ && main_->isPlaying();
}

bool QtSound::loading() const
{
    const auto busy = [](const std::unique_ptr<QSoundEffect>& e) { return e && e->status() == QSoundEffect::Loading; };
    return busy(main_) || std::any_of(voices_.begin(), voices_.end(), busy);
}

bool QtSound::voicePlaying(int channel) const
{
    return channel >= 0 && channel < VoiceChannels && voices_[size_t(channel)]
        && voices_[size_t(channel)]->isPlaying();
}

} // namespace torvelle
