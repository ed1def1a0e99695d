// A web panel's page over the fake downloader: its character set, what it
// draws before and after its pictures come, which pictures it fetches (the
// web only, a few per page), its animation, its links, and where hostile
// markup is cut.
#include "ui/WebPage.h"

#include "ui/Form.h"

#include "GifWriter.h"
#include "fake/FakeWorld.h"
#include "support/PlainPng.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

using Result = HttpDownload::Result;

// Base for every relative src and href; the fake downloader answers, so nothing reaches the port.
const QUrl PageUrl(QStringLiteral("http://127.0.0.1:1/ad/p.php"));
// Response headers that fix UTF-8, so that toUtf8 output is decoded as written.
const QString Utf8 = QStringLiteral("Content-Type: text/html; charset=utf-8\r\n");

// Serialises the image in memory through QImage::save, making files the decoder must refuse.
QByteArray encoded(const QImage& img, const char* format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format);
    return bytes;
}

// One colour at 40×40 by default, so a count of that colour shows how much of the picture was
// drawn.
QByteArray solidPng(QRgb colour, QSize size = {40, 40}) { return PlainPng(size, QColor::fromRgb(colour)); }

// Two frames, red then blue, a tenth of a second each.
QByteArray blinkingGif()
{
    // Palette index 1 is red and index 2 is blue; the other entries stay zero.
    picgen::gif::Palette palette{};
    palette[1] = 0xFF0000;
    palette[2] = 0x0000FF;
    QImage red(20, 20, QImage::Format_RGB32), blue(20, 20, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    blue.fill(qRgb(0, 0, 255));
    // The delay 10 is read back as 100 ms per frame.
    return picgen::gif::looping({red, blue}, palette, 10);
}

// A whole 200 answer; the tests below clear its complete field for a cut body, and its first field
// for a failure.
Result served(const QByteArray& body) { return {true, true, QStringLiteral("HTTP/1.1 200 OK\r\n"), body, 200}; }

class WebPageTest : public ::testing::Test {
protected:
    // A width of 300 matches the default 300×75 surface that drawn uses.
    WebPageTest() { page.setWidth(300); }

    void load(const QString& html) { page.load(PageUrl, Utf8, html.toUtf8()); }
    // The black fill leaves any area the page does not paint black.
    QImage drawn(QSize size = {300, 75})
    {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        page.draw(p, size);
        return img;
    }
    static int count(const QImage& img, QRgb colour)
    {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixel(x, y) == colour;
        return n;
    }
    // URLs in request order; complete(n) refers to the nth of these, counting from 1.
    QStringList requested()
    {
        QStringList urls;
        for (const auto& r : w.http().requests())
            urls << r.url;
        return urls;
    }

    // w is declared before page, so it is built first and page can take its downloader and timers.
    fake::FakeWorld w;
    int changes = 0;
    // The callback counts each change the page announces.
    ui::WebPage page{w.http(), w.timers(), [this] { ++changes; }};
};

// Priority runs header, then meta, then GBK; an unknown name falls back to GBK, and a byte order
// mark overrides the header.
TEST(PageText, TheCharacterSetComesFromTheHeaderThenTheMetaThenGbk)
{
    const QByteArray gbk = "\xB9\xE3\xB8\xE6";            // 广告
    const QByteArray utf8 = "\xE5\xB9\xBF\xE5\x91\x8A";    // 广告
    const QString utf8Meta = QStringLiteral("<meta charset=\"UTF-8\">");
    const struct {
        const char* what;
        QString headers;
        QByteArray body;
        QByteArray charset;
    } cases[] = {
        {"header", "Content-Type: text/html; charset=GBK\r\n", "<p>" + gbk, "gbk"},
        {"header over meta", "content-type: text/html;charset=\"utf-8\"\r\n", "<meta charset=gbk><p>" + utf8, "utf-8"},
        {"meta charset", {}, utf8Meta.toLatin1() + utf8, "utf-8"},
        {"meta http-equiv", "Content-Type: text/html\r\n",
         "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=gb2312\"><p>" + gbk, "gbk"},
        {"none", {}, "<p>" + gbk, "gbk"},
        {"unknown name", "Content-Type: text/html; charset=no-such-set\r\n", "<p>" + gbk, "gbk"},
        {"byte order mark", "Content-Type: text/html; charset=gbk\r\n", "\xEF\xBB\xBF<p>" + utf8, "utf-8"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(ui::PageCharset(k.headers, k.body), k.charset);
        // Each body ends with the same two characters in its own encoding, so both the chosen set
        // and the decoding are tested.
        EXPECT_TRUE(ui::DecodePage(k.headers, k.body).endsWith(QStringLiteral(">广告")));
    }
}

// The kept cases show the limits: nesting 16 deep, 400 tags (200 pairs of b), 16384 characters of
// text; paragraphs left unclosed do not nest, and comments and bare brackets are not tags.
TEST(PageText, HostileMarkupIsCutWhereItPassesTheBounds)
{
    const auto times = [](const QString& s, int n) { return s.repeated(n); };
    const struct {
        const char* what;
        QString page;
        QString kept;
    } cases[] = {
        {"nested", "广告" + times("<div>", 200000), "广告" + times("<div>", 16)},
        {"nested in tables", times("<table><tr><td>", 100), times("<table><tr><td>", 16)},
        {"closed again", times("<b>x</b>", 300), times("<b>x</b>", 200)},
        {"many tags", times("<br>", 1000), times("<br>", 400)},
        {"unclosed paragraphs", times("<p>x", 300), times("<p>x", 300)},
        {"long text", times("x", 100000), times("x", 16384)},
        {"text brackets", "a < b <!-- <div><div> --> <p/>", "a < b <!-- <div><div> --> <p/>"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(ui::BoundedPage(k.page), k.kept);
    }
}

TEST(PagePicture, DecodedWithinBounds)
{
    const ui::PagePicture blink = ui::DecodePagePicture(blinkingGif());
    ASSERT_EQ(blink.frames.size(), 2u);
    EXPECT_EQ(blink.delaysMs, (std::vector<int>{100, 100}));
    EXPECT_EQ(blink.frames[1].pixel(5, 5), qRgb(0, 0, 255));

    // Tiny once encoded but 25 million pixels; it is refused along with a BMP, a GIF cut inside
    // its header, and no bytes at all.
    QImage huge(5000, 5000, QImage::Format_Mono);   // a small file of 25 million pixels
    huge.fill(0);
    QImage bmp(4, 4, QImage::Format_RGB32);
    bmp.fill(Qt::red);
    for (const QByteArray& refused : {encoded(huge), encoded(bmp, "BMP"), QByteArray("GIF89a\x10\x00"), QByteArray()})
        EXPECT_TRUE(ui::DecodePagePicture(refused).isNull());
    // With a bound of 20·20 = 400, only one 20×20 frame fits.
    EXPECT_EQ(ui::DecodePagePicture(blinkingGif(), {20 * 20, 200}).frames.size(), 1u) << "the frames that fit";
}

TEST_F(WebPageTest, DrawsItsColoursTableTextAndPictureOnceThePictureComes)
{
    // The script's output must not appear, and the title is trimmed.
    load("<html><head><title> 横幅 </title><script>document.write('gone')</script></head>"
         "<body bgcolor=\"#204080\"><table cellspacing=0 cellpadding=0><tr>"
         "<td bgcolor=\"#FF0000\" width=100 height=30>广告</td>"
         "<td><img src=\"pics/a.png\" width=40 height=40></td></tr></table></body></html>");
    EXPECT_EQ(page.title(), "横幅");
    EXPECT_FALSE(page.text().contains(QLatin1String("gone")));
    EXPECT_TRUE(page.text().contains(QStringLiteral("广告")));
    // A relative src resolves against the page's folder, /ad/.
    ASSERT_EQ(requested(), QStringList{"http://127.0.0.1:1/ad/pics/a.png"});
    // Each picture request is capped at 256 KiB of body and 15 seconds.
    EXPECT_EQ(w.http().requests()[0].limits.maxBody, 256 * 1024);
    EXPECT_EQ(w.http().requests()[0].limits.timeLimitMs, 15000);

    const QImage before = drawn();
    // Before the picture arrives: more than half of the surface is background, more than half of
    // the cell is red, and there is no green.
    EXPECT_GT(count(before, qRgb(0x20, 0x40, 0x80)), 300 * 75 / 2);
    EXPECT_GT(count(before, qRgb(255, 0, 0)), 100 * 30 / 2);
    EXPECT_EQ(count(before, qRgb(0, 255, 0)), 0);

    const int changesBefore = changes;
    // The arrival announces exactly one change, and all 40×40 green pixels then show.
    ASSERT_TRUE(w.http().complete(1, served(solidPng(qRgb(0, 255, 0)))));
    EXPECT_EQ(changes, changesBefore + 1);
    EXPECT_EQ(count(drawn(), qRgb(0, 255, 0)), 40 * 40);
}

TEST_F(WebPageTest, PicturesComeFromTheWebAloneAtMostTwelveAndWhole)
{
    QTemporaryDir dir;
    const QString onDisk = dir.filePath(QStringLiteral("red.png"));
    QFile file(onDisk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(solidPng(qRgb(255, 0, 0)));
    file.close();
    QString html = QStringLiteral("<body bgcolor=\"#FFFFFF\">");
    for (const QString& src : {QStringLiteral("file://") + onDisk, QStringLiteral("ftp://127.0.0.1/x.png"),
                               QStringLiteral("data:image/png;base64,") + QString::fromLatin1(solidPng(qRgb(255, 0, 0)).toBase64()),
                               onDisk, QStringLiteral("/dev/zero")})
        html += QStringLiteral("<img src=\"%1\" width=20 height=20>").arg(src);
    for (int i = 0; i < 12; ++i)
        html += QStringLiteral("<img src=\"n%1.png\">").arg(i);
    load(html);

    // file:, ftp: and data: sources are never fetched; the bare path and /dev/zero become paths on
    // the server; with 2 of those and 12 relative pictures, only the first 10 relative ones are
    // asked for, so 12 requests in all.
    QStringList expected{"http://127.0.0.1:1" + onDisk, "http://127.0.0.1:1/dev/zero"};
    for (int i = 0; i < 10; ++i)
        expected << QStringLiteral("http://127.0.0.1:1/ad/n%1.png").arg(i);
    EXPECT_EQ(requested(), expected);

    // The bare path and /dev/zero asked of the server, a body cut at the
    // cap, a failure and a page that is no picture: nothing shows.
    Result cut = served(solidPng(qRgb(255, 0, 0)));
    cut.complete = false;
    ASSERT_TRUE(w.http().complete(1, served("<html>no picture</html>")));
    ASSERT_TRUE(w.http().complete(2, cut));
    // A 404 is not drawn even though its body is a valid picture.
    ASSERT_TRUE(w.http().complete(3, {false, true, "HTTP/1.1 404 Not Found\r\n", solidPng(qRgb(255, 0, 0)), 404}));
    EXPECT_EQ(count(drawn(), qRgb(255, 0, 0)), 0);
}

TEST_F(WebPageTest, AnAnimatedPictureStepsOnItsTimerUntilTheNextPage)
{
    load("<img src=\"/blink.gif\">");
    ASSERT_TRUE(w.http().complete(1, served(blinkingGif())));
    // 20×20 = 400 red pixels of the first frame.
    EXPECT_EQ(count(drawn(), qRgb(255, 0, 0)), 400);
    // At 99 ms the first frame still shows; at 100 ms the second shows, and at 200 ms the first
    // shows again.
    w.advance(99);
    EXPECT_EQ(count(drawn(), qRgb(255, 0, 0)), 400);
    w.advance(1);
    EXPECT_EQ(count(drawn(), qRgb(0, 0, 255)), 400);
    w.advance(100);
    EXPECT_EQ(count(drawn(), qRgb(255, 0, 0)), 400);

    load("<img src=\"/a.png\"><img src=\"/b.png\">");
    // The new page cancels the old one's pending a.png and b.png; its animation timer is gone too,
    // so 1000 ms bring no change.
    load("<p>next</p>");
    EXPECT_TRUE(w.http().requests()[1].cancelled);
    EXPECT_TRUE(w.http().requests()[2].cancelled);
    const int changesBefore = changes;
    w.advance(1000);
    EXPECT_EQ(changes, changesBefore);
}

// A panel nobody can see (hidden itself, its window hidden or minimised)
// leaves its animation paused with no timer armed, also when a picture
// comes meanwhile; back in sight it steps on from the frame it showed.
TEST(WebPanelAnimation, OutOfSightItPausesWithNothingArmedAndGoesOnWhenBack)
{
    fake::FakeWorld w;
    struct Window : ui::Form {
        Window() : ui::Form(QStringLiteral("F"))
        {
            ScaleMode = ui::ScalePixels;
            Move(0, 0, 400 * 15, 300 * 15);
            Visible = true;
            web.Move(0, 0, 300, 75);
        }
        ui::WebBrowser web{*this, QStringLiteral("web")};
    } f;
    f.web.bind(w.http(), w.timers());
    const ui::WebPage& page = *f.web.page();
    // Draws the page on 20×20 and samples the centre pixel.
    const auto shows = [&](QRgb colour) {
        QImage img(20, 20, QImage::Format_RGB32);
        QPainter p(&img);
        page.draw(p, img.size());
        p.end();
        return img.pixel(10, 10) == colour;
    };
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
    f.web.Navigate(PageUrl.toString());
    f.web.showPage(Utf8, "<img src=\"/blink.gif\">");
    ASSERT_TRUE(w.http().complete(1, served(blinkingGif())));
    w.advance(100);
    ASSERT_TRUE(shows(blue));

    // Three ways out of sight, each with its way back.
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> ways = {
        {[&] { f.web.Visible = false; }, [&] { f.web.Visible = true; }},
        {[&] { f.Hide(); }, [&] { f.Show(); }},
        {[&] { f.setWindowState(ui::StateMinimized); }, [&] { f.setWindowState(ui::StateNormal); }}};
    for (const auto& [away, back] : ways) {
        away();
        // -1 means no step timer is armed.
        EXPECT_EQ(w.timers().dueAt(page.stepTimer()), -1);
        w.advance(1000);
        EXPECT_TRUE(shows(blue));
        back();
        // The timer is re-armed a full 100 ms ahead.
        EXPECT_EQ(w.timers().dueAt(page.stepTimer()), w.clock().monotonicMs() + 100);
        w.advance(100);
        EXPECT_TRUE(shows(red));
        w.advance(100);
        EXPECT_TRUE(shows(blue));
    }

    f.web.Visible = false;
    f.web.showPage(Utf8, "<img src=\"/again.gif\">");
    ASSERT_TRUE(w.http().complete(2, served(blinkingGif())));
    // A picture arriving out of sight arms nothing and waits on its first frame.
    EXPECT_EQ(w.timers().dueAt(page.stepTimer()), -1);
    w.advance(1000);
    EXPECT_TRUE(shows(red));
    f.web.Visible = true;
    w.advance(100);
    EXPECT_TRUE(shows(blue));

    // A panel made on a window already shown starts in sight.
    ui::WebBrowser late{f, QStringLiteral("late")};
    late.Move(0, 100, 300, 75);
    late.bind(w.http(), w.timers());
    EXPECT_TRUE(late.seen());
}

TEST_F(WebPageTest, LinksResolveAgainstThePage)
{
    load("<a href=\"/go?id=1\"><img src=\"x.png\" width=100 height=30></a><br>"
         "<a href=\"mailto:a@b\"><img src=\"y.png\" width=100 height=30></a>");
    // The first image spans y 0 to 30 and the br puts the second at 30 to 60; the absolute href
    // resolves against the host, mailto stays as it is, and x 250 hits no link.
    EXPECT_EQ(page.linkAt({50, 15}), QUrl("http://127.0.0.1:1/go?id=1"));
    EXPECT_EQ(page.linkAt({50, 45}), QUrl("mailto:a@b"));
    EXPECT_EQ(page.linkAt({250, 15}), QUrl());
}

TEST_F(WebPageTest, AMebibyteOfNestedTagsShowsWhatCameBeforeTheCut)
{
    // 50000 copies of a 20-byte nesting string follow the text, which is kept.
    page.load(PageUrl, Utf8, "<b>广告</b>" + QByteArray("<div><table><tr><td>").repeated(50000));
    EXPECT_TRUE(page.text().contains(QStringLiteral("广告")));
    EXPECT_GT(count(drawn(), qRgb(0, 0, 0)), 0);
}

} // namespace
} // namespace torvelle::testing
