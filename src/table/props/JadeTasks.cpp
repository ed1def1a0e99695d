/*
 * Loads the jade level and task tables from their XML file. LoadJadeTaskXml resets the tables and
 * reads the file once into the rank and task sections. It fills levels from the "lvl<i>" children
 * and tasks from the "task_<i>" children, each table sized by its section's "n" plus entry 0. A
 * malformed entry throws ReadFailure, which LoadJadeTaskXml catches and logs; it then returns
 * false and keeps what was already filled. A missing or unreadable file returns true with empty
 * tables.
 */
#include "props/JadeTasks.h"

#include "platform/SmallFile.h"
#include "props/XmlSections.h"
#include "table/LogCategory.h"
#include "wire/NumberText.h"

#include <QFileInfo>
#include <limits>

namespace torvelle::rewards {

namespace {

// The file is small; one beyond these bounds is taken as unreadable.
constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;
constexpr int MaxDepth = 64;   // the root element is at depth 1

using Attributes = QXmlStreamAttributes;

// A malformed entry: what is wrong, for the log.
struct ReadFailure {
    // The text that is logged when LoadJadeTaskXml catches the failure.
    QString what;
};

struct JadeFile {
    XmlSection rank;
    XmlSection task;

    XmlSection* open(QStringView name)
    {
        return name == u"rank" ? &rank : name == u"task" ? &task : nullptr;
    }
};

bool readFile(const QString& path, JadeFile& file)
{
    // An absent file is not logged; the other failures below are.
    if (!QFileInfo(path).isFile())
        return false;
    const std::optional<QByteArray> data = ReadSmallFile(path, MaxFileBytes);
    if (!data) {
        qCWarning(lcTable).noquote() << path << "cannot be read or is larger than" << MaxFileBytes << "bytes; not read";
        return false;
    }
    QXmlStreamReader xml(*data);
    if (ReadXmlSections(
            xml, MaxDepth, [&file](QStringView name) { return file.open(name); },
            [](const XmlSection&, QStringView) { return true; }))
        return true;
    qCWarning(lcTable).noquote() << path << "is not a readable document:" << xml.errorString();
    return false;
}

QString text(const Attributes& a, const QString& name)
{
    if (!a.hasAttribute(name))
        throw ReadFailure{"no attribute \"" + name + "\""};
    return a.value(name).toString();
}

int64_t checked(std::optional<int64_t> v, const QString& name, const QString& text)
{
    if (!v)
        throw ReadFailure{"\"" + name + "\" out of range: " + text};
    return *v;
}

// The leading number of the text, rounded; it must fit lo..hi.
int64_t number(const QString& t, const QString& name, int64_t lo, int64_t hi)
{
    // The leading number of the text, rounded; text beyond lo..hi throws with the attribute name
    // and the text.
    return checked(RoundToRange(LeadingNumber(t), lo, hi), name, t);
}

int64_t number(const Attributes& a, const QString& name, int64_t lo, int64_t hi)
{
    return number(text(a, name), name, lo, hi);
}

// The whole text as a 32-bit integer.
int32_t strict32(const Attributes& a, const QString& name)
{
    const QString t = text(a, name);
    // Unlike number, the whole text must be an integer: "12" passes and "12abc" throws.
    const auto v = StrictInt32(t);
    if (!v)
        throw ReadFailure{"\"" + name + "\" is not a whole number: " + t};
    return *v;
}

constexpr int64_t Min32 = std::numeric_limits<int32_t>::min();
constexpr int64_t Max32 = std::numeric_limits<int32_t>::max();

// The count "n" of a section; a negative count cannot size a table.
std::size_t entries(const XmlSection& s)
{
    // "n" must lie in 0..32767, and a negative value throws: n=3 gives four entries, 0..3.
    return static_cast<std::size_t>(number(s.attributes, "n", 0, 32767)) + 1;
}

const Attributes* child(const XmlSection& s, const QString& name)
{
    const auto it = s.children.constFind(name);
    return it == s.children.cend() ? nullptr : &it.value();
}

void readLevels(std::vector<JadeLevel>& levels, const XmlSection& rank)
{
    levels.assign(entries(rank), JadeLevel{});
    for (std::size_t i = 1; i < levels.size(); ++i) {
        const Attributes* e = child(rank, "lvl" + QString::number(i));
        // A missing "lvl<i>" leaves a zero entry, with Level 0.
        if (!e)
            continue;
        JadeLevel& level = levels[i];
        // n can reach 32767, but Level is 8 bits wide, so a present entry above 255 throws.
        if (i > 255)
            throw ReadFailure{"level number above 255: " + QString::number(i)};
        level.Level = static_cast<uint8_t>(i);
        level.Color = strict32(*e, "color");
        // The attribute name is spelled as in the file.
        level.Multiple = static_cast<uint8_t>(number(*e, "mutiple", 0, 255));
    }
}

// "id:count;id:count"; parts after a second ":" are ignored. An empty text
// is no prize; an empty pair (a trailing ";") is a read failure.
void readPrize(JadeTask& task, const QString& prize)
{
    // An empty text gives no pairs. Otherwise split always yields at least one part, so "3:2;"
    // gives a second, empty pair that throws.
    const QStringList pairs = prize.isEmpty() ? QStringList() : prize.split(QLatin1Char(';'));
    if (pairs.size() > 32767)
        throw ReadFailure{"more than 32767 prize pairs"};
    // The check above keeps the count within int16.
    task.PrizeCount = static_cast<int16_t>(pairs.size());
    task.PrizeIds.assign(std::size_t(pairs.size()), 0);
    task.PrizeCounts.assign(std::size_t(pairs.size()), 0);
    for (qsizetype k = 0; k < pairs.size(); ++k) {
        const QStringList parts = pairs[k].split(QLatin1Char(':'));
        if (parts.size() < 2)
            throw ReadFailure{"prize pair without \":\": \"" + pairs[k] + "\""};
        // "7:2;9:1" gives ids {7, 9}, counts {2, 1} and PrizeCount 2; "7:2:5" ignores the 5.
        task.PrizeIds[std::size_t(k)] = static_cast<int32_t>(number(parts[0], "prize", Min32, Max32));
        task.PrizeCounts[std::size_t(k)] = static_cast<int32_t>(number(parts[1], "prize", Min32, Max32));
    }
}

void readTasks(std::vector<JadeTask>& tasks, const XmlSection& section)
{
    tasks.assign(entries(section), JadeTask{});
    for (std::size_t i = 1; i < tasks.size(); ++i) {
        const Attributes* e = child(section, "task_" + QString::number(i));
        if (!e)
            continue;
        JadeTask& task = tasks[i];
        // The task id must be a whole integer, while prize values take a leading number.
        task.Id = strict32(*e, "id");
        task.Des = text(*e, "des");
        task.Des2 = text(*e, "des2");
        readPrize(task, text(*e, "prize"));
    }
}

} // namespace

bool LoadJadeTaskXml(JadeTables& tables, const QString& path)
{
    // Reset first, so a file that cannot be read leaves only the entry-0 placeholders.
    tables = JadeTables{};
    JadeFile file;
    if (!readFile(path, file))
        return true;
    try {
        if (file.rank.present)
            readLevels(tables.JadeLevels, file.rank);
        if (file.task.present)
            readTasks(tables.JadeTasks, file.task);
    } catch (const ReadFailure& e) {
        // The tables keep every entry filled before the throw, including a partly filled one.
        qCWarning(lcTable).noquote() << path << "read only in part:" << e.what;
        return false;
    }
    return true;
}

} // namespace torvelle::rewards
