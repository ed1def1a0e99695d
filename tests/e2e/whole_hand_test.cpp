// The client in robot mode plays whole hands against the stand-in server;
// what a player would see is checked from the server's trace and from what
// the client reports.
#include "e2e_fixture.h"

#include <QImage>
#include <map>

namespace torvelle::e2e {
namespace {

const std::map<int, QString> kSeatNames = {{1, "alice"}, {2, "bob"}, {4, "carol"}};

// The server's settlement amount of each seat, signed.
std::map<QString, int> serverAmounts(const QStringList& settleLines)
{
    static const QRegularExpression re(R"(seat=(\d) .* hand=([+-])(\d+))");
    std::map<QString, int> out;
    for (const QString& line : settleLines) {
        const auto m = re.match(line);
        if (m.hasMatch())
            out[kSeatNames.at(m.captured(1).toInt())] = (m.captured(2) == "+" ? 1 : -1) * m.captured(3).toInt();
    }
    return out;
}

// The client's own account of the hand: "name amount" for the three seats.
std::map<QString, int> clientAmounts(const QString& output)
{
    static const QRegularExpression line(R"(torvelle-run: hand 1 settled: ([^;\n]*))");
    static const QRegularExpression seat(R"((\S+) ([+-]?\d+))");
    std::map<QString, int> out;
    const auto m = line.match(output);
    if (!m.hasMatch())
        return out;
    for (const QString& part : m.captured(1).split(", ")) {
        const auto s = seat.match(part);
        if (s.hasMatch())
            out[s.captured(1)] = s.captured(2).toInt();
    }
    return out;
}

TEST_F(TableRun, RobotClientPlaysAWholeHandAndAsksForTheNext)
{
    adPort = freePort();
    // A robot wins the hand after a kong; every seat plays first.
    ASSERT_TRUE(playKongWinHand({"--notice", QStringLiteral("Welcome 比赛即将开始"), "--emoticons", "--ad-port",
                                 QString::number(adPort), "--countdown", "--flip-tile", "--seat-change"}))
        << "the client did not finish the hand in time";

    // The table's pages: the login reply's and a banner, both served.
    EXPECT_EQ(traceLines("^ad-server: GET /ad/table 200$").size(), 1);
    EXPECT_EQ(traceLines(R"(^ad-server: GET /ad/(pellanmj\.php|adormel\.php\?cat=kktorv) 200$)").size(), 1);
    EXPECT_TRUE(traceLines("^ad-server: .* 404$").isEmpty());
    // The 3-2-1 before the hand, and the hand's end announces a seat change.
    EXPECT_LT(traceIndex("^send type=13 "), traceIndex("^send type=4 HandStart "));
    EXPECT_FALSE(traceLines(R"(^send type=16 TableState .* w=0,1,0,0( |$))").isEmpty());

    // Login and seating: the three seats named and described.
    EXPECT_EQ(traceLines("^recv type=18 Login .*account=alice$").size(), 1);
    EXPECT_EQ(traceLines("^send type=18 LoginReply ").size(), 1);
    for (const auto& [bit, name] : kSeatNames) {
        EXPECT_FALSE(traceLines(QStringLiteral("^send type=3 SeatName seat=%1 .*name=%2$").arg(bit).arg(name)).isEmpty())
            << qPrintable(name);
    }

    // The first hand ends where the server starts the next one.
    const int handStart = traceIndex("^send type=4 HandStart ");
    ASSERT_GE(handStart, 0);
    const int nextHand = traceIndex("^send type=4 HandStart ", handStart + 1);
    const auto inHand = [&](const QString& pattern) { return traceLines(pattern, nextHand); };

    // The deal: three frames of four tiles to the client's seat.
    EXPECT_EQ(inHand(R"(^send type=1 Deal seat=1 .*tiles=\w+,\w+,\w+,\w+$)").size(), 3);

    // Every seat draws and discards; the client's own discards are answers
    // to its prompts and each one is announced back.
    for (const auto& [bit, name] : kSeatNames) {
        EXPECT_FALSE(inHand(QStringLiteral("^send type=5 Draw seat=%1 ").arg(bit)).isEmpty()) << qPrintable(name);
        EXPECT_FALSE(inHand(QStringLiteral("^send type=2 Discard seat=%1 ").arg(bit)).isEmpty()) << qPrintable(name);
    }
    const int ownDiscards = int(inHand("^recv type=2 Discard seat=1 ").size());
    EXPECT_GE(ownDiscards, 3);
    EXPECT_EQ(int(inHand("^send type=2 Discard seat=1 ").size()), ownDiscards);

    // At least one claim: a pong, a kong or a win.
    EXPECT_FALSE(inHand(R"(^send type=7 Action seat=\d b4=\d+ w=(8|16|32|64|128),)").isEmpty());

    // The settlement frames of all three seats, answered by the next-hand
    // request (type 16 with w3 = 1) from the client.
    const QStringList settle = inHand("^send type=17 Settle ");
    ASSERT_EQ(settle.size(), 3);
    // A face-down kong was settled: the amounts compared below carry its payments.
    EXPECT_FALSE(settle.filter(QRegularExpression(R"(kongs=\[3:)")).isEmpty()) << qPrintable(settle.join('\n'));
    int lastSettle = -1;
    for (int i = 0; i < 3; ++i)
        lastSettle = traceIndex("^send type=17 Settle ", lastSettle + 1);
    EXPECT_GT(traceIndex(R"(^recv type=16 Continue seat=1 b4=0 w=0,0,0,1$)", lastSettle), lastSettle);

    // The client's own account: the three seats by name, with the amounts
    // the server settled (zero in sum).
    const auto server = serverAmounts(settle);
    const auto client = clientAmounts(clientOutput());
    EXPECT_EQ(client, server);
    int sum = 0;
    for (const auto& [name, amount] : client)
        sum += amount;
    EXPECT_EQ(sum, 0);

    // The notice of the hand start reached the ticker; every robot's pong
    // or win brought an emoticon that played at the robot's seat.
    EXPECT_FALSE(inHand("^send type=93 Notice .*text=Welcome ").isEmpty());
    EXPECT_TRUE(clientOutput().contains(QStringLiteral("torvelle-run: ticker notice: Welcome 比赛即将开始")));
    const QStringList emoticons = inHand(R"(^send type=19 Chat seat=(2|4) .*kind=3 number=\d+ )");
    EXPECT_EQ(emoticons.size(), inHand(R"(^send type=7 Action seat=(2|4) b4=\d+ w=(8|128),)").size());
    if (!emoticons.isEmpty()) {
        EXPECT_TRUE(clientOutput().contains(QRegularExpression("torvelle-run: emoticon playing at seat [12] ")));
    }

    // A picture of the table at the end of the hand, and no message box.
    const QImage shot(shots + "/hand-1.png");
    EXPECT_FALSE(shot.isNull());
    EXPECT_GE(shot.width(), 800);
    // The banner panel over its frame: a white page box, not the cloth.
    if (shot.width() >= 1024) {
        EXPECT_EQ(shot.pixelColor(360 + 290, 8 + 70), QColor(Qt::white));
    }
    EXPECT_TRUE(boxes().isEmpty()) << qPrintable(boxes().join('\n'));
}

// The play command's shop around a whole hand: the bag after the login, the
// goods pictures fetched into the hall's picture folder as the web server holds them (none for the one it
// does not have, and no other file), the bag's change after the hand and
// the goods window pictured over the table.
TEST_F(TableRun, ShopBagAndGoodsPicturesAroundAWholeHand)
{
    adPort = freePort();
    const QString bag = writePlayGoods();
    ASSERT_TRUE(bag.startsWith("3:20,4:4,")) << qPrintable(bag);
    ASSERT_TRUE(playKongWinHand(
        {"--ad-port", QString::number(adPort), "--bag", bag, "--goods-dir", dir.filePath("goods")}))
        << "the client did not finish the hand in time";

    // The whole bag once, after the login (the notice request that answers
    // it is checked with the cigarettes below).
    EXPECT_GT(traceIndex("^send type=85 "), traceIndex("^send type=18 LoginReply "));
    EXPECT_EQ(traceLines("^send type=85 ").size(), 1);
    // After the hand the first item grows by one.
    EXPECT_GT(traceIndex("^send type=86 .*item=3 count=21$", traceIndex("^send type=17 Settle ")), 0);

    // Items 3..14 have their pictures, byte for byte as served; item 15's
    // was answered 404 and left nothing; no other page failed.
    QStringList expected;
    for (int id = 3; id <= 14; ++id)
        expected << QStringLiteral("g%1.gif").arg(id);
    expected.sort();
    const QDir res(dir.filePath("hall/res"));
    EXPECT_EQ(res.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expected);
    for (const QString& name : expected) {
        QFile got(res.filePath(name)), served(dir.filePath("goods/" + name));
        ASSERT_TRUE(got.open(QIODevice::ReadOnly) && served.open(QIODevice::ReadOnly)) << qPrintable(name);
        EXPECT_EQ(got.readAll(), served.readAll()) << qPrintable(name);
    }
    EXPECT_EQ(traceLines(R"(^ad-server: GET /g/g15\.gif 404$)").size(), 1);
    EXPECT_EQ(traceLines("^ad-server: .* 404$").size(), 1);
    EXPECT_EQ(traceLines(R"(^ad-server: GET /g/g\d+\.gif 200$)").size(), 10);

    // The goods window over the table after the hand.
    const QImage shop(shots + "/shop-1.png");
    ASSERT_FALSE(shop.isNull());
    EXPECT_NE(shop, QImage(shots + "/hand-1.png"));
    EXPECT_TRUE(clientOutput().contains("torvelle-run: shop screenshot "));
    EXPECT_TRUE(boxes().isEmpty()) << qPrintable(boxes().join('\n'));
}

// A hand at a table with props and cigarettes, the client running the
// shipped plug-in: after the bag the client stakes one cigarette and asks
// for the notices, the prize pool shows on the table, the winner's chest
// comes before the result window, and the stake leaves the bag right after
// the settlement.
TEST_F(TableRun, CigarettesPropsAndChestsAroundAWholeHand)
{
    propsOn = true;
    ASSERT_TRUE(playKongWinHand({"--props", "--cigarettes", "--bag", "3:20"}))
        << "the client did not finish the hand in time";

    // The bag, then the stake of one cigarette, then the notice request,
    // answered with the pool, which the table shows.
    const int bagList = traceIndex("^send type=85 Bag .*items=3:20$");
    ASSERT_GE(bagList, 0);
    const int stake = traceIndex("^recv type=93 ItemOrder .*kind=3 item=3 count=1$", bagList);
    ASSERT_GT(stake, bagList);
    const int request = traceIndex("^recv type=95 NoticeRequest ", stake);
    ASSERT_GT(request, stake);
    EXPECT_GT(traceIndex("^send type=95 ServerNotice .*subtype=1 text=1000000$", request), request);
    EXPECT_TRUE(clientOutput().contains("torvelle-run: prize pool shown: 1000000"));

    // The robot's win brings its chest, announced before the settlement
    // frames and shown before the result window.
    const int firstSettle = traceIndex("^send type=17 Settle ");
    ASSERT_GT(firstSettle, 0);
    EXPECT_EQ(traceIndex("^send type=46 "), firstSettle - 1);
    int lastSettle = firstSettle;
    for (int i = 1; i < 3; ++i)
        lastSettle = traceIndex("^send type=17 Settle ", lastSettle + 1);
    const QString out = clientOutput();
    const qsizetype chests = out.indexOf("torvelle-run: chests shown for hand 1: ");
    EXPECT_GE(chests, 0);
    EXPECT_GT(out.indexOf("torvelle-run: hand 1 settled"), chests);

    // The stake leaves the bag right after the settlement frames; the hand's
    // growth of the first item follows.
    EXPECT_EQ(traceIndex("^send type=86 BagChange .*item=3 count=19$", lastSettle), lastSettle + 1);
    EXPECT_GT(traceIndex("^send type=86 BagChange .*item=3 count=20$", lastSettle), lastSettle + 1);
    EXPECT_TRUE(boxes().isEmpty()) << qPrintable(boxes().join('\n'));
}

} // namespace
} // namespace torvelle::e2e
