#pragma once
// The voice clips of the tiles and claims, spoken by espeak-ng.
#include <QString>
#include <QStringList>
#include <vector>

namespace soundgen {

struct Voice {
    QString code;       // 10, 20, 30
    int sex;            // 0 woman, 1 man
    int kind;           // 2 woman, 3 man
    QString variant;    // espeak-ng voice variant
    int pitch;
};

struct Clip {
    QString suffix;     // "25" for 五条, "09" for the win
    QString text;
};

const std::vector<Voice>& Voices();
// Tiles by suit digit and rank, then the claims: 39 clips.
std::vector<Clip> Clips();

// The quick phrases of a chat phrase file (INI text in UTF-8, sections
// [Phrase1] and [Phrase2], keys 1..num): suffix "0010" or "0020" and the
// phrase number.
std::vector<Clip> PhraseClips(const QString& iniText);

// "v" + lang + code + sex + kind + suffix + ".wav".
QString ClipName(const QString& lang, const Voice& v, const Clip& clip);

// Speaks text into a WAV file; false when espeak-ng failed.
bool Speak(const QString& espeak, const Voice& v, const QString& text, const QString& out);

} // namespace soundgen
