/*
 * Returns the bytes of <root>/<id>.gif, else <root>/<id>.png, whichever opens first, or an empty
 * array when neither does.
 */
#include "qt/QtPictureStore.h"

#include <QFile>

namespace torvelle {

QByteArray QtPictureStore::resourceData(int id, const QString& type) const
{
    for (const char* ext : {".gif", ".png"}) {
        QFile file(root_ + '/' + QString::number(id) + QLatin1String(ext));
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    return {};
}

} // namespace torvelle
