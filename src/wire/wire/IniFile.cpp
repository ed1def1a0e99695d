#include "wire/IniFile.h"

#include "platform/Process.h"
#include "wire/Gbk.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <optional>

namespace torvelle {
namespace {

constexpr int MaxValueBytes = 1023;

struct Line {
    enum Kind { Other, Section, Entry } kind = Other;
    QString name;   // section name or key, trimmed
    QString value;  // raw value text after '=' (entries)
    QString text;   // the line as it stands
};

Line parseLine(const QString& text)
{
    Line line;
    line.text = text;
    QString t = text.trimmed();
    if (t.startsWith('[')) {
        int close = t.indexOf(']');
        line.kind = Line::Section;
        line.name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
    } else if (!t.isEmpty() && !t.startsWith(';')) {
        int eq = t.indexOf('=');
        if (eq > 0) {
            line.kind = Line::Entry;
            line.name = t.left(eq).trimmed();
            line.value = t.mid(eq + 1);
        }
    }
    return line;
}

QString readText(const QString& path)
{
    QFile f(nativePath(path));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return gbk::decode(f.readAll());
}

// The lines of a text, without their line ends.
QList<Line> linesOf(QStringView text)
{
    QList<Line> lines;
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype nl = text.indexOf(u'\n', pos);
        const qsizetype end = nl < 0 ? text.size() : nl;
        QStringView line = text.mid(pos, end - pos);
        if (line.endsWith(u'\r'))
            line.chop(1);
        lines.append(parseLine(line.toString()));
        pos = end + 1;
    }
    return lines;
}

QList<Line> readLines(const QString& path) { return linesOf(readText(path)); }

// Where a section stands in the text: from the start of its header line to
// the start of the next header line (or the end). Only header lines are
// looked at, so a large file is scanned without taking it apart.
struct SectionSpan {
    qsizetype begin = -1;
    qsizetype end = -1;
};

SectionSpan locateSection(QStringView text, const QString& section)
{
    SectionSpan span;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype nl = text.indexOf(u'\n', pos);
        const qsizetype next = nl < 0 ? text.size() : nl + 1;
        const QStringView line = text.mid(pos, next - pos).trimmed();
        if (line.startsWith(u'[')) {
            if (span.begin >= 0) {
                span.end = pos;
                return span;
            }
            const qsizetype close = line.indexOf(u']');
            const QStringView name = (close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed();
            if (name.compare(section, Qt::CaseInsensitive) == 0)
                span.begin = pos;
        }
        pos = next;
    }
    if (span.begin >= 0)
        span.end = text.size();
    return span;
}

// The file is replaced whole: the text goes to a temporary file beside it,
// which then takes its name, so a write that fails leaves the old file.
void writeText(const QString& path, const QString& text)
{
    const QByteArray bytes = gbk::encode(text);
    QSaveFile f(nativePath(path));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    // A short write (a full disk, a size limit) is no error to the device:
    // only the whole text may replace the file.
    if (f.write(bytes) == bytes.size())
        f.commit();
    else
        f.cancelWriting();
}

QString joinLines(const QList<Line>& lines)
{
    QString text;
    for (const Line& l : lines)
        text += l.text + QStringLiteral("\r\n");
    return text;
}

void writeLines(const QString& path, const QList<Line>& lines) { writeText(path, joinLines(lines)); }

// A line break or NUL in a key or value would end the entry's line and start
// another: each is written as a space.
QString oneLine(QString s)
{
    for (QChar& ch : s)
        if (ch == '\r' || ch == '\n' || ch == QChar(0))
            ch = ' ';
    return s;
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Index of the section's header line, or -1.
int findSection(const QList<Line>& lines, const QString& section)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].kind == Line::Section && same(lines[i].name, section))
            return i;
    return -1;
}

// One past the section's last line.
int sectionEnd(const QList<Line>& lines, int header)
{
    int i = header + 1;
    while (i < lines.size() && lines[i].kind != Line::Section)
        ++i;
    return i;
}

std::optional<int> findKey(const QList<Line>& lines, int header, const QString& key)
{
    int end = sectionEnd(lines, header);
    for (int i = header + 1; i < end; ++i)
        if (lines[i].kind == Line::Entry && same(lines[i].name, key))
            return i;
    return std::nullopt;
}

