#include "qt/QtPropPluginHost.h"

#include "platform/Process.h"

#include <QDir>
#include <QLibrary>

namespace torvelle {

QString QtPropPluginHost::findLibrary() const
{
    QDir dir(appFile(process_, QStringLiteral("\\plugin\\tools")));
    const QStringList candidates = dir.entryList({"*PropDll*"}, QDir::Files);
    for (const QString& name : candidates) {
        QString path = dir.filePath(name);
        if (QLibrary::isLibrary(path))
            return path;
    }
    return {};
}

std::unique_ptr<PropPlugin> QtPropPluginHost::create()
{
    // No native plug-in binding exists on this platform: the client runs
    // with the plug-in "not started", whether or not a library is present.
    // The binding to a loaded library belongs to the bridge that defines the
    // plug-in's methods.
    return nullptr;
}

} // namespace torvelle
