// The cost of reading the goods catalogue at start-up, for the largest list
// the item count allows (32,767 entries, each without a picture on disk, so
// that every entry also queues a download job).
#include "props/GoodsCatalog.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace torvelle::rewards;

QByteArray largestCatalogue()
{
    const int n = 32767;
    QByteArray xml = "<root><download res=\"http://pics.example/\"/><item n=\"" + QByteArray::number(n) + "\">";
    for (int k = 1; k <= n; ++k) {
        const QByteArray num = QByteArray::number(k);
        xml += "<i" + num + " id=\"" + num + "\" na=\"n\" des=\"d\" un=\"u\" sid1=\"p" + num +
               "\" qlt=\"1\" exchange=\"0\" price3=\"10\"/>";
    }
    return xml + "</item></root>";
}

void BM_GetAllGoodsLargest(benchmark::State& state)
{
    QTemporaryDir hall;
    QDir().mkpath(hall.path() + "/site3");
    QFile file(hall.path() + "/site3/iteminfo.xml");
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the catalogue");
        return;
    }
    file.write(largestCatalogue());
    file.close();
    GoodsCatalog goods;
    for (auto _ : state) {
        InitGoodsPicPaths(goods, hall.path(), 3);
        benchmark::DoNotOptimize(GetAllGoods(goods, 3));
    }
    state.SetItemsProcessed(state.iterations() * goods.AllGoodsNum);
}
BENCHMARK(BM_GetAllGoodsLargest)->Unit(benchmark::kMillisecond);

} // namespace
