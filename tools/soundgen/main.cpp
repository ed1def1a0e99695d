// Writes the table's clips beside the client: <out>/music/*.wav and the
// voice folders <out>/pellan, <out>/plvtn (dialect, "27") and <out>/mj
// (Mandarin, "00"). Runs once: a version file in <out> marks a finished run.
//
//   torvelle-soundgen <out folder> <espeak-ng program> [chat phrase file]
#include "Effects.h"
#include "Voices.h"
#include "WavWriter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

using namespace soundgen;

namespace {

// Raise when the clips change, so that the next build writes them again.
const QByteArray Version = "soundgen 1\n";
constexpr double VoicePeak = 0.8;
constexpr double MaxVoiceSeconds = 3.5;

// The generator's version and what it spoke: a change of either writes all
// the clips again.
QByteArray stampOf(const QByteArray& phrases)
{
    return Version + QCryptographicHash::hash(phrases, QCryptographicHash::Sha1).toHex() + '\n';
}

bool upToDate(const QDir& out, const QByteArray& stamp)
{
    QFile f(out.filePath("soundgen.version"));
    return f.open(QIODevice::ReadOnly) && f.readAll() == stamp;
}

bool writeEffects(const QDir& out)
{
    out.mkpath("music");
    for (const Effect& e : Effects())
        if (!WriteWav(out.filePath(QStringLiteral("music/%1.wav").arg(e.name)), e.make()))
            return false;
    return true;
}

// Under two seconds, with a short fade where it had to be cut.
Samples trimmed(Samples s, int rate)
{
    const auto max = std::size_t(MaxVoiceSeconds * rate);
    if (s.size() > max) {
        s.resize(max);
        const std::size_t fade = std::size_t(rate / 50);
        for (std::size_t i = 0; i < fade; ++i)
            s[max - 1 - i] *= double(i) / fade;
    }
    Normalize(s, VoicePeak);
    return s;
}

bool writeVoice(const QString& espeak, const QDir& out, const QString& scratch, const Voice& v, const Clip& clip)
{
    if (!Speak(espeak, v, clip.text, scratch))
        return false;
    int rate = 0;
    Samples s = ReadMono16(scratch, &rate);
    if (s.empty())
        return false;
    s = trimmed(std::move(s), rate);
    const std::pair<const char*, const char*> folders[] = {{"pellan", "27"}, {"plvtn", "27"}, {"mj", "00"}};
    for (auto [folder, lang] : folders)
        if (!WriteWav(out.filePath(QStringLiteral("%1/").arg(folder) + ClipName(lang, v, clip)), s, rate))
            return false;
    return true;
}

bool writeVoices(const QString& espeak, const QDir& out, const std::vector<Clip>& clips)
{
    for (const char* folder : {"pellan", "plvtn", "mj"})
        out.mkpath(folder);
    QTemporaryDir tmp;
    const QString scratch = tmp.filePath("clip.wav");
    for (const Voice& v : Voices())
        for (const Clip& clip : clips)
            if (!writeVoice(espeak, out, scratch, v, clip)) {
                std::fprintf(stderr, "soundgen: espeak-ng failed on %s\n", qPrintable(clip.text));
                return false;
            }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: torvelle-soundgen <out folder> <espeak-ng> [chat phrase file]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QByteArray phrases;
    if (argc == 4) {
        QFile file(QString::fromLocal8Bit(argv[3]));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        phrases = file.readAll();
    }
    const QByteArray stamp = stampOf(phrases);
    if (upToDate(out, stamp))
        return 0;
    std::vector<Clip> clips = Clips();
    for (Clip& clip : PhraseClips(QString::fromUtf8(phrases)))
        clips.push_back(std::move(clip));
    out.mkpath(".");
    if (!writeEffects(out) || !writeVoices(QString::fromLocal8Bit(argv[2]), out, clips))
        return 1;
    QFile version(out.filePath("soundgen.version"));
    if (!version.open(QIODevice::WriteOnly) || version.write(stamp) != stamp.size())
        return 1;
    return 0;
}
