#pragma once
// The small recording doubles: screen, sound, pictures, browser and the
// prop plug-in host.
#include "platform/Browser.h"
#include "platform/PictureStore.h"
#include "platform/PropPluginHost.h"
#include "platform/Screen.h"
#include "platform/Sound.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <functional>

namespace torvelle::fake {

class FakeScreen : public Screen {
public:
    int widthPx() const override { return width_; }
    int heightPx() const override { return height_; }
    void setSize(int width, int height) { width_ = width; height_ = height; }

private:
    int width_ = 1024;
    int height_ = 768;
};

class FakeSound : public Sound {
public:
    // One call: op is the method name; value is looped (0/1), the channel or
    // the volume level.
    struct Call {
        QString op;
        QString path;
        int value = 0;
        friend bool operator==(const Call&, const Call&) = default;
    };

    bool openDevice() override;
    bool playWave(const QString& path, bool looped) override;
    void stopWave() override { calls_.append({"stopWave", {}, 0}); }
    void setWaveVolume(int level) override { calls_.append({"setWaveVolume", {}, level}); }
    void playVoice(const QString& path, int channel) override { calls_.append({"playVoice", path, channel}); }
    void stopMusic() override { calls_.append({"stopMusic", {}, 0}); }

    void setDeviceAvailable(bool available) { deviceAvailable_ = available; }
    void setPlayResult(bool ok) { playResult_ = ok; }
    const QList<Call>& calls() const { return calls_; }
    // The paths given to playWave and playVoice, in order.
    QStringList played() const;
    void clear() { calls_.clear(); }

private:
    QList<Call> calls_;
    bool deviceAvailable_ = true;
    bool playResult_ = true;
};

class FakePictureStore : public PictureStore {
public:
    QByteArray resourceData(int id, const QString& type) const override { return pictures_.value(id); }
    QByteArray designData(const QString& name) const override { return designs_.value(name); }
    void put(int id, const QByteArray& bytes) { pictures_.insert(id, bytes); }
    void putDesign(const QString& name, const QByteArray& bytes) { designs_.insert(name, bytes); }

private:
    QMap<int, QByteArray> pictures_;
    QMap<QString, QByteArray> designs_;
};

class FakeBrowser : public Browser {
public:
    void openUrl(const QString& url) override { urls_.append(url); }
    const QStringList& urls() const { return urls_; }
    void clear() { urls_.clear(); }

private:
    QStringList urls_;
};

// The plug-in host of tests: nothing installed until install() is given a
// plug-in (FakePropPlugin) or a factory.
class FakePropPluginHost : public PropPluginHost {
public:
    using Factory = std::function<std::unique_ptr<PropPlugin>()>;
    bool installed() const override { return bool(factory_); }
    std::unique_ptr<PropPlugin> create() override;
    void install(Factory factory) { factory_ = std::move(factory); }
    // Every create() hands out a forwarder to plugin (null while
    // plugin.failCreate is set).
    void install(class FakePropPlugin& plugin);
    int creates() const { return creates_; }

private:
    Factory factory_;
    int creates_ = 0;
};

} // namespace torvelle::fake