// The stored value the way the profile functions hand it out: trimmed, one
// pair of surrounding quotes removed.
QString unquote(QString v)
{
    v = v.trimmed();
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

// At most maxBytes bytes of GBK; a double-byte character is never split.
QString cutBytes(const QString& s, int maxBytes)
{
    if (s.size() * 2 <= maxBytes)   // no character takes more than two bytes per code unit
        return s;
    QByteArray bytes = gbk::encode(s);
    if (bytes.size() <= maxBytes)
        return s;
    int n = 0;
    while (n < maxBytes) {
        int step = static_cast<uint8_t>(bytes[n]) >= 0x80 ? 2 : 1;
        if (n + step > maxBytes)
            break;
        n += step;
    }
    return gbk::decode(bytes.left(n));
}

// A value as GetIniKey hands it out. The buffer is trimmed as a whole:
// leading spaces go, but spaces at the end of a quoted value sit before the
// terminating zero and stay.
QString storedValue(const QString& raw)
{
    QString value = cutBytes(unquote(raw), MaxValueBytes);
    int lead = 0;
    while (lead < value.size() && value[lead] == ' ')
        ++lead;
    value.remove(0, lead);
    value.remove(QChar(0));
    return value;
}

// One key written into the lines; `header` is the section's header line,
// -1 when the section is not there yet (it is then made at the end).
void applyWrite(QList<Line>& lines, int& header, const QString& section, const QString& rawKey,
                const QString& rawValue)
{
    const QString key = oneLine(rawKey), value = oneLine(rawValue);
    Line entry = parseLine(key + '=' + value);
    entry.text = key + '=' + value;
    if (header < 0) {
        lines.append(parseLine('[' + oneLine(section) + ']'));
        header = int(lines.size()) - 1;
        lines.append(entry);
    } else if (auto at = findKey(lines, header, key)) {
        lines[*at] = entry;
    } else {
        lines.insert(sectionEnd(lines, header), entry);
    }
}

} // namespace

QString IniFile::JoinPath(QString folder, QString file)
{
    while (folder.endsWith('\\'))
        folder.chop(1);
    while (file.startsWith('\\'))
        file.remove(0, 1);
    return folder + '\\' + file;
}

QString IniFile::GetIniKey(const QString& section, const QString& key) const
{
    const QString text = readText(path_);
    const SectionSpan span = locateSection(text, section);
    if (span.begin < 0)
        return {};
    const QList<Line> lines = linesOf(QStringView(text).mid(span.begin, span.end - span.begin));
    const auto at = findKey(lines, 0, key);
    return at ? storedValue(lines[*at].value) : QString();
}

IniSection IniFile::GetIniSection(const QString& section) const
{
    IniSection result;
    const QString text = readText(path_);
    const SectionSpan span = locateSection(text, section);
    if (span.begin < 0)
        return result;
    const QList<Line> lines = linesOf(QStringView(text).mid(span.begin, span.end - span.begin));
    for (const Line& line : lines)
        if (line.kind == Line::Entry)
            result.values_.try_emplace(line.name.toCaseFolded(), storedValue(line.value));
    return result;
}

QString IniSection::value(const QString& key) const
{
    const auto it = values_.find(key.trimmed().toCaseFolded());
    return it == values_.end() ? QString() : it->second;
}

void IniFile::WriteIniKey(const QString& section, const QString& key, const QString& value)
{
    WriteIniKeys(section, {{key, value}});
}

// Only the section is taken apart and written anew; the text around it is
// kept as it stands.
void IniFile::WriteIniKeys(const QString& section, const QList<std::pair<QString, QString>>& entries)
{
    const QString text = readText(path_);
    const SectionSpan span = locateSection(text, section);
    QList<Line> lines;
    int header = -1;
    if (span.begin >= 0) {
        lines = linesOf(QStringView(text).mid(span.begin, span.end - span.begin));
        header = 0;
    }
    for (const auto& [key, value] : entries)
        applyWrite(lines, header, section, key, value);
    if (span.begin >= 0) {
        writeText(path_, text.left(span.begin) + joinLines(lines) + text.mid(span.end));
        return;
    }
    const bool open = !text.isEmpty() && !text.endsWith(u'\n');
    writeText(path_, text + (open ? QStringLiteral("\r\n") : QString()) + joinLines(lines));
}

void IniFile::DelIniKey(const QString& section, const QString& key)
{
    QList<Line> lines = readLines(path_);
    int header = findSection(lines, section);
    if (header < 0)
        return;
    if (auto at = findKey(lines, header, key)) {
        lines.removeAt(*at);
        writeLines(path_, lines);
    }
}

void IniFile::DelIniSec(const QString& section)
{
    QList<Line> lines = readLines(path_);
    int header = findSection(lines, section);
    if (header < 0)
        return;
    lines.remove(header, sectionEnd(lines, header) - header);
    writeLines(path_, lines);
}

} // namespace torvelle
