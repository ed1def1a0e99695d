/*
 * Derives the hall's local socket name from the SHA-1 of the title's UTF-8 bytes, in lower-case
 * hex.
 */
#include "platform/HallLink.h"

#include <QCryptographicHash>

namespace torvelle {

QString hallSocketName(const QString& title)
{
    QByteArray hash = QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("torvelle-hall-") + QString::fromLatin1(hash.toHex());
}

} // namespace torvelle
