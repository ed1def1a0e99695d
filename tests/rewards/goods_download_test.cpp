// The goods pictures missing at start-up, fetched one per transfer by the
// goods window's timer: stored only when whole, 2xx and a picture; every
// other reply gives the job up and leaves the picture folder clean.
#include "rewards/GoodsDownload.h"
#include "rewards/shop_fixture.h"
#include "support/PlainPng.h"

namespace torvelle::testing {
namespace {

// A 48 by 48 PNG of one colour, so a stored file or a drawn pixel shows which picture arrived.
QByteArray pictureBytes(QRgb colour) { return PlainPng({48, 48}, QColor::fromRgb(colour)); }

// ok sets both ok and complete, so passing false gives a failed, incomplete transfer.
HttpDownload::Result reply(int status, const QByteArray& body, bool ok = true)
{
    HttpDownload::Result r;
    r.ok = ok;
    r.complete = ok;
    r.status = status;
    r.body = body;
    return r;
}

class GoodsDownload : public ShopTest {
protected:
    const QByteArray yan = pictureBytes(qRgb(200, 0, 0));
    const QByteArray card = pictureBytes(qRgb(0, 0, 200));
    fake::FakeHttpDownload& http = w.http();

    // This catalogue leaves three picture jobs: yan, card, and one item without a picture name.
    GoodsDownload() { readCatalogue(QStringLiteral("http://127.0.0.1:7/g/")); }

