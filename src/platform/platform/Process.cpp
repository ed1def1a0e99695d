/*
 * Maps paths written with backslashes, relative to the program folder, onto the file system.
 */
#include "platform/Process.h"

#include <QDir>

namespace torvelle {

QString nativePath(const QString& backslashPath)
{
    QString p = backslashPath;
    p.replace('\\', '/');
    return p;
}

QString appFile(const Process& process, const QString& backslashPath)
{
    QString rel = nativePath(backslashPath);
    // Leading slashes are stripped, so "\info.qx" joins as base/info.qx.
    while (rel.startsWith('/'))
        rel.remove(0, 1);
    QString base = process.appPath();
    if (rel.isEmpty())
        return base;
    QString joined = base + '/' + rel;
    // cleanPath drops a trailing slash, so it is put back: "\..\common\music\" ends with "/".
    bool trailing = joined.endsWith('/');
    QString clean = QDir::cleanPath(joined);
    return trailing ? clean + '/' : clean;
}

} // namespace torvelle
