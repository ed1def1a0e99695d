#pragma once
// Mono 16-bit PCM samples and the WAV files made of them.
#include <QByteArray>
#include <QString>
#include <vector>

namespace soundgen {

constexpr int SampleRate = 22050;

using Samples = std::vector<double>;   // -1..1

// Scales the samples so that the loudest one reaches peak (0..1).
void Normalize(Samples& s, double peak);
QByteArray WavBytes(const Samples& s, int rate = SampleRate);
bool WriteWav(const QString& path, const Samples& s, int rate = SampleRate);
// The samples of a mono 16-bit PCM file; empty when it is not one.
Samples ReadMono16(const QString& path, int* rate);

} // namespace soundgen
