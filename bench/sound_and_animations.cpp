// The cost of what runs between the waits of the sound and the start-of-hand
// animations: the header check every clip passes, PlayWave without a device,
// and the steps of the wall and the dice (each far below the 0.002 s the
// dice wait between their steps).
#include "client/Client.h"
#include "fake/FakeWorld.h"
#include "platform/WaveFile.h"
#include "play/StartAnimations.h"
#include "qt/QtSound.h"
#include "view/Pictures.h"
#include "view/TableControls.h"
#include "WavWriter.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cmath>

namespace {

using namespace torvelle;

// One second of a mono 16-bit tone.
QString writeClip(const QTemporaryDir& dir)
{
    soundgen::Samples tone(soundgen::SampleRate);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5 * std::sin(double(i) * 0.1);
    const QString path = dir.filePath("clip.wav");
    soundgen::WriteWav(path, tone);
    return path;
}

void BM_CheckWaveFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = writeClip(dir);
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckWaveFile(path));
}
BENCHMARK(BM_CheckWaveFile)->Unit(benchmark::kMicrosecond);

void BM_PlayWaveWithoutDevice(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = writeClip(dir);
    QtSound sound;
    for (auto _ : state)
        benchmark::DoNotOptimize(sound.playWave(path, false));
}
BENCHMARK(BM_PlayWaveWithoutDevice)->Unit(benchmark::kMicrosecond);

struct Table {
    fake::FakeWorld world;
    Client c{world.platform()};
    Table()
    {
        world.loop().setPumpStepMs(20);   // every wait ends at its first pump
        c.play.FuncSoundOn = False;
        view::InitResIds(c.view.Ids, 1.0);
        view::InitSeatControls(c);
        view::InitTableControls(c);
    }
};

// Ten steps of eight stacks each, and the last one.
void BM_BuildWallStep(benchmark::State& state)
{
    Table t;
    for (auto _ : state)
        play::BuildWall(t.c);
    state.SetItemsProcessed(state.iterations() * 11);
}
BENCHMARK(BM_BuildWallStep)->Unit(benchmark::kMicrosecond);

// Two throws of 21 steps each (the random draws all 0).
void BM_ThrowDiceStep(benchmark::State& state)
{
    Table t;
    t.world.random().script({0.0});
    for (auto _ : state) {
        std::array<int16_t, 4> dice{1, 2, 3, 4};
        play::ThrowDice(t.c, 0, dice);
    }
    state.SetItemsProcessed(state.iterations() * 42);
}
BENCHMARK(BM_ThrowDiceStep)->Unit(benchmark::kMicrosecond);

} // namespace
