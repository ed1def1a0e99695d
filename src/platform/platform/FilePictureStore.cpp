/*
 * Reads picture bytes from one folder on disk. Numbered pictures are looked up by id and type, and
 * design pictures by name. Any lookup that cannot be answered gives an empty array.
 */
#include "platform/FilePictureStore.h"

#include <QFile>

namespace torvelle {

FilePictureStore::FilePictureStore(QString folder) : folder_(std::move(folder)) {}

QByteArray FilePictureStore::resourceData(int id, const QString& type) const
{
    // Ids of zero or below, and any type other than GIF, return empty before the disk is touched.
    if (id <= 0 || type.compare(QLatin1String("GIF"), Qt::CaseInsensitive) != 0)
        return {};
    // A picture is a PNG or, when it moves, a GIF file.
    for (const char* ext : {".gif", ".png"}) {
        // The .gif file comes first: for id 101, folder/101.gif is read if it opens, else
        // folder/101.png.
        QFile file(folder_ + QLatin1Char('/') + QString::number(id) + QLatin1String(ext));
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    return {};
}

QByteArray FilePictureStore::designData(const QString& name) const
{
    // A name containing either slash is refused, so it can only name a file directly in the
    // folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return {};
    QFile file(folder_ + QLatin1Char('/') + name + QLatin1String(".png"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace torvelle
