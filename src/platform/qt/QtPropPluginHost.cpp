/*
 * Decides whether the prop plug-in may be loaded into the client by first running a probe child
 * process on it, and loads it here only once that probe has exited normally with code 0.
 * startProbe launches the child, probe polls it without blocking and turns its outcome into a
 * lasting Passed or Failed verdict, and create joins the two before resolving the entry point. The
 * probe state and the child are shared by these calls, and the destructor kills a child that is
 * still running.
 */
#include "qt/QtPropPluginHost.h"

#include "platform/Faults.h"
#include "platform/Process.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>

namespace torvelle {

namespace {

constexpr int ReapMs = 1000;   // a killed child is gone at once; this only bounds it

void logRefusal(const QString& path, const QString& why)
{
    qCWarning(lcPlatform).noquote() << "prop plug-in" << path << "not loaded:" << why;
}

} // namespace

QtPropPluginHost::QtPropPluginHost(const Process& process, QString probeProgram)
    : process_(process), probeProgram_(std::move(probeProgram))
{
}

QtPropPluginHost::~QtPropPluginHost()
{
    // A probe still running at teardown is killed, then waited on for at most ReapMs.
    if (child_ && child_->state() != QProcess::NotRunning) {
        child_->kill();
        child_->waitForFinished(ReapMs);
    }
}

QString QtPropPluginHost::libraryPath() const
{
    return appFile(process_, QStringLiteral("\\plugin\\tools\\PropDll.so"));
}

bool QtPropPluginHost::installed() const
{
    return QFileInfo(libraryPath()).isFile();
}

void QtPropPluginHost::refuse(const QString& why)
{
    logRefusal(libraryPath(), why);
    state_ = Probe::Failed;
}

void QtPropPluginHost::startProbe()
{
    // Any state but NotStarted, Failed included, keeps its verdict; a missing library leaves
    // NotStarted, so a later call can still start the probe.
    if (state_ != Probe::NotStarted || !installed())
        return;
    const QString program = probeProgram_.isEmpty()
        ? QCoreApplication::applicationDirPath() + QStringLiteral("/torvelle-prop-probe")
        : probeProgram_;
    child_ = std::make_unique<QProcess>();
    child_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The probe's standard output is discarded, while its error output is forwarded to the
    // client's own.
    child_->setStandardOutputFile(QProcess::nullDevice());
    child_->start(program, {libraryPath()});
    // Set even when the start fails at once: probe() then sees FailedToStart and refuses the
    // library.
    state_ = Probe::Running;
    running_.start();
}

QtPropPluginHost::Probe QtPropPluginHost::probe()
{
    if (state_ != Probe::Running)
        return state_;
    // Takes in what the child did so far; never waits.
    child_->waitForFinished(0);
    // Checked first, because a program that never started is also NotRunning and would otherwise
    // fall through to the exit status checks.
    if (child_->error() == QProcess::FailedToStart) {
        refuse(QStringLiteral("the probe did not start: ") + child_->errorString());
    } else if (child_->state() != QProcess::NotRunning) {
        // With the default limit of 10000 ms, a child still running at 9000 ms leaves the state
        // Running; at 10001 ms it is killed and the library refused.
        if (running_.elapsed() <= probeLimitMs_)
            return state_;
        child_->kill();
        child_->waitForFinished(ReapMs);
        refuse(QStringLiteral("the probe did not end in time"));
    } else if (child_->exitStatus() != QProcess::NormalExit || child_->exitCode() != 0) {
        refuse(QStringLiteral("the probe failed (status %1, code %2)")
                   .arg(int(child_->exitStatus())).arg(child_->exitCode()));
    } else {
        state_ = Probe::Passed;
    }
    // Each finished outcome drops the child, so later calls return the stored verdict from the
    // first test.
    child_.reset();
    return state_;
}

std::unique_ptr<PropPlugin> QtPropPluginHost::create()
{
    // Does nothing after the first start, so create can be called again and again while the probe
    // runs.
    startProbe();
    const QString path = libraryPath();
    const Probe verdict = probe();
    if (verdict == Probe::Running) {
        qCInfo(lcPlatform).noquote() << "prop plug-in" << path << "not yet: its probe still runs";
        return nullptr;
    }
    if (verdict != Probe::Passed)
        return nullptr;
    // The library stays loaded for the rest of the run: its instances'
    // code lives in it.
    QLibrary library(path);
    if (!library.load()) {
        logRefusal(path, library.errorString());
        return nullptr;
    }
    // A missing symbol gives a null entry and is refused like an entry that returns no instance
    // for this version.
    auto entry = reinterpret_cast<PropPluginEntry>(library.resolve(PropPluginEntryName));
    PropPlugin* plugin = entry ? entry(PropPluginVersion) : nullptr;
    if (!plugin)
        logRefusal(path, QStringLiteral("no instance of interface version %1").arg(PropPluginVersion));
    return std::unique_ptr<PropPlugin>(plugin);
}

} // namespace torvelle
