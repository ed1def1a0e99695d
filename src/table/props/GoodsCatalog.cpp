/*
 * Reads the site's goods catalogue into a GoodsCatalog and queues a download for each item picture
 * that is missing from disk. GetAllGoods empties the item table and reads the file once into three
 * sections: download, quality and item. It then takes the picture base from download and fills the
 * quality and item tables, both indexed from 1 by their numbered children. InitGoodsPicPaths must
 * run first, because it sets both paths and empties the job queue that item reading appends to.
 * File-level problems give false, while a malformed entry throws CatalogReadError.
 */
#include "props/GoodsCatalog.h"

#include "platform/SmallFile.h"
#include "props/XmlSections.h"
#include "table/LogCategory.h"

#include "wire/NumberText.h"
#include "platform/Process.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <limits>

namespace torvelle::rewards {

namespace {

// Error numbers carried by CatalogReadError: 13 for a missing attribute or a non-integer "qlt", 6
// for a number outside its range, 91 for a missing item entry.
constexpr int TypeMismatch = 13;
constexpr int Overflow = 6;
constexpr int ObjectMissing = 91;

// The catalogue is small; a file beyond these bounds is taken as unreadable.
constexpr qint64 MaxCatalogBytes = 4 * 1024 * 1024;
constexpr int MaxDepth = 64;   // the root element is at depth 1

using Attributes = QXmlStreamAttributes;
using Section = XmlSection;

// What the catalogue takes from the file, gathered in one pass over it: the
// root's first "download", "quality" and "item" children; for the last two,
// the first child element of each name under it.
struct CatalogFile {
    Section download;
    Section quality;
    Section item;

