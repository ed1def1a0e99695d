#pragma once
// MD5 digests as 32 lower-case hexadecimal digits: of a text in its GBK
// bytes, of the first bytes of an array, and of a whole file.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace torvelle::md5 {

// The longest input a digest is made of: the bit count must fit 32 bits.
constexpr qint64 MaxInput = (qint64(1) << 28) - 1;
// The longest GBK form of a text that MD5String digests.
constexpr qsizetype MaxTextBytes = 32767;

// "" for an empty text, or one whose GBK form is over MaxTextBytes.
QString MD5String(const QString& text);
// The first length bytes of bytes; "" when length is negative, beyond the
// array or over MaxInput.
QString MD5Bytes(qint64 length, const QByteArray& bytes);

// How MD5File reads a file: its length (nothing when unknown), then one read
// of that many bytes into a zero-filled buffer (false when it failed).
struct FileReader {
    std::function<std::optional<qint64>(const QString& path)> size;
    std::function<bool(const QString& path, QByteArray& buffer)> read;
};
// Reads through the file system.
FileReader DiskReader();

// The digest of the whole file. A missing file is the empty message; a file
// that cannot be read is that many zero bytes; a file over MaxInput is "",
// and is not read.
QString MD5File(const QString& path);
QString MD5File(const QString& path, const FileReader& reader);

} // namespace torvelle::md5
