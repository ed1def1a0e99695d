// The goods pictures fetched from the stand-in web server by the client's
// own downloader: every misbehaving reply ends with the job given up and a
// picture folder that holds only the good pictures.
#include "AdServer.h"

#include "qt/QtHttpDownload.h"
#include "rewards/shop_fixture.h"
#include "support/HttpTestServer.h"
#include "support/PlainPng.h"

#include <QBuffer>
#include <QEventLoop>
#include <QImage>
#include <QTimer>

#include <random>

namespace torvelle::testing {
namespace {

using Fault = tableserver::AdServer::Fault;
using Body = Fault::Body;

QByteArray picture(int size, QRgb colour) { return PlainPng({size, size}, QColor::fromRgb(colour)); }

// A client whose platform downloads over real HTTP from an in-process web
// server serving the folder g/ with yan.gif and card.gif.
struct Shop {
    QTemporaryDir served;
    tableserver::AdServer web;
    fake::FakeWorld w;
    QtHttpDownload http;
    Platform platform;
    Client c;
    QTemporaryDir hall;
    const QByteArray yan = picture(48, qRgb(200, 0, 0));

    // picBase: where the pictures are asked for; empty: the web server.
    explicit Shop(const QString& picBase = {})
        : platform{w.clock(), w.timers(), w.loop(), w.random(), w.socket(), w.boxes(), w.process(), w.screen(),
                   w.sound(), w.pictures(), w.browser(), http, w.plugins(), w.hall()},
          c(platform)
    {
        PutPlainPictures(w.pictures());
        writeFile(served.path() + "/yan.gif", yan);
        writeFile(served.path() + "/card.gif", picture(48, qRgb(0, 0, 200)));
        web.setGoodsDir(served.path());
        web.listen(0);
        rewards::WireShop(c);
        c.shop.GoodsLimits.timeLimitMs = 1000;
        QDir().mkpath(hall.path() + "/site3");
        writeFile(hall.path() + "/site3/iteminfo.xml", GoodsCatalogXml(picBase.isEmpty() ? web.goodsBaseUrl() : picBase));
        rewards::InitGoodsPicPaths(c.rewards.Goods, hall.path(), 3);
        rewards::GetAllGoods(c.rewards.Goods, 3);
        rewards::LoadGoodsWindow(c);
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    // Ticks the goods window's timer until the first job has ended.
    void fetchFirst()
    {
        w.advance(50);
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (c.rewards.Goods.GoodsPicState != -1)
                loop.quit();
        });
        poll.start(10);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);   // a guard, not a pause
        loop.exec();
    }
    QStringList res() const { return QDir(hall.path() + "/res").entryList(QDir::Files | QDir::Hidden | QDir::System); }
};

TEST(GoodsDownloadHttp, AGoodPictureIsStoredWhole)
{
    for (const Fault& f : {Fault{}, Fault{.pieceBytes = 1024, .pieceDelayMs = 100}}) {
        Shop s;
        // Noise: a picture of some kilobytes, more pieces than the time limit
        // would allow in one silence.
        QImage noise(40, 40, QImage::Format_RGB32);
        std::minstd_rand random(7);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                noise.setPixel(x, y, QRgb(random() & 0xFFFFFF));
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        noise.save(&buf, "PNG");
        ASSERT_GT(bytes.size(), 3 * 1024);
        s.writeFile(s.served.path() + "/yan.gif", bytes);
        s.web.setFault("/g/yan.gif", f);
        s.fetchFirst();
        EXPECT_EQ(s.c.rewards.Goods.GoodsPicState, rewards::GoodsPicStored);
        EXPECT_EQ(s.c.rewards.Goods.GoodsPicStoredId, 3);
        EXPECT_EQ(s.res(), QStringList{"yan.gif"});
    }
}

TEST(GoodsDownloadHttp, EveryBadReplyGivesTheJobUpAndLeavesNoFile)
{
    const std::pair<const char*, Fault> cases[] = {
        {"404 with a body", {.status = 404}},
        {"500 with a picture", {.status = 500}},
        {"200 with a page", {.body = Body::NotAPicture}},
        {"a body short of its length", {.body = Body::Cut}},
        {"silence past the time limit", {.delayMs = 3000}},
        {"a huge body", {.body = Body::Huge}},
        {"an endless body", {.body = Body::Endless}},
    };
    for (const auto& [what, fault] : cases) {
        SCOPED_TRACE(what);
        Shop s;
        s.web.setFault("/g/yan.gif", fault);
        s.fetchFirst();
        const auto& goods = s.c.rewards.Goods;
        EXPECT_EQ(goods.GoodsPicJobs[1].State, -1);
        EXPECT_EQ(goods.GoodsPicState, 0);
        EXPECT_TRUE(s.res().isEmpty());
        EXPECT_FALSE(goods.AllGoods[1].PicLoaded);
    }
}

TEST(GoodsDownloadHttp, NothingListeningGivesTheJobUp)
{
    Shop s(OneShotServer::RefusedUrl() + QStringLiteral("/g/"));
    s.fetchFirst();
    EXPECT_EQ(s.c.rewards.Goods.GoodsPicJobs[1].State, -1);
    EXPECT_TRUE(s.res().isEmpty());
}

} // namespace
} // namespace torvelle::testing
