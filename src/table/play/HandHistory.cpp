// The hand history file beside the program: one section per settled hand
// holding the result window's names, avatars, lines and colours, written
// after the settlement and read back when the player opens an earlier hand.
// A damaged file is read as far as it makes sense: names always, lists up to
// the first count that is missing or no count at all, colours that are
// numbers; nothing in it stops the program.
#include "play/Settlement.h"

#include "dispatch/TableHelpers.h"
#include "platform/Process.h"
#include "table/Table.h"
#include "wire/IniFile.h"

#include <cmath>
#include <optional>

namespace torvelle::play {
namespace {

constexpr std::array<int, 6> ListIds{0, 1, 2, 4, 5, 6};
constexpr int MaxCount = 32767;

IniFile HistoryFile(const Table& c)
{
    IniFile ini;
    ini.setINIFileName(appFile(c.platform.process, QStringLiteral("\\info.qx")));
    return ini;
}

QString Section(int hand) { return QStringLiteral("juNum:") + QString::number(hand); }
QString Index(int i) { return QStringLiteral("( ") + QString::number(i) + QStringLiteral(" )"); }
QString CountKey(int j) { return QStringLiteral("count") + Index(j); }

// A whole number within [lo, hi], or nothing.
std::optional<qint64> WholeNumber(const QString& text, qint64 lo, qint64 hi)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok || v < lo || v > hi)
        return std::nullopt;
    return v;
}

// A colour as written back: a number rounded to a 32-bit integer.
std::optional<qint32> ColourNumber(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    const double r = std::nearbyint(v);
    if (r < -2147483648.0 || r > 2147483647.0)
        return std::nullopt;
    return static_cast<qint32>(r);
}

void LoadNames(Table& c, const IniSection& ini)
{
    auto& score = c.boards.Score;
    for (int i = 0; i < 3; ++i) {
        score.ID(i).setCaption(ini.value(QStringLiteral("name") + Index(i)));
        const QString face = ini.value(QStringLiteral("PicIndex") + Index(i));
        if (const auto f = WholeNumber(face, 0, 19))
            dispatch::LoadPic(c, score.Tou(i), c.view.Ids.TouResId[static_cast<std::size_t>(*f)].toInt());
    }
}

// One list; false when its count ends the load.
bool LoadList(Table& c, const IniSection& ini, int j)
{
    const auto count = WholeNumber(ini.value(CountKey(j)), 0, MaxCount);
    if (!count)
        return false;
    auto& list = c.boards.Score.State(j);
    const int n = static_cast<int>(*count);
    while (list.ListCount() < n)
        list.AddItem(QStringLiteral(" "));
    while (list.ListCount() > n)
        list.RemoveItem(list.ListCount() - 1);
    for (int k = 0; k < n; ++k) {
        const QString v = ini.value(CountKey(j) + Index(k));
        list.setList(k, v.isEmpty() ? QStringLiteral(" ") : v);
    }
    return true;
}

} // namespace

// The keys go to the file in the order below, in one write of the file.
void SaveJuInfo(Table& c, int hand)
{
    QList<std::pair<QString, QString>> keys;
    for (int i = 0; i < 3; ++i) {
        const auto& h = c.dispatch.HistNames[static_cast<std::size_t>(i)];
        keys.append({QStringLiteral("name") + Index(i), h.Name});
        keys.append({QStringLiteral("PicIndex") + Index(i), h.PicIndex});
    }
    for (int j : ListIds) {
        const auto& list = c.boards.Score.State(j);
        keys.append({CountKey(j), QString::number(list.ListCount())});
        for (int k = 0; k < list.ListCount(); ++k)
            keys.append({CountKey(j) + Index(k), list.List(k)});
    }
    for (int j = 0; j < 3; ++j)
        keys.append({CountKey(j) + QStringLiteral(" ForeColor"), QString::number(c.boards.Score.State(j).ForeColor)});
    HistoryFile(c).WriteIniKeys(Section(hand), keys);
}

void LoadJuInfo(Table& c, int hand)
{
    if (hand == 0)
        return;
    const IniSection ini = HistoryFile(c).GetIniSection(Section(hand));
    LoadNames(c, ini);
    for (int j : ListIds)
        if (!LoadList(c, ini, j))
            return;
    for (int j = 0; j < 3; ++j)
        if (const auto colour = ColourNumber(ini.value(CountKey(j) + QStringLiteral(" ForeColor"))))
            c.boards.Score.State(j).ForeColor = *colour;
}

} // namespace torvelle::play
