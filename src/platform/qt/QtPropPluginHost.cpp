#include "qt/QtPropPluginHost.h"

#include "platform/Faults.h"
#include "platform/Process.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>

namespace torvelle {

namespace {

void logRefusal(const QString& path, const QString& why)
{
    qCWarning(lcPlatform).noquote() << "prop plug-in" << path << "not loaded:" << why;
}

} // namespace

QtPropPluginHost::QtPropPluginHost(const Process& process, QString probeProgram)
    : process_(process), probeProgram_(std::move(probeProgram))
{
}

QString QtPropPluginHost::libraryPath() const
{
    return appFile(process_, QStringLiteral("\\plugin\\tools\\PropDll.so"));
}

bool QtPropPluginHost::installed() const
{
    return QFileInfo(libraryPath()).isFile();
}

bool QtPropPluginHost::probe(const QString& path) const
{
    const QString program = probeProgram_.isEmpty()
        ? QCoreApplication::applicationDirPath() + QStringLiteral("/torvelle-prop-probe")
        : probeProgram_;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.start(program, {path});
    if (!child.waitForStarted(probeLimitMs_)) {
        logRefusal(path, QStringLiteral("the probe did not start: ") + child.errorString());
        return false;
    }
    if (!child.waitForFinished(probeLimitMs_)) {
        child.kill();
        child.waitForFinished(probeLimitMs_);
        logRefusal(path, QStringLiteral("the probe did not end in time"));
        return false;
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        logRefusal(path, QStringLiteral("the probe failed (status %1, code %2)")
                             .arg(int(child.exitStatus())).arg(child.exitCode()));
        return false;
    }
    return true;
}

std::unique_ptr<PropPlugin> QtPropPluginHost::create()
{
    const QString path = libraryPath();
    if (!probe(path))
        return nullptr;
    // The library stays loaded for the rest of the run: its instances'
    // code lives in it.
    QLibrary library(path);
    if (!library.load()) {
        logRefusal(path, library.errorString());
        return nullptr;
    }
    auto entry = reinterpret_cast<PropPluginEntry>(library.resolve(PropPluginEntryName));
    PropPlugin* plugin = entry ? entry(PropPluginVersion) : nullptr;
    if (!plugin)
        logRefusal(path, QStringLiteral("no instance of interface version %1").arg(PropPluginVersion));
    return std::unique_ptr<PropPlugin>(plugin);
}

} // namespace torvelle
