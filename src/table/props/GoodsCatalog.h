#pragma once
// The site's goods catalogue, read once at start-up from the hall's
// "site<n>\iteminfo.xml", and the queue of goods-picture downloads it fills
// for the pictures missing from the hall's picture folder.
#include "ui/Picture.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace torvelle {
struct Table;
}

namespace torvelle::rewards {

struct GoodsItem {
    int32_t id = 0;
    QString na;
    QString des;
    QString sid;
    QString ext;
    int32_t price = 0;
    QString un;
    int16_t qlt = 0;
    int16_t exchange = 0;
    ui::Picture Pic;
    int16_t PicLoaded = 0;
};

struct GoodsQuality {
    int32_t id = 0;
    int32_t color = 0;
    QString des;
};

struct GoodsPicJob {
    int32_t GoodsId = 0;
    QString Url;
    QString FileName;
    QString Ext;
    int16_t State = 0;   // 0 waiting, -1 done
    int16_t Index = 0;
};

// GoodsPicState once a picture was stored.
constexpr int32_t GoodsPicStored = 1;

struct GoodsCatalog {
    QString GoodsPicFolder;     // HallDir & "\res\"
    QString GoodsCatalogPath;   // HallDir & "\site<n>\iteminfo.xml"
    QString GoodsPicBaseUrl;
    // Entry 0 is never filled; entries 1..AllGoodsNum come from "i1".."i<n>".
    std::vector<GoodsItem> AllGoods{1};
    int16_t AllGoodsNum = 0;
    std::vector<GoodsQuality> GoodsQualities{1};
    // Entry 0 is never filled; jobs are appended in catalogue order.
    std::vector<GoodsPicJob> GoodsPicJobs{1};
    int16_t GoodsPicJobCount = 0;
    GoodsPicJob CurGoodsPicJob;
    // 0 idle, -1 a transfer runs, GoodsPicStored a picture was just stored:
    // GoodsPicStoredId names its item (any 32-bit id, zero and negative
    // ones too).
    int32_t GoodsPicState = 0;
    int32_t GoodsPicStoredId = 0;
};

// A read failure of the catalogue (a missing entry or attribute, a number
// that does not fit) or of the picture
// folder; start-up ends on it with the hall restored.
struct CatalogReadError {
    int number = 13;
};

// Sets the two paths from the hall directory and the site number, creates
// the picture folder when missing and empties the job queue. Throws
// CatalogReadError when the folder cannot be created.
void InitGoodsPicPaths(GoodsCatalog& goods, const QString& hallDir, int siteNo);
// Empties the job queue: no job, none current, no transfer.
void EmptyGoodsPicJobs(GoodsCatalog& goods);
// Reads the catalogue in one pass over the file. False when the file is
// missing, larger than 4 MiB, nested deeper than 64 elements, not
// well-formed, or names no picture base; throws CatalogReadError on a
// malformed entry.
bool GetAllGoods(GoodsCatalog& goods, int siteNo);

// A picture name that stays inside the picture folder: no "..", no slash
// or backslash. Others are logged and neither read nor fetched.
bool SafeGoodsPicName(const QString& name);

// The first entry with the item id; 0 when none.
int GoodsIndexById(const GoodsCatalog& goods, int32_t id);

} // namespace torvelle::rewards
