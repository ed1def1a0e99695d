/*
 * Validates WAV headers: ReadWaveFormat walks the RIFF chunks in a byte buffer, and CheckWaveFile
 * feeds it the first 64 KiB and the size of a file on disk.
 */
#include "platform/WaveFile.h"

#include "platform/Process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace torvelle {

namespace {

// Enough for the fmt chunk and a few chunks of metadata before the data.
constexpr qint64 HeadBytes = 64 * 1024;
constexpr int PcmTag = 1;

quint32 le32(const QByteArray& b, qint64 at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const QByteArray& b, qint64 at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

bool readFmt(const QByteArray& head, qint64 at, quint32 size, WaveFormat& f)
{
    // The fmt body must be at least 16 bytes and lie within the buffer; the tag sits at offset 0,
    // channels at 2, the rate at 4 and the sample size at 14.
    if (size < 16 || at + 16 > head.size())
        return false;
    if (le16(head, at) != PcmTag)
        return false;
    f.channels = le16(head, at + 2);
    f.sampleRate = int(le32(head, at + 4));
    f.bitsPerSample = le16(head, at + 14);
    return f.channels >= 1 && f.channels <= 2 && f.sampleRate > 0
        && (f.bitsPerSample == 8 || f.bitsPerSample == 16);
}

} // namespace

std::optional<WaveFormat> ReadWaveFormat(const QByteArray& head, qint64 fileSize)
{
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return std::nullopt;
    WaveFormat f;
    bool haveFmt = false;
    qint64 at = 12;
    while (at + 8 <= head.size()) {
        const QByteArray id = head.mid(at, 4);
        const quint32 size = le32(head, at + 4);
        const qint64 body = at + 8;
        if (id == "fmt ") {
            if (!readFmt(head, body, size, f))
                return std::nullopt;
            haveFmt = true;
        } else if (id == "data") {
            // The data chunk must come after fmt and is checked against the whole file's size, not
            // the buffer, since the samples usually lie beyond the head.
            if (!haveFmt || size == 0 || body + qint64(size) > fileSize)
                return std::nullopt;
            f.dataOffset = body;
            f.dataBytes = size;
            return f;
        }
        // Chunks are padded to even length: a chunk at 12 with size 13 is followed by the next at
        // 12 + 8 + 13 + 1 = 34.
        at = body + qint64(size) + (size & 1);
    }
    return std::nullopt;
}

std::optional<WaveFormat> CheckWaveFile(const QString& path)
{
    const QString local = QDir::cleanPath(nativePath(path));
    if (!QFileInfo(local).isFile())
        return std::nullopt;
    QFile file(local);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ReadWaveFormat(file.read(HeadBytes), file.size());
}

} // namespace torvelle
