#include "props/GoodsCatalog.h"

#include "wire/NumberText.h"
#include "platform/Process.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <limits>

namespace torvelle::rewards {

namespace {

constexpr int TypeMismatch = 13;
constexpr int Overflow = 6;

QDomElement child(const QDomElement& parent, const QString& name)
{
    return parent.firstChildElement(name);
}

// The attribute's text; a missing attribute is a read failure.
QString text(const QDomElement& e, const QString& name)
{
    if (!e.hasAttribute(name))
        throw CatalogReadError{TypeMismatch};
    return e.attribute(name);
}

int64_t number(const QDomElement& e, const QString& name, int64_t lo, int64_t hi)
{
    const auto v = RoundToRange(LeadingNumber(text(e, name)), lo, hi);
    if (!v)
        throw CatalogReadError{Overflow};
    return *v;
}

int32_t number32(const QDomElement& e, const QString& name)
{
    return static_cast<int32_t>(number(e, name, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

int16_t number16(const QDomElement& e, const QString& name)
{
    return static_cast<int16_t>(number(e, name, -32768, 32767));
}

void readQualities(GoodsCatalog& goods, const QDomElement& quality)
{
    const int n = number16(quality, "n");
    goods.GoodsQualities.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, GoodsQuality{});
    for (int i = 1; i <= n; ++i) {
        const QDomElement q = child(quality, "q" + QString::number(i));
        if (q.isNull())
            continue;
        auto& entry = goods.GoodsQualities[static_cast<std::size_t>(i)];
        entry.id = number32(q, "id");
        entry.color = number32(q, "color");
        entry.des = text(q, "des");
    }
}

void queuePictureJob(GoodsCatalog& goods, const GoodsItem& item, int index)
{
    GoodsPicJob job;
    job.GoodsId = item.id;
    job.Url = goods.GoodsPicBaseUrl + item.sid + item.ext;
    job.FileName = item.sid;
    job.Ext = item.ext;
    job.Index = static_cast<int16_t>(index);
    job.State = 0;
    goods.GoodsPicJobs.push_back(job);
    goods.GoodsPicJobCount = static_cast<int16_t>(goods.GoodsPicJobs.size() - 1);
}

void loadPicture(GoodsCatalog& goods, GoodsItem& item, int index)
{
    const QString path = nativePath(goods.GoodsPicFolder + item.sid + item.ext);
    if (item.sid.isEmpty() || !QFileInfo(path).isFile()) {
        queuePictureJob(goods, item, index);
        return;
    }
    if (!item.Pic.image.load(path))
        throw CatalogReadError{481};   // not a picture
    item.PicLoaded = -1;
}

void readItem(GoodsCatalog& goods, const QDomElement& e, int index, int siteNo)
{
    if (e.isNull())
        throw CatalogReadError{91};
    GoodsItem& item = goods.AllGoods[static_cast<std::size_t>(index)];
    item.id = number32(e, "id");
    item.na = text(e, "na");
    item.des = text(e, "des");
    item.un = text(e, "un");
    item.sid = text(e, "sid1");
    item.ext = ".gif";
    loadPicture(goods, item, index);
    const auto qlt = StrictInt16(text(e, "qlt"));
    if (!qlt)
        throw CatalogReadError{TypeMismatch};
    item.qlt = *qlt;
    item.exchange = number16(e, "exchange");
    item.price = number32(e, "price" + QString::number(siteNo));
}

void readItems(GoodsCatalog& goods, const QDomElement& items, int siteNo)
{
    const int n = number16(items, "n");
    goods.AllGoodsNum = static_cast<int16_t>(std::max(n, 0));
    goods.AllGoods.assign(static_cast<std::size_t>(goods.AllGoodsNum) + 1, GoodsItem{});
    for (int i = 1; i <= n; ++i)
        readItem(goods, child(items, "i" + QString::number(i)), i, siteNo);
}

} // namespace

void InitGoodsPicPaths(GoodsCatalog& goods, const QString& hallDir, int siteNo)
{
    goods.GoodsPicFolder = hallDir + "\\res\\";
    const QString folder = nativePath(hallDir + "\\res");
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
        throw CatalogReadError{75};   // path/file access error
    goods.GoodsCatalogPath = hallDir + "\\site" + QString::number(siteNo) + "\\iteminfo.xml";
    goods.CurGoodsPicJob = GoodsPicJob{};
    goods.GoodsPicJobs.assign(1, GoodsPicJob{});
    goods.GoodsPicJobCount = 0;
    goods.GoodsPicState = 0;
}

bool GetAllGoods(GoodsCatalog& goods, int siteNo)
{
    goods.AllGoodsNum = 0;
    goods.AllGoods.assign(1, GoodsItem{});
    QFile file(nativePath(goods.GoodsCatalogPath));
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument doc;
    if (!doc.setContent(&file))
        return false;
    const QDomElement root = doc.documentElement();
    if (root.isNull())
        return false;
    const QDomElement download = child(root, "download");
    if (!download.isNull())
        goods.GoodsPicBaseUrl = text(download, "res").trimmed();
    if (goods.GoodsPicBaseUrl.isEmpty())
        return false;
    const QDomElement quality = child(root, "quality");
    if (!quality.isNull())
        readQualities(goods, quality);
    const QDomElement items = child(root, "item");
    if (!items.isNull())
        readItems(goods, items, siteNo);
    return true;
}

int GoodsIndexById(const GoodsCatalog& goods, int32_t id)
{
    for (int i = 1; i <= goods.AllGoodsNum && i < static_cast<int>(goods.AllGoods.size()); ++i)
        if (goods.AllGoods[static_cast<std::size_t>(i)].id == id)
            return i;
    return 0;
}

} // namespace torvelle::rewards
