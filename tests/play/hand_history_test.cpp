// The hand history file: what a save writes, what a load puts back, and how
// a damaged or unwritable file is taken.
#include "play_fixture.h"

#include "play/Claims.h"
#include "play/Settlement.h"
#include "wire/Gbk.h"

#include <QFile>
#include <csignal>
#include <sys/resource.h>

namespace torvelle::testing {
namespace {

// The score lists the history saves and loads; list 3 is not among them.
constexpr std::array<int, 6> Lists{0, 1, 2, 4, 5, 6};

class HandHistory : public PlayTest {
protected:
    play::ScoreForm& score = c.boards.Score;
    QString path() { return w.process().appPath() + "/info.qx"; }
    QByteArray bytes()
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The file is GBK text with CRLF line ends; empty lines are dropped.
    QStringList fileLines() { return gbk::decode(bytes()).split("\r\n", Qt::SkipEmptyParts); }
    void writeFile(const QString& text) { w.process().writeFile("info.qx", gbk::encode(text)); }
    void fill(int j, const QStringList& items)
    {
        score.State(j).Clear();
        for (const QString& s : items)
            score.State(j).AddItem(s);
    }
    QStringList items(int j) { return score.State(j).items(); }
    // A hand of distinct lines in every list.
    void fillHand(const QString& tag)
    {
        for (int j : Lists)
            fill(j, {tag + QString::number(j) + "a", " ", tag + "b  "});
    }
};

TEST_F(HandHistory, SaveWritesTheSectionKeysInOrderAndKeepsOtherSections)
{
    // An earlier section must stay in front, with the new hand's section written after it.
    writeFile("[juNum:1]\r\nname( 0 )=old\r\n");
    c.dispatch.HistNames[0] = {"alice", "3"};
    c.dispatch.HistNames[1] = {"bob", ""};
    c.dispatch.HistNames[2] = {"", "12"};
    for (int j : Lists)
        fill(j, j == 2 ? QStringList{} : QStringList{"x" + QString::number(j)});
    score.State(0).ForeColor = 255;
    play::SaveJuInfo(c, 4);
    QStringList want = {"[juNum:1]", "name( 0 )=old", "[juNum:4]", "name( 0 )=alice", "PicIndex( 0 )=3",
                        "name( 1 )=bob", "PicIndex( 1 )=", "name( 2 )=", "PicIndex( 2 )=12"};
    for (int j : Lists) {
        want << QStringLiteral("count( %1 )=%2").arg(j).arg(j == 2 ? 0 : 1);
        if (j != 2)
            want << QStringLiteral("count( %1 )( 0 )=x%1").arg(j);
    }
    // Only lists 0 to 2 get a colour key. An empty list writes count 0 and no item lines.
    want << "count( 0 ) ForeColor=255" << "count( 1 ) ForeColor=0" << "count( 2 ) ForeColor=0";
    EXPECT_EQ(fileLines(), want);
}

TEST_F(HandHistory, LoadPutsTheHandBackAsSaved)
{
    c.dispatch.HistNames[1] = {"bob", "12"};
    fillHand("h");
    score.State(1).ForeColor = 255;
    // List 4 has no colour key and nothing resets its 777, so its check shows only that loading
    // leaves it alone.
    score.State(4).ForeColor = 777;
    play::SaveJuInfo(c, 2);
    for (int j : Lists)
        fill(j, QStringList(10, "old"));
    score.State(1).ForeColor = 0;
    play::LoadJuInfo(c, 2);
    // The trailing spaces come back trimmed, while the lone space survives.
    EXPECT_EQ(items(0), QStringList({"h0a", " ", "hb"}));
    EXPECT_EQ(items(6), QStringList({"h6a", " ", "hb"}));
    EXPECT_EQ(score.State(1).ForeColor, 255);
    EXPECT_EQ(score.State(4).ForeColor, 777);
    EXPECT_EQ(score.ID(1).caption(), "bob");
    // The avatar is set from the saved PicIndex 12.
    EXPECT_EQ(score.Tou(1).picture().resourceId, 403);

    fill(0, {"keep"});
    const QByteArray before = bytes();
    // Hand 0 was never saved, so loading it changes neither the list nor the file's bytes.
    play::LoadJuInfo(c, 0);
    EXPECT_EQ(items(0), QStringList({"keep"}));
    EXPECT_EQ(bytes(), before);
}

TEST_F(HandHistory, MissingSectionEmptiesOnlyTheNames)
{
    score.ID(0).setCaption("alice");
    fill(0, {"keep"});
    score.State(0).ForeColor = 9;
    // With no section for hand 7, the names are emptied but the lists and colour stay.
    play::LoadJuInfo(c, 7);
    EXPECT_EQ(score.ID(0).caption(), "");
    EXPECT_EQ(items(0), QStringList({"keep"}));
    EXPECT_EQ(score.State(0).ForeColor, 9);
}

TEST_F(HandHistory, ASavedHandOverALongerOneLoadsOnlyItsLines)
{
    for (int j : Lists)
        fill(j, QStringList(6, "long"));
    play::SaveJuInfo(c, 4);
    for (int j : Lists)
        fill(j, {"short"});
    play::SaveJuInfo(c, 4);
    fill(0, {});
    play::LoadJuInfo(c, 4);
    // The section's second save writes counts of 1, so a load reads only the first item line and
    // ignores the old lines past it.
    EXPECT_EQ(items(0), QStringList({"short"}));
}

// Damaged sections: each value in place of what the writer wrote.
struct DamageCase { const char* key; const char* value; int listsLoaded; bool colourKept; };
class DamagedHistory : public HandHistory, public ::testing::WithParamInterface<DamageCase> {};

// Overwrites one key's value in the saved text, up to its CRLF, then loads into lists holding
// "before".
TEST_P(DamagedHistory, LoadsWhatMakesSenseAndStopsAtABadCount)
{
    const DamageCase k = GetParam();
    fillHand("h");
    score.State(0).ForeColor = 255;
    play::SaveJuInfo(c, 3);
    QString text = gbk::decode(bytes());
    const QString key = QString::fromUtf8(k.key) + "=";
    const int at = int(text.indexOf(key));
    ASSERT_GE(at, 0);
    const int end = int(text.indexOf("\r\n", at));
    text.replace(at, end - at, key + QString::fromUtf8(k.value));
    writeFile(text);
    for (int j : Lists)
        fill(j, {"before"});
    score.State(0).ForeColor = 5;
    const int avatar = score.Tou(0).picture().resourceId;
    play::LoadJuInfo(c, 3);
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(items(Lists[std::size_t(n)]).first(), n < k.listsLoaded ? "h" + QString::number(Lists[std::size_t(n)]) + "a" : "before") << n;
    EXPECT_EQ(score.State(0).ForeColor, k.colourKept ? 5 : 255);
    EXPECT_EQ(score.Tou(0).picture().resourceId, avatar);
}

// A bad count for list 1 stops loading after list 0 and skips the colour. An empty count for list
// 5 stops after lists 0, 1, 2 and 4. A bad colour or PicIndex still loads every list, and neither
// changes the avatar.
INSTANTIATE_TEST_SUITE_P(Settlement, DamagedHistory, ::testing::Values(
    DamageCase{"count( 1 )", "x", 1, true},
    DamageCase{"count( 1 )", "-1", 1, true},
    DamageCase{"count( 1 )", "40000", 1, true},
    DamageCase{"count( 5 )", "", 4, true},
    DamageCase{"count( 0 ) ForeColor", "red", 6, true},
    DamageCase{"PicIndex( 0 )", "25", 6, false},
    DamageCase{"PicIndex( 0 )", "", 6, false}));

TEST_F(HandHistory, BrokenFilesLoadWithoutHarmAndTheNextSaveKeepsTheRest)
{
    fillHand("h");
    play::SaveJuInfo(c, 1);
    const QByteArray whole = bytes();
    const QByteArray random = QByteArray::fromHex("ff00fe5b3d0a0d5d81403d3d00");
    // Empty, truncated and junk contents must each load without crashing.
    for (const QByteArray& broken : {QByteArray(), whole.left(whole.size() / 2 + 3), random}) {
        w.process().writeFile("info.qx", broken);
        play::LoadJuInfo(c, 1);
    }
    // Hand 1 is cut before list 4's count and followed by a foreign section; saving hand 5 must
    // keep both.
    w.process().writeFile("info.qx", whole.left(whole.indexOf("count( 4 )")) + "[other]\r\nk=v\r\n");
    fillHand("n");
    play::SaveJuInfo(c, 5);
    play::LoadJuInfo(c, 1);
    EXPECT_EQ(items(1).first(), "h1a");
    play::LoadJuInfo(c, 5);
    EXPECT_EQ(items(6).first(), "n6a");
    EXPECT_TRUE(gbk::decode(bytes()).contains("[other]\r\nk=v\r\n"));
}

TEST_F(HandHistory, LineBreaksInAValueAddNoKeys)
{
    c.dispatch.HistNames[0] = {"a\nb", ""};
    fill(0, {"x\r\ny", QString("p") + QChar(0) + "q"});
    play::SaveJuInfo(c, 1);
    const QStringList l = fileLines();
    EXPECT_TRUE(l.contains("name( 0 )=a b"));
    EXPECT_TRUE(l.contains("count( 0 )( 0 )=x  y"));
    // Header, 3 names and 3 PicIndex keys, 6 counts, list 0's 2 items, and 3 colours make 18
    // lines, so the line breaks in values added none.
    EXPECT_EQ(l.size(), 1 + 6 + 6 + 2 + 3);
    play::LoadJuInfo(c, 1);
    EXPECT_EQ(score.ID(0).caption(), "a b");
}

// A write that cannot finish (the file size limit stops it) leaves the old
// file as it was.
class FileSizeLimit {
public:
    // Lowers the soft file-size limit and ignores SIGXFSZ, so a write past the limit fails with an
    // error instead of killing the test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim = old_;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    // Restores the old limit and signal handler.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(HandHistory, AFailedWriteKeepsTheOldFileAndTheSettlementGoesOn)
{
    fillHand("h");
    play::SaveJuInfo(c, 1);
    const QByteArray before = bytes();
    c.dispatch.JuNum = 2;
    {
        // The limit allows only 8 bytes past the old file, so saving a second hand cannot finish.
        FileSizeLimit limit(before.size() + 8);
        play::ShowJieSuan(c);
    }
    EXPECT_EQ(bytes(), before);
    // The settlement still goes on: the ready countdown timer is flagged and CountDown is 15.
    EXPECT_TRUE(c.conn.SoftTimers[connection::ReadyCountdown].Flag);
    EXPECT_EQ(c.play.CountDown, 15);
}

} // namespace
} // namespace torvelle::testing
