/*
 * FakeSound records each call and answers from its settings; the plug-in host counts each create,
 * including the null ones when no factory is installed.
 */
#include "fake/FakeDevices.h"

namespace torvelle::fake {

bool FakeSound::openDevice()
{
    // The recorded value notes whether a device was available when opening was tried.
    calls_.append({"openDevice", {}, deviceAvailable_ ? 1 : 0});
    return deviceAvailable_;
}

bool FakeSound::playWave(const QString& path, bool looped)
{
    calls_.append({"playWave", path, looped ? 1 : 0});
    return playResult_;
}

QStringList FakeSound::played() const
{
    QStringList out;
    // Stop and volume calls are left out; only playback paths count.
    for (const Call& call : calls_)
        if (call.op == "playWave" || call.op == "playVoice")
            out << call.path;
    return out;
}

std::unique_ptr<PropPlugin> FakePropPluginHost::create()
{
    ++creates_;
    if (!factory_)
        return nullptr;
    return factory_();
}

} // namespace torvelle::fake
