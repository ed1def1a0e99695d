// Reading the site's goods catalogue and queueing the missing pictures.
#include "props/GoodsCatalog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace torvelle::rewards;

namespace {

class GoodsTest : public ::testing::Test {
protected:
    // A throwaway hall folder; the catalogue for site 3 is written to site3/iteminfo.xml under it.
    QTemporaryDir hall;
    GoodsCatalog goods;

    void write(const QByteArray& body)
    {
        QDir().mkpath(hall.path() + "/site3");
        QFile f(hall.path() + "/site3/iteminfo.xml");
        f.open(QIODevice::WriteOnly);
        f.write(body);
    }
    // Sets the paths for site 3, then reads the catalogue; returns true when it loaded.
    bool read()
    {
        InitGoodsPicPaths(goods, hall.path(), 3);
        return GetAllGoods(goods, 3);
    }
    // Item k gets id 100 + k, picture name sid and, by default, quality 1 and price3 5, so item(2,
    // ...) is <i2 id="102" ...>.
    static QByteArray item(int k, const QByteArray& sid, const QByteArray& extra = "qlt=\"1\" price3=\"5\"")
    {
        return "<i" + QByteArray::number(k) + " id=\"" + QByteArray::number(100 + k) +
               "\" na=\"n\" des=\"d\" un=\"u\" sid1=\"" + sid + "\" exchange=\"0\" " + extra + "/>";
    }
};

} // namespace

TEST_F(GoodsTest, PathsAndPictureFolder)
{
    InitGoodsPicPaths(goods, hall.path(), 3);
    // The stored paths use backslashes, and setting them up also creates the res folder.
    EXPECT_EQ(goods.GoodsPicFolder, hall.path() + "\\res\\");
    EXPECT_EQ(goods.GoodsCatalogPath, hall.path() + "\\site3\\iteminfo.xml");
    EXPECT_TRUE(QDir(hall.path() + "/res").exists());
}

TEST_F(GoodsTest, MissingOrEmptyCataloguesAreRefused)
{
    EXPECT_FALSE(read());   // no file
    // An empty file, an unclosed root, a root with no download, and a download address of only
    // spaces each give false.
    for (const QByteArray& body : QList<QByteArray>{"", "<root>", "<root/>", "<root><download res=\"   \"/></root>"}) {
        write(body);
        EXPECT_FALSE(read()) << body.constData();
    }
}

TEST_F(GoodsTest, ItemsPicturesAndJobs)
{
    QDir().mkpath(hall.path() + "/res");
    // A readable picture named have.gif counts as present, even though its bytes are PNG.
    QImage(3, 3, QImage::Format_RGB32).save(hall.path() + "/res/have.gif", "PNG");
    // The address is trimmed and "12abc" reads as 12. Quality " 2 " reads as 2, and price1 is
    // ignored. &amp;H10 unescapes to &H10, hexadecimal for 16.
    write("<root><download res=\" http://p/ \"/>"
          "<quality n=\"3\"><q1 id=\"1\" color=\"255\" des=\"g\"/></quality><item n=\"3\">" +
          item(1, "have") + item(2, "miss", "qlt=\" 2 \" price1=\"9\" price3=\"12abc\"") +
          item(3, "", "qlt=\"3\" price3=\"&amp;H10\"") + "</item></root>");
    ASSERT_TRUE(read());
    EXPECT_EQ(goods.GoodsPicBaseUrl, "http://p/");
    ASSERT_EQ(goods.AllGoodsNum, 3);
    // The qualities keep a blank slot 0 before the three that were read.
    EXPECT_EQ(goods.GoodsQualities.size(), 4u);
    EXPECT_EQ(goods.GoodsQualities[1].color, 255);
    EXPECT_TRUE(goods.AllGoods[1].PicLoaded);
    EXPECT_FALSE(goods.AllGoods[2].PicLoaded);
    EXPECT_EQ(goods.AllGoods[2].price, 12);
    EXPECT_EQ(goods.AllGoods[2].qlt, 2);
    EXPECT_EQ(goods.AllGoods[3].price, 16);
    // Two jobs: item 2, whose picture is missing, and item 3, whose empty picture name is still
    // queued.
    ASSERT_EQ(goods.GoodsPicJobCount, 2);
    EXPECT_EQ(goods.GoodsPicJobs[1].Url, "http://p/miss.gif");
    EXPECT_EQ(goods.GoodsPicJobs[1].Index, 2);
    EXPECT_EQ(goods.GoodsPicJobs[1].GoodsId, 102);
    EXPECT_EQ(goods.GoodsPicJobs[2].FileName, "");
    EXPECT_EQ(GoodsIndexById(goods, 103), 3);
}

TEST_F(GoodsTest, NumbersReadLeniently)
{
    // Spaces are dropped and &H means hexadecimal. Fractions round half to even, so 2.5 gives 2
    // and 3.5 gives 4; empty text gives 0.
    const QList<std::pair<QByteArray, int>> cases = {
        {"12abc", 12}, {"&amp;H10", 16}, {"1 000", 1000}, {"", 0}, {"2.5", 2}, {"3.5", 4}};
    for (auto [text, value] : cases) {
        write("<root><download res=\"r\"/><item n=\"1\">" + item(1, "", "qlt=\"1\" price3=\"" + text + "\"") +
              "</item></root>");
        ASSERT_TRUE(read()) << text.constData();
        EXPECT_EQ(goods.AllGoods[1].price, value) << text.constData();
    }
}

