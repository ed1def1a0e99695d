/*
 * Converts between sample vectors in -1..1 and mono 16-bit PCM WAV data. WavBytes builds a 44-byte
 * header followed by little-endian samples, WriteWav stores those bytes through QSaveFile, and
 * ReadMono16 walks a file's RIFF chunks to pull the samples back out. Normalize rescales a vector
 * in place before it is written.
 */
#include "WavWriter.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

// Appends the low n bytes of v, least significant first.
void put(QByteArray& b, quint32 v, int n)
{
    for (int i = 0; i < n; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}

quint32 get(const QByteArray& b, qsizetype at, int n)
{
    quint32 v = 0;
    // Reads n little-endian bytes starting at offset at.
    for (int i = n - 1; i >= 0; --i)
        v = v << 8 | quint8(b[at + i]);
    return v;
}

} // namespace

void Normalize(Samples& s, double peak)
{
    double top = 0;
    for (double v : s)
        top = std::max(top, std::abs(v));
    // All-zero or empty input is left as it is.
    if (top <= 0)
        return;
    for (double& v : s)
        v *= peak / top;
}

QByteArray WavBytes(const Samples& s, int rate)
{
    const auto data = quint32(s.size() * 2);
    QByteArray b("RIFF");
    put(b, 36 + data, 4);
    b.append("WAVEfmt ");
    put(b, 16, 4);
    put(b, 1, 2);          // PCM
    put(b, 1, 2);          // mono
    put(b, quint32(rate), 4);
    put(b, quint32(rate * 2), 4);
    put(b, 2, 2);
    put(b, 16, 2);
    b.append("data");
    put(b, data, 4);
    for (double v : s)
        put(b, quint32(quint16(qint16(std::lround(std::clamp(v, -1.0, 1.0) * 32767)))), 2);
    return b;
}

bool WriteWav(const QString& path, const Samples& s, int rate)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(WavBytes(s, rate));
    // commit reports false if any write failed.
    return f.commit();
}

Samples ReadMono16(const QString& path, int* rate)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return {};
    bool mono16 = false;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        // A stream written to a pipe may carry an unknown (all ones) size.
        const qsizetype size = std::min<qsizetype>(get(b, at + 4, 4), b.size() - at - 8);
        // Checks format tag 1 (PCM), one channel and 16 bits; the rate is stored even when these
        // checks fail.
        if (id == "fmt " && size >= 16) {
            mono16 = get(b, at + 8, 2) == 1 && get(b, at + 10, 2) == 1 && get(b, at + 22, 2) == 16;
            *rate = int(get(b, at + 12, 4));
        } else if (id == "data" && mono16) {
            Samples s(std::size_t(size / 2));
            for (std::size_t i = 0; i < s.size(); ++i)
                s[i] = qint16(get(b, at + 8 + qsizetype(2 * i), 2)) / 32768.0;
            return s;
        }
        // Chunks are padded to an even length.
        at += 8 + size + (size & 1);
    }
    return {};
}

} // namespace soundgen
