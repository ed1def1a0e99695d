// The match-information file: fees, prize tables and their jade counts,
// the room chip list, and files the parser turns down.
#include "match_fixture.h"

namespace torvelle::testing {
namespace {

using match::PrizeRow;

TEST_F(MatchTest, TheFixtureFileGivesItsDefinition)
{
    // The fixture file defines match 1. Its first prize row keeps the jade share 0.5 as its third
    // field.
    ASSERT_TRUE(loadMx());
    ASSERT_EQ(ms.AllMatchNum, 1);
    const match::MatchDef& d = ms.AllMatch[1];
    EXPECT_EQ(d.MId, 1);
    EXPECT_EQ(d.MName, QStringLiteral("测试赛"));
    EXPECT_EQ(d.MExText, QStringLiteral("1000金币"));
    EXPECT_EQ(d.MUtl, 3);
    EXPECT_EQ(d.MUt, 100);
    EXPECT_EQ(d.MDes, QStringLiteral("每日赛"));
    EXPECT_EQ(d.MRl, QStringLiteral("规则"));
    EXPECT_EQ(d.MType, 1);
    EXPECT_EQ(d.MPrize, (match::PrizeTable{{QStringLiteral("第1名"), QStringLiteral("5000金币+翡翠奖励×0.5"), "0.5"},
                                           {QStringLiteral("第2名"), QStringLiteral("2000金币"), ""}}));
}

TEST_F(MatchTest, FeesAndPrizesReadTheirItems)
{
    // catalogItem25 puts item 25 into the goods catalogue. The expected texts show it under the
    // name N.
    catalogItem25();
    const auto& goods = c.rewards.Goods;
    // "g:" gives gold. Unknown item 99 and the trailing ";" are skipped.
    EXPECT_EQ(match::FeeText("g:1000;25:2", goods), QStringLiteral("1000金币+2N"));
    EXPECT_EQ(match::FeeText("99:1;g:5;", goods), QStringLiteral("5金币"));
    struct Case {
        const char* pz;
        match::PrizeTable rows;
    };
    const Case cases[] = {
        {"3;|1;g:5", {{QStringLiteral("第3名"), "", ""}, {}}},
        {"1;g:5;x|2;g:6", {{QStringLiteral("第1名"), QStringLiteral("5金币"), ""},
                           {QStringLiteral("第2名"), QStringLiteral("6金币"), ""}}},
        {"1;g:0;g:5", {{QStringLiteral("第1名"), QStringLiteral("5金币"), ""}}},
        {"1;1:0.5;1:0.2", {{QStringLiteral("第1名"), QStringLiteral("翡翠奖励×0.5+翡翠奖励×0.2"), "0.2"}}},
        {"1;25:2", {{QStringLiteral("第1名"), QStringLiteral("2个N"), ""}}},
        {"|2;g:1", {{}, {}}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(match::PrizeTableOf(QString::fromUtf8(k.pz), goods), k.rows) << k.pz;
}

// There are 1000 places, but only the first 64 become rows, and the last of them is place 64 with
// 64 gold.
TEST_F(MatchTest, APrizeTextGivesAtMost64Rows)
{
    QStringList places;
    for (int i = 1; i <= 1000; ++i)
        places << QStringLiteral("%1;g:%1").arg(i);
    const match::PrizeTable rows = match::PrizeTableOf(places.join(QLatin1Char('|')), c.rewards.Goods);
    ASSERT_EQ(rows.size(), 64u);
    EXPECT_EQ(rows.back(), (match::PrizeRow{QStringLiteral("第64名"), QStringLiteral("64金币"), ""}));
}

TEST_F(MatchTest, APrizeTableCountsJadeSharesOfThePool)
{
    ASSERT_TRUE(loadMx());
    ms.CurMatchNum = 1;
    ms.CurMatch.resize(2);
    match::MatchItem& run = ms.CurMatch[1];
    run.CId = 1;
    run.DefIndex = 1;
    run.DefJadePool = 2000;
    run.StratTime = QStringLiteral("22:16:40");
    struct Case {
        int32_t pool;
        const char* prize;
    };
    const Case cases[] = {{1000, "5000金币+500个翡翠"}, {3, "5000金币+1个翡翠"}, {0, "5000金币+1000个翡翠"}};
    for (const Case& k : cases) {
        ASSERT_TRUE(match::BuildPrizeTable(c, 1, k.pool, QString()));
        EXPECT_EQ(run.CPrize[0].prize, QString::fromUtf8(k.prize)) << k.pool;
        EXPECT_EQ(run.CPrize[1].prize, QStringLiteral("2000金币"));
    }
    // With two shares, only the last, 0.2, counts: 1000 × 0.2 = 200. The first share stays as
    // text.
    ms.AllMatch[1].MPrize = match::PrizeTableOf("1;1:0.5;1:0.2", c.rewards.Goods);
    ASSERT_TRUE(match::BuildPrizeTable(c, 1, 1000, QStringLiteral("22:16:40")));
    EXPECT_EQ(run.CPrize[0].prize, QStringLiteral("翡翠奖励×0.5+200个翡翠"));

    // Each failure below leaves CPrize as it was. The failures are run index 0, run index 2 past
    // CurMatchNum, a start time that differs from the run's, and DefIndex 0 or 2 past AllMatchNum.
    // An empty start time skips the time check.
    const match::PrizeTable kept = run.CPrize;
    EXPECT_FALSE(match::BuildPrizeTable(c, 0, 1000, {}));
    EXPECT_FALSE(match::BuildPrizeTable(c, 2, 1000, {}));
    EXPECT_FALSE(match::BuildPrizeTable(c, 1, 1000, QStringLiteral("22:16:41")));
    run.DefIndex = 0;
    EXPECT_FALSE(match::BuildPrizeTable(c, 1, 1000, {}));
    run.DefIndex = 2;
    EXPECT_FALSE(match::BuildPrizeTable(c, 1, 1000, {}));
    EXPECT_EQ(run.CPrize, kept);
}

// The chip list has its own count, n="2", and a table of n + 1 slots with slot 0 unused. An entry
// without num stays default, id included. The list is stored even though the match count of 0
// makes the call fail.
TEST_F(MatchTest, TheRoomChipListIsKeptEvenWhenTheMatchesFail)
{
    ms.MatchFileName = QStringLiteral("m1.xml");
    writeFile("m1.xml", Document(QStringLiteral(
                            "<room_chip n=\"2\"><roomchipnum1 id=\"101\" num=\"50\"/><roomchipnum2 id=\"7\"/></room_chip>"
                            "<matchinfo n=\"0\"/>")));
    EXPECT_FALSE(match::GetAllMatch(c));
    EXPECT_EQ(c.rewards.RoomChipCount, 2);
    ASSERT_EQ(c.rewards.RoomChips.size(), 3u);
    EXPECT_EQ(c.rewards.RoomChips[1], (rewards::RoomChip{QStringLiteral("101"), 50}));
    EXPECT_EQ(c.rewards.RoomChips[2], rewards::RoomChip{});

    writeFile("m1.xml", Document(QStringLiteral("<matchinfo n=\"1\">") + M1() + QStringLiteral("</matchinfo>")));
    EXPECT_TRUE(match::GetAllMatch(c));
    EXPECT_EQ(c.rewards.RoomChipCount, 2);   // no room_chip: the list stays
}

TEST_F(MatchTest, IdsRoundHalfToEven)
{
    // Ids are read as numbers and rounded half to even, so 6.5 → 6 and 7.5 → 8.
    for (auto [id, want] : {std::pair{"6.5", 6}, std::pair{"7.5", 8}}) {
        ms.MatchFileName = QStringLiteral("m1.xml");
        QString m = M1();
        m.replace(QStringLiteral("id=\"1\""), QStringLiteral("id=\"%1\"").arg(QLatin1String(id)));
        writeFile("m1.xml", Document(QStringLiteral("<matchinfo n=\"1\">") + m + QStringLiteral("</matchinfo>")));
        ASSERT_TRUE(match::GetAllMatch(c));
        EXPECT_EQ(ms.AllMatch[1].MId, want);
    }
}

// Each case starts by removing the file and sets AllMatchNum to 3, so the check sees a failed read
// reset it to 0.
TEST_F(MatchTest, FilesThatBreakTheFormatAreTurnedDown)
{
    const QString info = QStringLiteral("<matchinfo n=\"1\">") + M1() + QStringLiteral("</matchinfo>");
    QString noPz = M1();
    noPz.replace(QStringLiteral(" pz=\"1;g:5000;1:0.5|2;g:2000\""), QString());
    QByteArray deep = "<?xml version=\"1.0\"?>";
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    QByteArray badPair = Document(info);
    // The encoded description is replaced with the byte pair 0x81 0x20, which GBK does not accept.
    badPair.replace(gbk::encode(QStringLiteral("每日赛")), QByteArray("\x81\x20", 2));
    struct Case {
        const char* what;
        std::optional<QByteArray> bytes;
    };
    const Case cases[] = {
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"not XML", QByteArray("hello")},
        {"no matchinfo", Document(QStringLiteral("<x/>"))},
        {"n -1", Document(QStringLiteral("<matchinfo n=\"-1\">") + M1() + QStringLiteral("</matchinfo>"))},
        {"n 2 with only m1", Document(QStringLiteral("<matchinfo n=\"2\">") + M1() + QStringLiteral("</matchinfo>"))},
        {"m1 without pz", Document(QStringLiteral("<matchinfo n=\"1\">") + noPz + QStringLiteral("</matchinfo>"))},
        {"nested 100000 deep", deep},
        {"an invalid GBK pair", badPair},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        QFile::remove(c.platform.process.appPath() + QStringLiteral("/m1.xml"));
        if (k.bytes)
            writeFile("m1.xml", *k.bytes);
        ms.MatchFileName = QStringLiteral("m1.xml");
        ms.AllMatchNum = 3;
        EXPECT_FALSE(match::GetAllMatch(c));
        EXPECT_EQ(ms.AllMatchNum, 0);
    }
}

// The closing root tag is cut off, and just over 10 MiB of 34-byte filler elements is added before
// it is put back. The definition before the filler must still be read.
TEST_F(MatchTest, ManyIgnoredElementsAfterTheDefinitionsAreReadPast)
{
    QByteArray doc = Document(QStringLiteral("<matchinfo n=\"1\">") + M1() + QStringLiteral("</matchinfo>"));
    doc.chop(QByteArray("</root>").size());
    const QByteArray filler = "<other a=\"0123456789\">text</other>";
    doc += filler.repeated(10 * 1024 * 1024 / filler.size() + 1) + "</root>";
    ms.MatchFileName = QStringLiteral("m1.xml");
    writeFile("m1.xml", doc);
    EXPECT_TRUE(match::GetAllMatch(c));
    EXPECT_EQ(ms.AllMatchNum, 1);
}

} // namespace
} // namespace torvelle::testing