TEST_F(GoodsTest, MalformedEntriesAreReadFailures)
{
    // Each of these throws rather than returning false. They are: a numbered item missing, no
    // price3, a quality that is not a plain number or is empty, a price3 of 99999999999, and an
    // item list without n.
    const QList<QByteArray> bodies = {
        "<item n=\"3\">" + item(1, "a") + item(3, "c") + "</item>",             // i2 missing
        "<item n=\"1\">" + item(1, "a", "qlt=\"1\" price1=\"5\"") + "</item>",  // no price3
        "<item n=\"1\">" + item(1, "a", "qlt=\"x\" price3=\"5\"") + "</item>",  // qlt not strict
        "<item n=\"1\">" + item(1, "a", "qlt=\"\" price3=\"5\"") + "</item>",
        "<item n=\"1\">" + item(1, "a", "qlt=\"1\" price3=\"99999999999\"") + "</item>",
        "<item/>",
    };
    for (const QByteArray& b : bodies) {
        write("<root><download res=\"r\"/>" + b + "</root>");
        EXPECT_THROW(read(), CatalogReadError) << b.constData();
    }
    // An item list with n = 0 is a valid catalogue of no goods.
    write("<root><download res=\"r\"/><item n=\"0\"/></root>");
    EXPECT_TRUE(read());
    EXPECT_EQ(goods.AllGoodsNum, 0);
}

namespace {

// A file of exactly `size` bytes: a catalogue padded with a comment.
QByteArray paddedTo(qsizetype size)
{
    const QByteArray head = "<root><download res=\"r\"/><!--";
    const QByteArray tail = "--></root>";
    // The comment's filler makes up the difference, so the file is exactly size bytes long.
    return head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
}

// A catalogue whose deepest element lies `depth` levels down, the root
// counted as the first.
QByteArray nestedTo(int depth)
{
    // The root counts as one level, so depth - 1 nested <a> elements follow it; nestedTo(64) nests
    // 63.
    const int inner = depth - 1;
    return "<root><download res=\"r\"/>" + QByteArray("<a>").repeated(inner) + QByteArray("</a>").repeated(inner) +
           "</root>";
}

} // namespace

TEST_F(GoodsTest, FilesBeyondTheSizeAndDepthBoundsOrBrokenAfterTheRootAreRefused)
{
    // 4 MiB = 4194304 bytes is accepted and one byte more is refused. 64 levels pass and 65 do
    // not. Content after the root, or a root left open, gives false rather than a throw.
    const qsizetype limit = 4 * 1024 * 1024;
    const QList<std::pair<QByteArray, bool>> cases = {
        {paddedTo(limit), true},
        {paddedTo(limit + 1), false},
        {nestedTo(64), true},
        {nestedTo(65), false},
        {nestedTo(100000), false},
        {"<root><download res=\"r\"/></root><second/>", false},
        {"<root><download res=\"r\"/><item n=\"1\">" + item(1, "") + "</item>", false},   // root not closed
    };
    for (const auto& [body, readable] : cases) {
        write(body);
        EXPECT_EQ(read(), readable) << body.size() << " bytes: " << body.left(60).constData();
    }
}

// Only the first element of a name counts, and only where the catalogue
// looks for it; the order of the numbered items does not matter.
TEST_F(GoodsTest, TheFirstElementOfEachNameIsTakenWhereverItStands)
{
    // Ignored here: the second download, the i1 nested in <x>, the i1 after i2, the second <item>
    // and the second q1.
    write("<root><download res=\"a/\"/><download res=\"b/\"/>"
          "<item n=\"2\"><x><i1 id=\"9\"/></x>" +
          item(2, "") + item(1, "") + "<i1 id=\"1\"/></item><item n=\"0\"/>"
                                      "<quality n=\"1\"><q1 id=\"3\" color=\"4\" des=\"g\"/><q1/></quality></root>");
    ASSERT_TRUE(read());
    EXPECT_EQ(goods.GoodsPicBaseUrl, "a/");
    ASSERT_EQ(goods.AllGoodsNum, 2);
    EXPECT_EQ(goods.AllGoods[1].id, 101);
    EXPECT_EQ(goods.AllGoods[2].id, 102);
    EXPECT_EQ(goods.GoodsQualities[1].id, 3);
    // Job 1 is item 1, even though i2 comes first in the file.
    EXPECT_EQ(goods.GoodsPicJobs[1].Index, 1);   // jobs in catalogue order

    write("<root><download res=\"r\"/><item n=\"2\">" + item(1, "") + "<x>" + item(2, "") + "</x></item></root>");
    EXPECT_THROW(read(), CatalogReadError);   // i2 is not a child of "item"
}

TEST_F(GoodsTest, TheLargestCatalogueLoads)
{
    // 32767 items, each with its own picture name, are all read with one job apiece; the last URL
    // is the base followed by s32767.gif.
    const int n = 32767;
    QByteArray body = "<root><download res=\"http://p/\"/><item n=\"" + QByteArray::number(n) + "\">";
    for (int k = 1; k <= n; ++k)
        body += item(k, "s" + QByteArray::number(k));
    write(body + "</item></root>");
    ASSERT_TRUE(read());
    ASSERT_EQ(goods.AllGoodsNum, n);
    EXPECT_EQ(goods.AllGoods[1].id, 101);
    EXPECT_EQ(goods.AllGoods[n].id, 100 + n);
    EXPECT_EQ(goods.AllGoods[n].price, 5);
    ASSERT_EQ(goods.GoodsPicJobCount, n);
    EXPECT_EQ(goods.GoodsPicJobs[n].Url, "http://p/s32767.gif");
    EXPECT_EQ(goods.GoodsPicJobs[n].Index, n);
}
