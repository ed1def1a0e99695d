#pragma once
// The table's sounds over the platform player: the clip table, the voice
// folder, the main channel that every effect, voice and the looping tune
// share, and the three chat-phrase channels.
#include <QString>

namespace torvelle {
struct Table;
namespace play {

// SoundFile(1..6) and the start-up voice folder, beside the program.
void InitSoundPath(Table& c);
// Opens the output; without one, effects and voices are off for the run.
void InitDirectSound(Table& c);
// Ends the main clip and plays path there; a file that cannot play leaves
// the channel empty and the switches as they were.
void PlayWave(Table& c, const QString& path, bool looped);
void StopWave(Table& c);
// 0..3000 while the main channel holds a clip; anything else does nothing.
void SetWaveVolume(Table& c, int level);
// Channel 0..2; other channels do nothing.
void PlayVoice(Table& c, const QString& path, int channel);
// No music segment is ever loaded, so there is nothing to stop.
void StopMusic(Table& c);

// Start-up: the switches on, the paths, and the tune when effects are on.
void StartSound(Table& c);

} // namespace play
} // namespace torvelle
