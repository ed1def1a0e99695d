/*
 * Produces the spoken material: a fixed table of six voices, the tile and claim clips, and phrase
 * clips parsed from INI text. ClipName then names one voice and clip pair, and Speak runs
 * espeak-ng to render the clip's text into a WAV file.
 */
#include "Voices.h"

#include <QProcess>

namespace soundgen {

const std::vector<Voice>& Voices()
{
    static const std::vector<Voice> all = {
        {"10", 0, 2, "f1", 55}, {"20", 0, 2, "f2", 70}, {"30", 0, 2, "f4", 85},
        {"10", 1, 3, "m1", 30}, {"20", 1, 3, "m3", 45}, {"30", 1, 3, "m7", 60},
    };
    return all;
}

std::vector<Clip> Clips()
{
    static const QStringList honours = {"东风", "南风", "西风", "北风", "红中", "发财", "白板"};
    static const QStringList numbers = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    std::vector<Clip> out;
    for (int r = 0; r < honours.size(); ++r)
        out.push_back({QStringLiteral("1%1").arg(r + 1), honours[r]});
    // The suffix is the suit digit then the rank, so 条 gives 21..29, 万 81..89 and 筒 41..49, after
    // the honours' 11..17.
    for (auto [digit, suit] : {std::pair{2, "条"}, {8, "万"}, {4, "筒"}})
        for (int r = 0; r < 9; ++r)
            out.push_back({QStringLiteral("%1%2").arg(digit).arg(r + 1), numbers[r] + QString::fromUtf8(suit)});
    for (auto [suffix, word] : {std::pair{"01", "吃"}, {"02", "碰"}, {"03", "杠"}, {"06", "暗杠"}, {"09", "胡"}})
        out.push_back({QString::fromLatin1(suffix), QString::fromUtf8(word)});
    return out;
}

std::vector<Clip> PhraseClips(const QString& iniText)
{
    std::vector<Clip> out;
    QString prefix;
    for (const QString& raw : iniText.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Any section but Phrase1 or Phrase2 clears the prefix, so the keys under it are
            // skipped.
            const QString section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1);
            prefix = section == QLatin1String("Phrase1") ? QStringLiteral("0010")
                   : section == QLatin1String("Phrase2") ? QStringLiteral("0020") : QString();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        bool number = false;
        const int n = line.left(eq).toInt(&number);
        // A line counts only under a phrase section and with a positive integer key: "3=Hi" under
        // [Phrase2] gives "00203", "03" gives the same, and repeated keys give repeated clips.
        if (!prefix.isEmpty() && eq > 0 && number && n > 0)
            out.push_back({prefix + QString::number(n), line.mid(eq + 1)});
    }
    return out;
}

QString ClipName(const QString& lang, const Voice& v, const Clip& clip)
{
    // Example: lang "27", voice {"10", 0, 2} and clip "25" give "v27100225.wav".
    return QStringLiteral("v%1%2%3%4%5.wav").arg(lang, v.code).arg(v.sex).arg(v.kind).arg(clip.suffix);
}

bool Speak(const QString& espeak, const Voice& v, const QString& text, const QString& out)
{
    QProcess p;
    p.start(espeak, {"-v", "cmn+" + v.variant, "-p", QString::number(v.pitch), "-s", "160", "-w", out, text});
    // False on a 30-second timeout, a crash or a nonzero exit code.
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace soundgen
