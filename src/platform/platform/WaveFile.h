#pragma once
// The header check every clip passes before it plays: a RIFF/WAVE file of
// 8- or 16-bit PCM whose data chunk lies inside the file. Anything else is
// refused, so a broken or foreign file gives silence rather than noise.
#include <QByteArray>
#include <QString>
#include <optional>

namespace torvelle {

struct WaveFormat {
    int channels = 0;
    int bitsPerSample = 0;
    int sampleRate = 0;
    qint64 dataOffset = 0;
    qint64 dataBytes = 0;
    friend bool operator==(const WaveFormat&, const WaveFormat&) = default;
};

// Reads the format from the first bytes of a file of fileSize bytes.
std::optional<WaveFormat> ReadWaveFormat(const QByteArray& head, qint64 fileSize);

// Checks the file at path (backslashes are taken as folder separators).
std::optional<WaveFormat> CheckWaveFile(const QString& path);

} // namespace torvelle
