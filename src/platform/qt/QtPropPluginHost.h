#pragma once
// Loads the prop plug-in, <program folder>/plugin/tools/PropDll.so. Before
// the client loads it, a probe child process loads it and creates one
// instance: a library that cannot be loaded, has another interface version
// or crashes on load fails there, never in the client.
#include "platform/PropPluginHost.h"

#include <QString>

namespace torvelle {

class Process;

class QtPropPluginHost : public PropPluginHost {
public:
    // probeProgram: the probe executable; empty for torvelle-prop-probe
    // beside the running program.
    explicit QtPropPluginHost(const Process& process, QString probeProgram = {});
    bool installed() const override;
    std::unique_ptr<PropPlugin> create() override;

    // The plug-in library's path, whether or not it exists.
    QString libraryPath() const;
    // The probe's time limit (2 s); tests shorten it.
    void setProbeLimitMs(int ms) { probeLimitMs_ = ms; }

private:
    bool probe(const QString& path) const;

    const Process& process_;
    QString probeProgram_;
    int probeLimitMs_ = 2000;
};

} // namespace torvelle
