#include "Effects.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>

namespace soundgen {

namespace {

constexpr double Pi = std::numbers::pi;

std::size_t samplesOf(double seconds) { return std::size_t(seconds * SampleRate); }

// A fixed generator, so every build writes the same files.
class Noise {
public:
    double next()
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(state_ >> 11) / double(1ULL << 53) * 2 - 1;
    }

private:
    std::uint64_t state_ = 0x5eed;
};

// A plucked note: a quick rise, then an exponential fall that reaches
// silence at its end, so notes join without a step.
void addNote(Samples& s, std::size_t start, double seconds, double freq, double level)
{
    const std::size_t n = samplesOf(seconds);
    const std::size_t attack = samplesOf(0.01);
    for (std::size_t i = 0; i < n && start + i < s.size(); ++i) {
        const double t = double(i) / SampleRate;
        const double rise = i < attack ? double(i) / attack : 1.0;
        const double fall = std::exp(-3.0 * t / seconds) * (1.0 - double(i) / n);
        const double tone = std::sin(2 * Pi * freq * t) + 0.3 * std::sin(4 * Pi * freq * t);
        s[start + i] += level * rise * fall * tone;
    }
}

// Knocks of a tile on the table: short noise bursts over a low thump.
void addKnock(Samples& s, std::size_t start, double level, Noise& noise, double pitch = 180)
{
    const std::size_t n = samplesOf(0.06);
    for (std::size_t i = 0; i < n && start + i < s.size(); ++i) {
        const double t = double(i) / SampleRate;
        const double env = std::exp(-t * 90);
        s[start + i] += level * env * (0.6 * noise.next() + std::sin(2 * Pi * pitch * t));
    }
}

Samples finish(Samples s, double peak = 0.8)
{
    Normalize(s, peak);
    return s;
}

struct Knock {
    double at, level, pitch;
};

// A clip of a few knocks at their times.
Samples knocks(double seconds, std::initializer_list<Knock> list)
{
    Noise noise;
    Samples s(samplesOf(seconds));
    for (const Knock& k : list)
        addKnock(s, samplesOf(k.at), k.level, noise, k.pitch);
    return finish(s);
}

Samples dapai() { return knocks(0.18, {{0, 1.0, 220}, {0.05, 0.3, 260}}); }
Samples qupai() { return knocks(0.3, {{0, 0.8, 300}, {0.12, 1.0, 240}}); }

Samples xipai()
{
    Noise noise;
    Samples s(samplesOf(1.2));
    for (int k = 0; k < 40; ++k)
        addKnock(s, samplesOf(0.02 + 1.05 * std::abs(noise.next())), 0.3 + 0.5 * std::abs(noise.next()), noise,
                 200 + 200 * std::abs(noise.next()));
    return finish(s, 0.7);
}

Samples zhise()
{
    Noise noise;
    Samples s(samplesOf(0.8));
    for (int k = 0; k < 14; ++k)
        addKnock(s, samplesOf(0.05 * k + 0.02 * std::abs(noise.next())), 1.0 - 0.05 * k, noise, 900);
    return finish(s, 0.7);
}

Samples tishi()
{
    Samples s(samplesOf(0.2));
    addNote(s, 0, 0.2, 1046.5, 1.0);
    return finish(s, 0.6);
}

} // namespace

// Sixteen bars of a pentatonic line over a bass, eight seconds in all; the
// last note dies away before the end, so the loop joins on silence.
Samples Tune()
{
    static const double scale[] = {261.6, 293.7, 329.6, 392.0, 440.0, 523.3, 587.3};
    static const int line[] = {0, 2, 4, 5, 4, 2, 3, 1, 2, 4, 6, 5, 4, 3, 1, 0};
    static const int bass[] = {0, 0, 3, 3, 1, 1, 0, 0};
    Samples s(samplesOf(8.0));
    for (int i = 0; i < 16; ++i)
        addNote(s, samplesOf(0.5 * i), 0.48, scale[line[i]], 0.5);
    for (int i = 0; i < 8; ++i)
        addNote(s, samplesOf(1.0 * i), 0.98, scale[bass[i]] / 2, 0.35);
    return finish(s, 0.7);
}

const std::vector<Effect>& Effects()
{
    static const std::vector<Effect> all = {
        {"majiang", Tune}, {"dapai", dapai}, {"qupai", qupai},
        {"xipai", xipai}, {"zhise", zhise}, {"tishi", tishi},
    };
    return all;
}

} // namespace soundgen