    // Advances the fake world by 50, the tests' step for one firing of Timer1.
    void tick() { w.advance(50); }
    rewards::GoodsForm& g() { return goodsForm(); }
    QStringList urls() const
    {
        QStringList out;
        for (const auto& r : http.requests())
            out << r.url;
        return out;
    }
    // Completes the newest request; the assertion fails if that id is not pending.
    void answer(const HttpDownload::Result& r) { ASSERT_TRUE(http.complete(http.lastId(), r)); }
    // A catalogue of items with these ids and picture names.
    void readItems(const QList<std::pair<int, QString>>& items)
    {
        // Item i gets na "n<i>", the given id, the HTML-escaped picture name, quality 1 and price
        // 1.
        QByteArray xml = "<root><download res=\"http://127.0.0.1:7/g/\"/><item n=\"" +
                         QByteArray::number(items.size()) + "\">";
        for (int i = 0; i < items.size(); ++i)
            xml += QStringLiteral("<i%1 id=\"%2\" na=\"n%1\" des=\"\" un=\"个\" sid1=\"%3\" qlt=\"1\" "
                                  "exchange=\"0\" price3=\"1\"/>")
                       .arg(i + 1)
                       .arg(items[i].first)
                       .arg(items[i].second.toHtmlEscaped())
                       .toUtf8();
        readCatalogueXml(xml + "</item></root>");
    }
};

TEST_F(GoodsDownload, FetchesTheMissingPicturesInCatalogueOrder)
{
    EXPECT_EQ(goods.GoodsPicJobCount, 3);
    // The first tick asks for yan.gif and sets the state to -1 while the transfer runs.
    tick();
    EXPECT_EQ(urls(), QStringList{"http://127.0.0.1:7/g/yan.gif"});
    EXPECT_EQ(goods.GoodsPicState, -1);
    // Ticks during a transfer start no other transfer.
    tick();
    tick();
    EXPECT_EQ(urls().size(), 1);   // one transfer at a time
    // A 200 whose body is a whole picture is written to res/yan.gif byte for byte and reported as
    // stored with item id 3.
    answer(reply(200, yan));
    EXPECT_EQ(goods.GoodsPicState, rewards::GoodsPicStored);
    EXPECT_EQ(goods.GoodsPicStoredId, 3);
    QFile stored(resFile("yan.gif"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), yan);
    EXPECT_EQ(resFiles(), QStringList{"yan.gif"});

    // With the cigarette in the bag, the next tick marks it loaded, redraws the page with the red
    // picture, and starts card.gif in that same tick.
    c.rewards.MyBag = {{}, {3, 2, 1}};
    rewards::splitGoodsInfo(c);
    tick();
    EXPECT_TRUE(goods.AllGoods[1].PicLoaded);
    EXPECT_EQ(g().iPic1(1).picture().image.pixel(0, 0), qRgb(200, 0, 0));   // the page redrawn
    EXPECT_EQ(urls().last(), "http://127.0.0.1:7/g/card.gif");
    answer(reply(200, card));
    tick();
    EXPECT_TRUE(goods.AllGoods[2].PicLoaded);
    // The item without a picture name is never asked for.
    EXPECT_EQ(urls().size(), 2);
    EXPECT_EQ(goods.GoodsPicJobCount, 0);
    EXPECT_TRUE(g().Timer1.enabled());
    // With the queue empty, the timer still fires once more, and that tick switches it off.
    tick();
    EXPECT_FALSE(g().Timer1.enabled());
    EXPECT_EQ(urls().size(), 2);
}

TEST_F(GoodsDownload, EveryReplyButAWholePictureGivesTheJobUp)
{
    struct Case {
        const char* name;
        HttpDownload::Result r;
    };
    const Case cases[] = {
        {"404 with a body", reply(404, "<html>404 not found</html>")},
        {"500 with a picture", reply(500, pictureBytes(qRgb(1, 2, 3)))},
        {"200 with a page", reply(200, "<html>hello</html>")},
        {"200 empty", reply(200, {})},
        {"an error", reply(0, {}, false)},
        {"a cut picture", reply(200, pictureBytes(qRgb(1, 2, 3)).left(60), false)},
    };
    for (const Case& k : cases) {
        // Each case gets its own world, client and folder, so the yan job is always the first and
        // only transfer.
        fake::FakeWorld world;
        PutPlainPictures(world.pictures());
        Client client(world.platform());
        rewards::WireShop(client);
        QTemporaryDir dir;
        QDir().mkpath(dir.path() + "/site3");
        QFile file(dir.path() + "/site3/iteminfo.xml");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GoodsCatalogXml(QStringLiteral("http://127.0.0.1:7/g/")));
        file.close();
        auto& gd = client.rewards.Goods;
        rewards::InitGoodsPicPaths(gd, dir.path(), 3);
        ASSERT_TRUE(rewards::GetAllGoods(gd, 3));
        rewards::LoadGoodsWindow(client);
        world.advance(50);
        ASSERT_TRUE(world.http().complete(world.http().lastId(), k.r)) << k.name;
        // Afterwards the job is marked -1, the state is back to 0, no job is current, and res
        // holds no file, hidden ones included. The next tick moves on to card.gif.
        EXPECT_EQ(gd.GoodsPicJobs[1].State, -1) << k.name;
        EXPECT_EQ(gd.GoodsPicState, 0) << k.name;
        EXPECT_TRUE(gd.CurGoodsPicJob.Url.isEmpty()) << k.name;
        EXPECT_TRUE(QDir(dir.path() + "/res").isEmpty(QDir::Files | QDir::Hidden | QDir::System)) << k.name;
        world.advance(50);
        EXPECT_EQ(world.http().requests().last().url, "http://127.0.0.1:7/g/card.gif") << k.name;
        EXPECT_FALSE(gd.AllGoods[1].PicLoaded) << k.name;
    }
}

TEST_F(GoodsDownload, AStoredFileIsReplacedOnlyByAGoodPicture)
{
    // Start-up found a broken yan.gif: a job like any missing picture.
    QFile old(resFile("yan.gif"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("0123456789");
    old.close();
    // A file that is not a picture does not count as present, so reading the catalogue queues yan
    // again.
    readCatalogue(QStringLiteral("http://127.0.0.1:7/g/"));
    ASSERT_EQ(goods.GoodsPicJobs[1].FileName, "yan");
    tick();
    // A 500 leaves the old file as it was. Only the 200 picture, after the catalogue is read
    // again, replaces it.
    answer(reply(500, {}));
    QFile kept(resFile("yan.gif"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "0123456789");
    kept.close();

    readCatalogue(QStringLiteral("http://127.0.0.1:7/g/"));
    tick();
    answer(reply(200, yan));
    QFile replaced(resFile("yan.gif"));
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    EXPECT_EQ(replaced.readAll(), yan);
}

TEST_F(GoodsDownload, LeavingTheTableStopsTheQueue)
{
    // StopDownload set before the first tick turns the timer off without any request.
    c.conn.StopDownload = True;
    tick();
    EXPECT_FALSE(g().Timer1.enabled());
    EXPECT_TRUE(http.requests().isEmpty());
}

TEST_F(GoodsDownload, ATransferEndingAfterTheStopWritesNothing)
{
    tick();
    // StopDownload is raised while yan is in flight. Its reply writes nothing and clears the
    // queue, the current job and the state.
    c.conn.StopDownload = True;
    answer(reply(200, yan));
    EXPECT_TRUE(resFiles().isEmpty());
    EXPECT_EQ(goods.GoodsPicJobCount, 0);
    EXPECT_TRUE(goods.CurGoodsPicJob.Url.isEmpty());
    EXPECT_EQ(goods.GoodsPicState, 0);
}

TEST_F(GoodsDownload, UnloadingTheWindowCancelsTheTransfer)
{
    tick();
    // Unloading the goods window marks the transfer in flight as cancelled.
    ASSERT_TRUE(c.shop.FrmGoods.Unload());
    EXPECT_TRUE(http.requests().last().cancelled);
}

TEST_F(GoodsDownload, TheArrivedIdFindsItsFirstEntryEvenWhenTheFileIsGone)
{
    tick();
    answer(reply(200, yan));
    // The stored file is removed before the page is built, so item 3 is not marked loaded. The
    // page still shows count 2 and keeps resource 786 where the picture would go.
    QFile::remove(resFile("yan.gif"));
    c.rewards.MyBag = {{}, {3, 2, 1}};
    rewards::splitGoodsInfo(c);
    tick();
    EXPECT_FALSE(goods.AllGoods[1].PicLoaded);
    EXPECT_EQ(g().LblNum(1).caption(), "2");   // the page was redrawn
    EXPECT_EQ(pictureOf(g().iPic1(1)), 786);
}

} // namespace
} // namespace torvelle::testing

namespace torvelle::testing {
namespace {

TEST_F(GoodsDownload, APictureNameReachingOutOfTheFolderIsNeitherReadNorFetchedNorWritten)
{
    // A picture beside the folder, where "../evil" leads.
    QFile evil(hall.path() + "/evil.gif");
    // A real picture one folder above res, where "../evil" would point.
    ASSERT_TRUE(evil.open(QIODevice::WriteOnly));
    evil.write(yan);
    evil.close();
    // These names climb out of res, contain a slash or backslash, or are ".." itself. Each keeps
    // its item but is neither loaded nor queued, so only ok becomes a job.
    readItems({{3, "../evil"}, {4, "sub/evil"}, {5, "sub\\evil"}, {6, ".."}, {7, "ok"}});
    EXPECT_EQ(goods.AllGoodsNum, 5);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(goods.AllGoods[std::size_t(i)].na, QStringLiteral("n%1").arg(i));
        EXPECT_FALSE(goods.AllGoods[std::size_t(i)].PicLoaded) << i;
    }
    ASSERT_EQ(goods.GoodsPicJobCount, 1);

    // A name that reached the queue all the same is refused before the write.
    goods.GoodsPicJobs.push_back({8, "http://127.0.0.1:7/g/x.gif", "../../x", ".gif", 0, 0});
    // Raises the count to cover the job just pushed at index 2.
    goods.GoodsPicJobCount = 2;
    tick();
    answer(reply(200, yan));
    tick();
    EXPECT_EQ(urls(), (QStringList{"http://127.0.0.1:7/g/ok.gif", "http://127.0.0.1:7/g/x.gif"}));
    answer(reply(200, card));
    EXPECT_EQ(goods.GoodsPicState, 0);
    EXPECT_EQ(resFiles(), QStringList{"ok.gif"});
    EXPECT_FALSE(QFileInfo::exists(hall.path() + "/x.gif"));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(hall.path()).path() + "/x.gif"));
    // Of two more ticks, the first finds the queue empty and the second stops the timer.
    tick();
    tick();
    EXPECT_FALSE(g().Timer1.enabled());
}

TEST_F(GoodsDownload, ZeroAndNegativeIdsKeepTheQueueGoingAndShowTheirPictures)
{
    // Ids -5 and 0 are fetched and shown like any other, in catalogue order.
    readItems({{-5, "neg"}, {0, "zero"}, {7, "seven"}});
    c.rewards.MyBag = {{}, {-5, 1, 1}, {0, 1, 1}, {7, 1, 1}};
    rewards::splitGoodsInfo(c);
    for (const char* name : {"neg", "zero", "seven"}) {
        tick();
        EXPECT_EQ(urls().last(), QStringLiteral("http://127.0.0.1:7/g/%1.gif").arg(name));
        answer(reply(200, yan));
    }
    // After the third reply no fourth request goes out. All three items are loaded, and the first
    // picture is drawn red.
    tick();
    EXPECT_EQ(urls().size(), 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(goods.AllGoods[std::size_t(i)].PicLoaded) << i;
    EXPECT_EQ(g().iPic1(1).picture().image.pixel(0, 0), qRgb(200, 0, 0));
    tick();
    EXPECT_FALSE(g().Timer1.enabled());
}

} // namespace
} // namespace torvelle::testing