    // Maps a child name of the root to the section that collects it; any other name gets null.
    Section* open(QStringView name)
    {
        return name == u"download" ? &download
             : name == u"quality"  ? &quality
             : name == u"item"     ? &item
                                   : nullptr;
    }
};

// False when the file is missing, too big, nested too deep or not a
// well-formed document with a root element.
bool readCatalogFile(const QString& path, CatalogFile& file)
{
    const std::optional<QByteArray> data = ReadSmallFile(path, MaxCatalogBytes);
    if (!data)
        return false;
    QXmlStreamReader xml(*data);
    // The second callback is false only for the download section, so its children are not gathered
    // and only its attributes are used.
    return ReadXmlSections(
        xml, MaxDepth, [&file](QStringView name) { return file.open(name); },
        [&file](const Section& s, QStringView) { return &s != &file.download; });
}

// The attribute's text; a missing attribute is a read failure.
QString text(const Attributes& a, const QString& name)
{
    if (!a.hasAttribute(name))
        throw CatalogReadError{TypeMismatch};
    return a.value(name).toString();
}

int64_t number(const Attributes& a, const QString& name, int64_t lo, int64_t hi)
{
    // The leading number of the text, rounded; text beyond lo..hi yields no value, which is thrown
    // as error 6. For example, "12abc" gives 12.
    const auto v = RoundToRange(LeadingNumber(text(a, name)), lo, hi);
    if (!v)
        throw CatalogReadError{Overflow};
    return *v;
}

int32_t number32(const Attributes& a, const QString& name)
{
    // The range passed to number keeps the cast from changing the value.
    return static_cast<int32_t>(number(a, name, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

int16_t number16(const Attributes& a, const QString& name)
{
    return static_cast<int16_t>(number(a, name, -32768, 32767));
}

// The numbered child ("q1", "i7"), null when the section has none.
const Attributes* numbered(const Section& s, char letter, int i)
{
    // The key is the letter followed by the decimal index, so 'q' with 3 looks up "q3".
    const auto it = s.children.constFind(QLatin1Char(letter) + QString::number(i));
    return it == s.children.cend() ? nullptr : &it.value();
}

void readQualities(GoodsCatalog& goods, const Section& quality)
{
    const int n = number16(quality.attributes, "n");
    // Sized n+1 so that indices 1..n are valid; a negative n leaves only entry 0 and the loop does
    // not run.
    goods.GoodsQualities.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, GoodsQuality{});
    for (int i = 1; i <= n; ++i) {
        const Attributes* q = numbered(quality, 'q', i);
        // A missing "q<i>" is skipped and its entry stays default, unlike a missing item, which
        // throws.
        if (!q)
            continue;
        auto& entry = goods.GoodsQualities[static_cast<std::size_t>(i)];
        // A throw here leaves the earlier entries filled and this one partly filled.
        entry.id = number32(*q, "id");
        entry.color = number32(*q, "color");
        entry.des = text(*q, "des");
    }
}

void queuePictureJob(GoodsCatalog& goods, const GoodsItem& item, int index)
{
    GoodsPicJob job;
    job.GoodsId = item.id;
    // The base followed by sid and ext: sid "a12" with ".gif" gives the base plus "a12.gif".
    job.Url = goods.GoodsPicBaseUrl + item.sid + item.ext;
    job.FileName = item.sid;
    job.Ext = item.ext;
    job.Index = static_cast<int16_t>(index);
    job.State = 0;
    goods.GoodsPicJobs.push_back(job);
    // Entry 0 is a placeholder, so the count is the index of the last job: the first push makes
    // the size 2 and the count 1.
    goods.GoodsPicJobCount = static_cast<int16_t>(goods.GoodsPicJobs.size() - 1);
}

void loadPicture(GoodsCatalog& goods, GoodsItem& item, int index)
{
    // A name with "..", "/" or "\" is neither read nor queued; PicLoaded stays 0.
    if (!SafeGoodsPicName(item.sid)) {
        qCWarning(lcTable).noquote() << "goods catalogue: item" << item.id << "names the picture" << item.sid
                                     << "outside the picture folder; listed without it";
        return;
    }
    const QString path = nativePath(goods.GoodsPicFolder + item.sid + item.ext);
    // An empty sid is queued as well, with a Url of the base plus the extension.
    if (item.sid.isEmpty() || !QFileInfo(path).isFile()) {
        queuePictureJob(goods, item, index);
        return;
    }
    // A file that is no picture (a cut download, an error page) counts as
    // missing: the picture is fetched again.
    if (!item.Pic.image.load(path)) {
        // Cleared so that a failed load leaves no partial image behind.
        item.Pic = ui::Picture{};
        queuePictureJob(goods, item, index);
        return;
    }
    // -1 marks a picture read from disk; queued items keep 0.
    item.PicLoaded = -1;
}

void readItem(GoodsCatalog& goods, const Attributes* found, int index, int siteNo)
{
    // Every item from 1 to n must exist; a gap stops the whole read.
    if (!found)
        throw CatalogReadError{ObjectMissing};
    const Attributes& e = *found;
    GoodsItem& item = goods.AllGoods[static_cast<std::size_t>(index)];
    item.id = number32(e, "id");
    item.na = text(e, "na");
    item.des = text(e, "des");
    item.un = text(e, "un");
    item.sid = text(e, "sid1");
    // Every picture name gets this fixed extension.
    item.ext = ".gif";
    // The picture is handled before qlt, exchange and price are read, so a later throw still
    // leaves its job queued.
    loadPicture(goods, item, index);
    // Unlike the other numbers, "qlt" must be a whole 16-bit integer, not a leading number.
    const auto qlt = StrictInt16(text(e, "qlt"));
    if (!qlt)
        throw CatalogReadError{TypeMismatch};
    item.qlt = *qlt;
    item.exchange = number16(e, "exchange");
    // The price attribute depends on the site: siteNo 2 reads "price2".
    item.price = number32(e, "price" + QString::number(siteNo));
}

void readItems(GoodsCatalog& goods, const Section& items, int siteNo)
{
    const int n = number16(items.attributes, "n");
    // A negative n becomes 0, and the table then holds only entry 0.
    goods.AllGoodsNum = static_cast<int16_t>(std::max(n, 0));
    goods.AllGoods.assign(static_cast<std::size_t>(goods.AllGoodsNum) + 1, GoodsItem{});
    for (int i = 1; i <= n; ++i)
        readItem(goods, numbered(items, 'i', i), i, siteNo);
}

} // namespace

void InitGoodsPicPaths(GoodsCatalog& goods, const QString& hallDir, int siteNo)
{
    // Kept with backslashes; nativePath converts the separators before any file access.
    goods.GoodsPicFolder = hallDir + "\\res\\";
    const QString folder = nativePath(hallDir + "\\res");
    // Only the last folder level is created; a failure throws error 75.
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
        throw CatalogReadError{75};   // path/file access error
    // For example, site 3 gives "<hall>\site3\iteminfo.xml".
    goods.GoodsCatalogPath = hallDir + "\\site" + QString::number(siteNo) + "\\iteminfo.xml";
    EmptyGoodsPicJobs(goods);
}

void EmptyGoodsPicJobs(GoodsCatalog& goods)
{
    goods.CurGoodsPicJob = GoodsPicJob{};
    // A single placeholder entry, so queued jobs start at index 1.
    goods.GoodsPicJobs.assign(1, GoodsPicJob{});
    goods.GoodsPicJobCount = 0;
    goods.GoodsPicState = 0;
    goods.GoodsPicStoredId = 0;
}

bool GetAllGoods(GoodsCatalog& goods, int siteNo)
{
    goods.AllGoodsNum = 0;
    // Reset first, so a false return leaves an empty item table.
    goods.AllGoods.assign(1, GoodsItem{});
    CatalogFile file;
    if (!readCatalogFile(nativePath(goods.GoodsCatalogPath), file))
        return false;
    if (file.download.present)
        goods.GoodsPicBaseUrl = text(file.download.attributes, "res").trimmed();
    // Without a base, neither qualities nor items are read.
    if (goods.GoodsPicBaseUrl.isEmpty())
        return false;
    if (file.quality.present)
        readQualities(goods, file.quality);
    if (file.item.present)
        readItems(goods, file.item, siteNo);
    return true;
}

bool SafeGoodsPicName(const QString& name)
{
    // A substring test, so a name such as "a..b" is refused as well.
    return !name.contains(QLatin1String("..")) && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\'));
}

int GoodsIndexById(const GoodsCatalog& goods, int32_t id)
{
    // Bounded by both the count and the table size, and returns the first match; 0 is never a
    // filled index, so it means none.
    for (int i = 1; i <= goods.AllGoodsNum && i < static_cast<int>(goods.AllGoods.size()); ++i)
        if (goods.AllGoods[static_cast<std::size_t>(i)].id == id)
            return i;
    return 0;
}

} // namespace torvelle::rewards
