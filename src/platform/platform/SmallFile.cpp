#include "platform/SmallFile.h"

#include <QFile>
#include <QFileInfo>

namespace torvelle {

std::optional<QByteArray> ReadSmallFile(const QString& path, qint64 maxBytes)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly) || f.size() > maxBytes)
        return std::nullopt;
    // One byte past the size it has now tells a file that grew past the
    // limit since.
    QByteArray data = f.read(f.size() + 1);
    if (data.size() > maxBytes)
        return std::nullopt;
    return data;
}

} // namespace torvelle
