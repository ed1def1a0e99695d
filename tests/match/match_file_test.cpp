// The match-information file of message 80: kept when its digest matches,
// fetched otherwise, written in pieces while events run, and every way a
// download can fail.
#include "match_fixture.h"

#include <QDir>
#include <QFileInfo>

namespace torvelle::testing {
namespace {

using Result = HttpDownload::Result;

// SetUp calls catalogItem25. path() joins a name to the app folder, and request() is the most
// recent download request.
class MatchFileTest : public MatchTest {
protected:
    void SetUp() override { catalogItem25(); }
    QString path(const QString& name) { return c.platform.process.appPath() + QLatin1Char('/') + name; }
    QByteArray fileBytes(const QString& name)
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    // Whole gives a finished, successful download with status 200 and the given body.
    static Result Whole(const QByteArray& body, const char* status = "HTTP/1.1 200 OK\r\n")
    {
        return Result{true, true, QLatin1String(status), body, 200};
    }
    const fake::FakeHttpDownload::Request& request() { return w.http().requests().last(); }
    // Runs fn at every pump of events from now on.
    void everyPump(std::function<void()> fn)
    {
        auto step = std::make_shared<std::function<void()>>();
        *step = [this, fn, weak = std::weak_ptr<std::function<void()>>(step)] {
            fn();
            if (auto again = weak.lock())
                w.loop().post(*again);
        };
        // pumpStep_ keeps the step alive; the loop holds only copies that re-post through the weak
        // pointer.
        pumpStep_ = step;
        w.loop().post(*step);
    }

private:
    std::shared_ptr<std::function<void()>> pumpStep_;
};

TEST_F(MatchFileTest, APresentFileWithItsDigestIsParsedWithoutARequest)
{
    // The file's bytes match the digest in the config frame, so it is parsed where it lies.
    writeFile("m1.xml", mxBytes());
    m.ImgShowMatch.Visible = true;
    feed(configFrame());
    EXPECT_TRUE(w.http().requests().isEmpty());
    EXPECT_EQ(ms.MatchDataReady, True);
    EXPECT_EQ(ms.MatchFileParsed, True);
    // The list is not ready yet: no sign-ups have come and no runs are listed.
    EXPECT_EQ(ms.MatchUIReady, False);
    EXPECT_EQ(ms.MySignsGot, False);
    EXPECT_EQ(ms.CurMatchNum, 0);
    EXPECT_EQ(ms.MatchFileName, QStringLiteral("m1.xml"));
    // The strip button stays hidden until the list is ready.
    EXPECT_FALSE(m.ImgShowMatch.Visible);   // laid out hidden
    // Five list slots are laid out.
    EXPECT_EQ(m.ImgMatch.count(), 5);
}

TEST_F(MatchFileTest, AMissingFileIsFetchedInPiecesAndShownWithTheSignUps)
{
    feed(configFrame());
    ASSERT_EQ(w.http().requests().size(), 1);
    EXPECT_EQ(request().url, QStringLiteral("http://127.0.0.1:1/f/m1.xml"));
    EXPECT_EQ(ms.MatchFileLoading, True);
    feed(scheduleFrame());
    feed(wire::EncodeServerClock({1700000000}));
    // A sign-up list arriving while the body is written: applied, no list yet.
    QByteArray body = mxBytes();
    // The body is padded with spaces to 20000 bytes, so it is written over several pumps.
    body += QByteArray(20000 - body.size(), ' ');
    writeFile("m1.xml", QByteArray());   // a stale copy
    // The digest is of the padded body.
    ms.Md5_Server = QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex());
    std::vector<qint64> sizes;
    int pumps = 0;
    everyPump([&] {
        sizes.push_back(QFileInfo(path("tmp.xml")).size());
        if (++pumps == 1) {
            // The sign-up list comes during the first pump of the write. It is applied, but the
            // list waits for the file.
            feed(wire::EncodeMySignList({{{1, 1700000200, 2}}}));
            EXPECT_EQ(ms.MatchUIReady, False);
        }
    });
    ASSERT_TRUE(w.http().complete(request().id, Whole(body)));
    // The temporary file gets 10240 bytes on the first pump and 4096 more on each pump after:
    // 14336, 18432, then the last 1568 to reach 20000.
    EXPECT_EQ(sizes, (std::vector<qint64>{10240, 14336, 18432, 20000}));
    EXPECT_EQ(fileBytes("m1.xml"), body);
    // The finished body replaces m1.xml, and the temporary file is gone.
    EXPECT_FALSE(QFileInfo::exists(path("tmp.xml")));
    EXPECT_EQ(ms.MatchDataReady, True);
    EXPECT_EQ(ms.MatchFileLoading, False);
    EXPECT_EQ(ms.MatchUIReady, True);
    EXPECT_TRUE(m.ImgShowMatch.Visible);
    EXPECT_TRUE(m.ImgShowSort.Visible);
    EXPECT_EQ(m.ListSort.Tag, QStringLiteral("1"));
    EXPECT_EQ(m.LblShowName.caption(), QStringLiteral("Torvelle测试赛"));
    // The request is marked cancelled once its body has been taken.
    EXPECT_TRUE(request().cancelled);
}

TEST_F(MatchFileTest, TheRoomBaseAndTheFileNameComeFromTheUrl)
{
    struct Case {
        const char* url;
        bool hasBase;
        uint32_t base;
        double buyMin;
        int requests;
    };
    // Each case gives a URL, whether a room base is present, the base, the expected BuyMin and the
    // expected request count. A base of 0 leaves BuyMin at 200. Names that are empty, "." or "..",
    // or that hold a backslash or a control byte, make no request.
    const Case cases[] = {
        {"http://h/f/m1.xml", true, 500, 500, 1},
        {"http://h/f/m1.xml", true, 0, 200, 1},
        {"http://h/f/", true, 500, 500, 0},
        {"http://h/f/..", true, 0, 200, 0},
        {"http://h/f/a\\b.xml", true, 0, 200, 0},
        {"http://h/f/m\x01.xml", true, 0, 200, 0},
        {"http://h/f/.", true, 0, 200, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.url);
        c.view.BuyMin = 123;
        const int before = int(w.http().requests().size());
        feed(wire::EncodeMatchConfig({QStringLiteral("ab"), QString::fromLatin1(k.url), k.hasBase, k.base}));
        EXPECT_EQ(c.view.BuyMin, k.buyMin);
        EXPECT_EQ(int(w.http().requests().size()) - before, k.requests);
        if (k.requests == 0) {
            EXPECT_EQ(ms.MatchUIReady, False);
            EXPECT_EQ(ms.MatchFileName, QString());
        }
    }
    // No case leaves a file in the app folder.
    EXPECT_EQ(QDir(c.platform.process.appPath()).entryList(QDir::Files), QStringList());

    // A URL without "/" and without a zero byte up to 256: the whole text
    // names the file, the room base is not read.
    MsgFrame f = F(80, 0, 0, {}, {{16, 'a'}, {17, 'b'}});
    for (int i = 48; i <= 256; ++i)
        f[std::size_t(i)] = 'x';
    c.view.BuyMin = 123;
    feed(f);
    EXPECT_EQ(c.view.BuyMin, 123);
    // The name is 208 bytes long, so the text read stops before byte 256.
    EXPECT_EQ(ms.MatchFileName, QString(208, QLatin1Char('x')));
}

TEST_F(MatchFileTest, AnEmptyUrlOrDigestWithdrawsTheButtons)
{
    // An empty digest, and a URL of only spaces, each withdraw the buttons.
    for (auto [digest, url] : {std::pair{"", "http://h/m1.xml"}, std::pair{"ab", "  "}}) {
        m.ImgShowMatch.Visible = true;
        m.ImgOpenMatchBtn.Visible = true;
        ms.MatchDataReady = True;
        feed(wire::EncodeMatchConfig({QLatin1String(digest), QLatin1String(url), true, 0}));
        EXPECT_EQ(ms.MatchDataReady, False);
        EXPECT_FALSE(m.ImgShowMatch.Visible);
        EXPECT_FALSE(m.ImgOpenMatchBtn.Visible);
        // Neither case starts a download.
        EXPECT_TRUE(w.http().requests().isEmpty());
    }
}

TEST_F(MatchFileTest, FailedDownloadsLeaveTheOldFileAndClearTheFlags)
{
    writeFile("m1.xml", "old");
    struct Case {
        const char* what;
        Result result;
        QByteArray file;
        bool cancelled;
    };
    // Each case names a failure, its result, the expected m1.xml and whether the request ends
    // cancelled. A 404 and a refused or cut-short download keep "old". A finished body with the
    // wrong digest, or an empty one, still replaces the file.
    const Case cases[] = {
        {"not found", {false, true, QStringLiteral("HTTP/1.1 404 Not Found\r\n"), "gone", 404}, "old", false},
        {"refused", {false, false, {}, {}, 0}, "old", true},
        {"cut short", {false, false, QStringLiteral("HTTP/1.1 200 OK\r\n"), "<ro", 200}, "old", true},
        {"wrong digest", Whole("other"), "other", false},
        {"empty body", Whole({}), {}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        feed(configFrame());
        ASSERT_EQ(ms.MatchFileLoading, True);
        // The flags are set by hand to show that a failure clears them.
        ms.MatchDataReady = ms.MatchUIReady = True;
        m.ImgShowMatch.Visible = true;
        ASSERT_TRUE(w.http().complete(request().id, k.result));
        EXPECT_EQ(ms.MatchFileLoading, False);
        EXPECT_EQ(ms.MatchDataReady, False);
        EXPECT_EQ(ms.MatchUIReady, False);
        EXPECT_EQ(fileBytes("m1.xml"), k.file);
        EXPECT_FALSE(QFileInfo::exists(path("tmp.xml")));
        EXPECT_EQ(request().cancelled, k.cancelled);
        EXPECT_TRUE(m.ImgShowMatch.Visible);   // the buttons are kept
        // The old file is restored for the next case.
        writeFile("m1.xml", "old");
    }
}

TEST_F(MatchFileTest, AFolderThatCannotBeWrittenLeavesNoTemporaryFile)
{
    // A folder named tmp.xml stands where the temporary file would be written.
    ASSERT_TRUE(QDir(c.platform.process.appPath()).mkdir("tmp.xml"));   // in the way of the file
    feed(configFrame());
    ms.MatchDataReady = True;
    ASSERT_TRUE(w.http().complete(request().id, Whole(mxBytes())));
    EXPECT_EQ(ms.MatchDataReady, False);
    EXPECT_EQ(ms.MatchFileLoading, False);
    EXPECT_FALSE(QFileInfo(path("tmp.xml")).isFile());
    // Nothing is written to m1.xml either.
    EXPECT_FALSE(QFileInfo::exists(path("m1.xml")));
}

TEST_F(MatchFileTest, LeavingTheTableKeepsTheBodyAsideOnly)
{
    writeFile("m1.xml", "old");
    feed(configFrame());
    // Leaving the table mid-download stores the body in tmp.xml only. m1.xml keeps its old bytes,
    // and the request is not cancelled.
    c.conn.StopDownload = True;
    ASSERT_TRUE(w.http().complete(request().id, Whole(mxBytes())));
    EXPECT_EQ(fileBytes("tmp.xml"), mxBytes());
    EXPECT_EQ(fileBytes("m1.xml"), "old");
    EXPECT_EQ(ms.MatchFileLoading, False);
    EXPECT_FALSE(request().cancelled);
}

TEST_F(MatchFileTest, ANewerMessageCancelsOrOvertakesTheDownload)
{
    feed(configFrame());
    // A second message 80 cancels the first download and starts its own.
    feed(configFrame());
    ASSERT_EQ(w.http().requests().size(), 2);
    EXPECT_TRUE(w.http().requests()[0].cancelled);

    // A newer message 80 while the body is written: the first gives up.
    QByteArray body = mxBytes() + QByteArray(12000, ' ');
    bool once = false;
    everyPump([&] {
        if (!std::exchange(once, true))
            feed(configFrame());
    });
    // The overtaken write leaves neither tmp.xml nor m1.xml behind.
    ASSERT_TRUE(w.http().complete(w.http().requests()[1].id, Whole(body)));
    EXPECT_FALSE(QFileInfo::exists(path("tmp.xml")));
    EXPECT_FALSE(QFileInfo::exists(path("m1.xml")));
    EXPECT_EQ(ms.MatchFileLoading, True);   // the newest download runs
    // The newer message has started a third request.
    EXPECT_EQ(w.http().requests().size(), 3);
}

TEST_F(MatchFileTest, ANewerMessageThatNeedsNoDownloadEndsTheLoading)
{
    struct Case {
        const char* what;
        MsgFrame newer;
        bool present;
    };
    // Each case is a newer message 80 that needs no download: one with an empty address, one with
    // an empty digest, and one whose file is now present. Each should cancel the running request
    // and end the loading.
    const Case cases[] = {
        {"an empty address", wire::EncodeMatchConfig({QStringLiteral("AB"), QString(), true, 0}), false},
        {"an empty digest", wire::EncodeMatchConfig({QString(), QStringLiteral("http://h/f/m1.xml"), true, 0}), false},
        {"the file present", configFrame(), true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        QFile::remove(path("m1.xml"));
        feed(configFrame());
        ASSERT_EQ(ms.MatchFileLoading, True);
        // The file appears only after the download has begun, so the newer message finds it
        // present.
        if (k.present)
            writeFile("m1.xml", mxBytes());
        feed(k.newer);
        EXPECT_TRUE(request().cancelled);
        EXPECT_EQ(ms.MatchFileLoading, False);
    }
    // The present file is taken: the schedule and the sign-ups show the list.
    feed(scheduleFrame());
    feed(wire::EncodeServerClock({1700000000}));
    feed(wire::EncodeMySignList({}));
    EXPECT_EQ(ms.MatchUIReady, True);

    // The same while the body of a download is written.
    QFile::remove(path("m1.xml"));
    feed(configFrame());
    bool once = false;
    everyPump([&] {
        // During the first pump of the write, the file appears and a newer message 80 follows. The
        // write stops there and the present file is used.
        if (!std::exchange(once, true)) {
            writeFile("m1.xml", mxBytes());
            feed(configFrame());
        }
    });
    ASSERT_TRUE(w.http().complete(request().id, Whole(mxBytes() + QByteArray(12000, ' '))));
    EXPECT_EQ(ms.MatchFileLoading, False);
    EXPECT_EQ(ms.MatchDataReady, True);
}

} // namespace
} // namespace torvelle::testing
