/*
 * Loads the match-information file into the client and turns fee and prize texts into display
 * texts. GetAllMatch resets the definitions, reads the size-bounded file, decodes it itself only
 * when it declares a GBK-family encoding, and collects the root's room_chip and matchinfo sections
 * with their numbered children. readChips then replaces the room chip list, and readMatches swaps
 * in all definitions or none, each with fee and prize texts derived from the goods catalog.
 * BuildPrizeTable later copies a definition's table into a schedule entry and turns its jade
 * placeholder into a count from a pool.
 */
#include "match/MatchXml.h"

#include "platform/SmallFile.h"
#include "client/Client.h"
#include "client/LogCategory.h"
#include "match/MatchMessages.h"
#include "props/XmlSections.h"
#include "wire/Gbk.h"
#include "wire/NumberText.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>
#include <optional>

namespace torvelle::match {

namespace {

// A file beyond these bounds is taken as unreadable.
constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;
constexpr int MaxDepth = 256;   // the root element is at depth 1

using Attributes = QXmlStreamAttributes;
using rewards::XmlSection;

// The root's first "room_chip" and "matchinfo" children with their numbered
// children ("roomchipnum2", "m1"), the first of each name.
struct MatchFile {
    XmlSection chips;     // room_chip
    XmlSection matches;   // matchinfo
};

// True only for the prefix followed by one or more digits without a leading zero: with prefix "m",
// "m12" passes while "m", "m0", "m012" and "m1a" fail.
bool numberedName(QStringView name, QStringView prefix)
{
    if (!name.startsWith(prefix) || name.size() == prefix.size() || name[prefix.size()] == u'0')
        return false;
    for (QChar ch : name.mid(prefix.size()))
        if (!ch.isDigit())
            return false;
    return true;
}

// The document as text: a GBK declaration decoded here (an invalid pair
// makes the file unreadable), any other left to the reader.
std::optional<QString> gbkText(const QByteArray& data)
{
    static const QRegularExpression declared(
        QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"'](gbk|gb2312|gb18030|cp936)[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    // Read as Latin-1 so each of the first 200 bytes is one character; an empty result tells
    // readMatchFile to give the raw bytes to the XML reader, which then settles the encoding.
    if (!declared.match(QString::fromLatin1(data.left(200))).hasMatch())
        return QString();
    const QString text = gbk::decode(data);
    // Any replacement character in the decoded text rejects the whole file instead of loading it
    // garbled.
    if (text.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    return text;
}

bool readMatchFile(const QString& path, MatchFile& file)
{
    const std::optional<QByteArray> data = ReadSmallFile(path, MaxFileBytes);
    if (!data)
        return false;
    const std::optional<QString> text = gbkText(*data);
    if (!text)
        return false;
    QXmlStreamReader xml;
    if (text->isEmpty())
        xml.addData(*data);
    else
        xml.addData(*text);
    return rewards::ReadXmlSections(
        xml, MaxDepth,
        [&file](QStringView name) {
            return name == u"room_chip" ? &file.chips : name == u"matchinfo" ? &file.matches : nullptr;
        },
        [&file](const XmlSection& s, QStringView name) {
            return numberedName(name, &s == &file.chips ? u"roomchipnum" : u"m");
        });
}

double number(const QString& text) { return LeadingNumber(text); }

std::optional<int32_t> rounded(const QString& text, int64_t lo, int64_t hi)
{
    const auto v = RoundToRange(number(text), lo, hi);
    return v ? std::optional<int32_t>(int32_t(*v)) : std::nullopt;
}

// Searches slots 1 to AllGoodsNum, never slot 0 nor past the vector's end; the first exact id
// match wins.
const rewards::GoodsItem* goodsById(const rewards::GoodsCatalog& goods, double id)
{
    for (int i = 1; i <= goods.AllGoodsNum && i < int(goods.AllGoods.size()); ++i)
        if (goods.AllGoods[std::size_t(i)].id == id)
            return &goods.AllGoods[std::size_t(i)];
    return nullptr;
}

void append(QString& to, const QString& part)
{
    if (!to.isEmpty())
        to += QLatin1Char('+');
    to += part;
}

// The room chip list; false when its count is out of range.
bool readChips(Client& c, const XmlSection& chips)
{
    const auto n = rounded(chips.attributes.value(QLatin1String("n")).toString(), 0, 32767);
    if (!n)
        return false;
    auto& r = c.rewards;
    r.RoomChipCount = int16_t(*n);
    // One slot more than the count so that slot i holds child "roomchipnum<i>"; a missing or
    // incomplete child keeps its default chip, and an unreadable num becomes 0.
    r.RoomChips.assign(std::size_t(*n) + 1, rewards::RoomChip{});
    for (int i = 1; i <= *n; ++i) {
        const auto it = chips.children.constFind(QStringLiteral("roomchipnum") + QString::number(i));
        if (it == chips.children.cend() || !it->hasAttribute(QLatin1String("id")) ||
            !it->hasAttribute(QLatin1String("num")))
            continue;
        const auto num = rounded(it->value(QLatin1String("num")).toString(), INT32_MIN, INT32_MAX);
        r.RoomChips[std::size_t(i)] = {it->value(QLatin1String("id")).toString(), num.value_or(0)};
    }
    return true;
}

// One definition; nothing when an attribute is missing or unreadable.
std::optional<MatchDef> readDef(const Attributes& a, const rewards::GoodsCatalog& goods)
{
    static const char* const names[] = {"id", "na", "rm", "mtype", "ex", "ut", "utl", "des", "rl", "pz"};
    for (const char* name : names)
        if (!a.hasAttribute(QLatin1String(name)))
            return std::nullopt;
    auto text = [&a](const char* name) { return a.value(QLatin1String(name)).toString(); };
    MatchDef d;
    const auto id = rounded(text("id"), INT32_MIN, INT32_MAX);
    // The type goes through StrictInt16 while the other numbers are rounded; any one failing drops
    // the whole definition.
    const auto type = StrictInt16(text("mtype"));
    const auto ut = rounded(text("ut"), INT32_MIN, INT32_MAX);
    const auto utl = rounded(text("utl"), INT32_MIN, INT32_MAX);
    if (!id || !type || !ut || !utl)
        return std::nullopt;
    d.MId = *id;
    d.MName = text("na");
    d.MRm = text("rm");
    d.MType = *type;
    d.MEx = text("ex");
    d.MExText = FeeText(d.MEx, goods);
    d.MUt = *ut;
    d.MUtl = *utl;
    d.MDes = text("des");
    d.MRl = text("rl");
    d.MPz = text("pz");
    d.MPrize = PrizeTableOf(d.MPz, goods);
    return d;
}

bool readMatches(Client& c, const XmlSection& matches)
{
    const auto n = rounded(matches.attributes.value(QLatin1String("n")).toString(), 1, 32767);
    if (!n)
        return false;
    // Filled aside and moved in only after every child m1..m<n> reads, so one missing or bad
    // definition leaves AllMatch as GetAllMatch reset it; children above n are ignored.
    std::vector<MatchDef> defs(std::size_t(*n) + 1);
    for (int i = 1; i <= *n; ++i) {
        const auto it = matches.children.constFind(QStringLiteral("m") + QString::number(i));
        if (it == matches.children.cend())
            return false;
        auto def = readDef(*it, c.rewards.Goods);
        if (!def)
            return false;
        defs[std::size_t(i)] = std::move(*def);
    }
    c.match.AllMatch = std::move(defs);
    c.match.AllMatchNum = int16_t(*n);
    return true;
}

// One prize of a place entry into its row; a prize without exactly one ":"
// ends the row (rowDone).
void appendPrize(PrizeRow& row, const QString& prize, const rewards::GoodsCatalog& goods, bool& rowDone)
{
    const QStringList parts = prize.split(QLatin1Char(':'));
    // Not exactly two parts ("g", "a:b:c") stops the rest of the row; a non-positive or unreadable
    // amount drops only this prize.
    if (parts.size() != 2) {
        rowDone = true;
        return;
    }
    const QString& type = parts[0];
    const QString& amount = parts[1];
    if (!(number(amount) > 0))
        return;
    if (type == u"g") {
        append(row.prize, amount + QStringLiteral("金币"));
    } else if (number(type) == 1) {
        append(row.prize, QStringLiteral("翡翠奖励×") + amount);
        row.share = amount;
    } else if (const rewards::GoodsItem* item = goodsById(goods, number(type))) {
        append(row.prize, amount + item->un + item->na);
    }
}

} // namespace

// "g:1000;5:2" gives "1000金币+2" followed by goods 5's name, without its unit; parsing stops at the
// first empty or malformed piece, keeping what came before.
QString FeeText(const QString& ex, const rewards::GoodsCatalog& goods)
{
    QString out;
    for (const QString& raw : ex.split(QLatin1Char(';'))) {
        const QString piece = raw.trimmed();
        if (piece.isEmpty())
            break;
        const QStringList parts = piece.split(QLatin1Char(':'));
        if (parts.size() != 2)
            break;
        if (parts[0] == u"g")
            append(out, parts[1] + QStringLiteral("金币"));
        else if (const rewards::GoodsItem* item = goodsById(goods, number(parts[0])))
            append(out, parts[1] + item->na);
    }
    return out;
}

// Rows are split at "|" as "place;prize;...": "1;g:5000;1:0.5" gives place "第1名", prize
// "5000金币+翡翠奖励×0.5" and share "0.5".
PrizeTable PrizeTableOf(const QString& pz, const rewards::GoodsCatalog& goods)
{
    QStringList rows = pz.split(QLatin1Char('|'));
    if (rows.size() > MaxPrizeRows) {
        qCWarning(lcPresentation) << "match definition:" << rows.size() << "prize rows, the first" << MaxPrizeRows
                                  << "kept";
        rows.resize(MaxPrizeRows);
    }
    // Sized before parsing, so rows after a stop stay default with empty texts; a trailing "|"
    // gives one such row.
    PrizeTable table(std::size_t(rows.size()));
    for (qsizetype j = 0; j < rows.size(); ++j) {
        const QString entry = rows[j].trimmed();
        const QStringList p = entry.split(QLatin1Char(';'));
        // An empty row, one without ";", or an empty place ends the whole table, as does an empty
        // first prize after its place is set.
        if (entry.isEmpty() || p.size() < 2 || p[0].isEmpty())
            break;
        PrizeRow& row = table[std::size_t(j)];
        row.place = QStringLiteral("第") + p[0] + QStringLiteral("名");
        if (p[1].isEmpty())
            break;
        bool rowDone = false;
        for (qsizetype k = 1; k < p.size() && !rowDone; ++k)
            appendPrize(row, p[k], goods, rowDone);
    }
    return table;
}

bool GetAllMatch(Client& c)
{
    MatchState& m = c.match;
    // Reset first, so any failure leaves count 0 and only the empty slot 0; the chip list is not
    // reset here and may already be replaced when the match section then fails.
    m.AllMatchNum = 0;
    m.AllMatch = {MatchDef{}};
    const QString name = m.MatchFileName.trimmed();
    const QString path = c.platform.process.appPath() + QLatin1Char('/') + name;
    MatchFile file;
    if (name.isEmpty() || !QFileInfo(path).isFile() || !readMatchFile(path, file))
        return false;
    // A file without room_chip keeps the chip list as it was; without matchinfo the load fails.
    if (file.chips.present && !readChips(c, file.chips))
        return false;
    return file.matches.present && readMatches(c, file.matches);
}

bool BuildPrizeTable(Client& c, int32_t id, int32_t pool, const QString& start)
{
    if (id < 1)
        return false;
    // 0 means no schedule entry holds the id; a non-empty start must also equal the entry's
    // StratTime.
    const int16_t k = FindMatchItem(c.match, id);
    if (k == 0)
        return false;
    MatchItem& run = c.match.CurMatch[std::size_t(k)];
    if (!start.isEmpty() && start != run.StratTime)
        return false;
    // DefIndex must name a loaded definition; its table then replaces the entry's CPrize
    // wholesale.
    if (run.DefIndex < 1 || run.DefIndex >= int16_t(c.match.AllMatch.size()))
        return false;
    run.CPrize = c.match.AllMatch[std::size_t(run.DefIndex)].MPrize;
    const double p = pool != 0 ? pool : run.DefJadePool;
    for (PrizeRow& row : run.CPrize) {
        const double s = number(row.share);
        // Rows with a positive share get floor(pool × share) jade: pool 10000 and share "0.5" turn
        // "翡翠奖励×0.5" into "5000个翡翠".
        if (s > 0)
            row.prize.replace(QStringLiteral("翡翠奖励×") + row.share,
                              QString::number(std::floor(p * s), 'f', 0) + QStringLiteral("个翡翠"),
                              Qt::CaseInsensitive);
    }
    return true;
}

} // namespace torvelle::match
