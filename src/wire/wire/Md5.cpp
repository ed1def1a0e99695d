/*
 * Computes MD5 digests with QCryptographicHash, as lower-case hex, of GBK-encoded texts, of byte
 * prefixes and of files. MD5File takes a file's size and contents from a FileReader; DiskReader is
 * the one that reads the file system.
 */
#include "wire/Md5.h"

#include "wire/Gbk.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace torvelle::md5 {

namespace {

QString digestOf(QByteArrayView bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

} // namespace

QString MD5String(const QString& text)
{
    if (text.isEmpty())
        return {};
    const QByteArray bytes = gbk::encode(text);
    if (bytes.size() > MaxTextBytes)
        return {};
    return digestOf(bytes);
}

QString MD5Bytes(qint64 length, const QByteArray& bytes)
{
    if (length < 0 || length > bytes.size() || length > MaxInput)
        return {};
    return digestOf(QByteArrayView(bytes.constData(), length));
}

FileReader DiskReader()
{
    FileReader r;
    r.size = [](const QString& path) -> std::optional<qint64> {
        const QFileInfo info(path);
        if (!info.exists() || !info.isFile())
            return std::nullopt;
        return info.size();
    };
    r.read = [](const QString& path, QByteArray& buffer) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // The read succeeds only when one call fills the whole buffer; a short read counts as
        // failure.
        return file.read(buffer.data(), buffer.size()) == buffer.size();
    };
    return r;
}

QString MD5File(const QString& path)
{
    return MD5File(path, DiskReader());
}

QString MD5File(const QString& path, const FileReader& reader)
{
    // An unknown size (for DiskReader, a missing path or one that is not a regular file) becomes 0
    // bytes, so the digest is that of the empty message.
    const qint64 n = reader.size(path).value_or(0);
    if (n > MaxInput)
        return {};
    QByteArray buffer(n, '\0');
    if (n > 0 && !reader.read(path, buffer))
        buffer.fill('\0');
    return MD5Bytes(n, buffer);
}

} // namespace torvelle::md5
