#pragma once
// Loads the prop plug-in, <program folder>/plugin/tools/PropDll.so. Before
// the client loads it, a probe child process loads it and creates one
// instance: a library that cannot be loaded, has another interface version,
// crashes or hangs on load fails there, never in the client. The probe runs
// in the background, started with the program; the window never waits for
// it. Its verdict holds for the run.
#include "platform/PropPluginHost.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProcess;

namespace torvelle {

class Process;

class QtPropPluginHost : public PropPluginHost {
public:
    // probeProgram: the probe executable; empty for torvelle-prop-probe
    // beside the running program.
    explicit QtPropPluginHost(const Process& process, QString probeProgram = {});
    ~QtPropPluginHost() override;
    bool installed() const override;
    // Null while the probe runs (its first call starts it when the program
    // did not): "not yet", the caller tries again later; null for good once
    // the probe refused the library.
    std::unique_ptr<PropPlugin> create() override;

    // Starts the probe when the library is installed and no probe ran yet.
    void startProbe();
    enum class Probe { NotStarted, Running, Passed, Failed };
    // Where the probe stands; looks at the child without waiting for it. A
    // child past its time limit is ended and the library refused.
    Probe probe();

    // The plug-in library's path, whether or not it exists.
    QString libraryPath() const;
    // The probe's time limit; tests shorten it. The probe runs beside the
    // table, so the limit only bounds a library that hangs: it is generous
    // (10 s), for a busy machine starts even a sound library slowly, and a
    // refusal holds for the whole run.
    void setProbeLimitMs(int ms) { probeLimitMs_ = ms; }

private:
    void refuse(const QString& why);

    const Process& process_;
    QString probeProgram_;
    int probeLimitMs_ = 10000;
    Probe state_ = Probe::NotStarted;
    std::unique_ptr<QProcess> child_;
    QElapsedTimer running_;
};

} // namespace torvelle
