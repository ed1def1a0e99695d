#include "platform/FilePictureStore.h"

#include <QFile>

namespace torvelle {

FilePictureStore::FilePictureStore(QString folder) : folder_(std::move(folder)) {}

QByteArray FilePictureStore::resourceData(int id, const QString& type) const
{
    if (id <= 0 || type.compare(QLatin1String("GIF"), Qt::CaseInsensitive) != 0)
        return {};
    // A picture is a PNG or, when it moves, a GIF file.
    for (const char* ext : {".gif", ".png"}) {
        QFile file(folder_ + QLatin1Char('/') + QString::number(id) + QLatin1String(ext));
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    return {};
}

} // namespace torvelle
