// The link to the game server drops in the middle of a hand: the client
// reconnects on its own, the server sends the table back, the client's
// rebuilt table holds the server's tiles, and the hand is played out.
#include "e2e_fixture.h"

#include <QImage>
#include <algorithm>

namespace torvelle::e2e {
namespace {

// The client's tile codes in the server trace's names.
QString tileName(int code)
{
    const int suit = code >> 4, rank = code & 15;
    if (suit == 2)
        return QStringLiteral("b%1").arg(rank);
    if (suit == 8)
        return QStringLiteral("d%1").arg(rank);
    if (suit == 1 && rank >= 5 && rank <= 7)
        return QStringList{"RD", "GD", "WD"}.at(rank - 5);
    return QStringLiteral("?%1").arg(code, 2, 16, QLatin1Char('0'));
}

QStringList sorted(QStringList l)
{
    std::sort(l.begin(), l.end());
    return l;
}

TEST_F(TableRun, DroppedLinkIsReconnectedAndTheTableRebuilt)
{
    startServer(7);
    startRelay();
    startClient();
    // In the middle of the hand: the client has discarded three times.
    ASSERT_TRUE(waitUntil([&] { return traceLines("^recv type=2 Discard seat=1 ").size() >= 3; }, 150000))
        << "the hand did not get going";
    const int beforeDrop = int(trace().split('\n').size());
    relay->drop();

    ASSERT_TRUE(waitUntil([&] { return traceIndex("^recv type=28 Reconnect ", beforeDrop - 1) >= 0; }, 60000))
        << "the client did not reconnect";
    ASSERT_TRUE(waitForClientEnd()) << "the hand was not played out after the reconnection";
    EXPECT_EQ(hall.exitCode(), 0);
    EXPECT_EQ(relay->connections(), 2);

    // The reconnect frame names the account and is accepted; the snapshot
    // of the three seats follows.
    const int reconnect = traceIndex("^recv type=28 Reconnect .*account=alice$", beforeDrop - 1);
    ASSERT_GE(reconnect, 0);
    const int reply = traceIndex(R"(^send type=29 ReconnectReply .*w=0,0,0,1$)", reconnect);
    ASSERT_GT(reply, reconnect);
    EXPECT_EQ(traceLines("^recv type=18 Login ").size(), 1) << "the client logged in anew";
    const int ownSnapshot = traceIndex("^send type=40 Snapshot seat=1 ", reply);
    ASSERT_GT(ownSnapshot, reply);
    EXPECT_EQ(traceLines("^send type=40 Snapshot ").size(), 3);

    // The rebuilt table holds the client's concealed tiles as the server has them.
    const QString own = trace().split('\n').at(ownSnapshot);
    const auto serverTiles = QRegularExpression(R"(concealed=\[([^\]]*)\])").match(own).captured(1);
    const auto rebuilt = QRegularExpression(R"(torvelle-run: table rebuilt: concealed ([0-9a-fx,]*))")
                             .match(clientOutput());
    ASSERT_TRUE(rebuilt.hasMatch()) << "the client reported no rebuilt table";
    QStringList clientTiles;
    for (const QString& code : rebuilt.captured(1).split(',', Qt::SkipEmptyParts))
        clientTiles << tileName(code.toInt(nullptr, 16));
    EXPECT_EQ(sorted(clientTiles), sorted(serverTiles.split(',', Qt::SkipEmptyParts)));

    // Play went on: the client discarded again, and the hand was settled and
    // answered with the next-hand request.
    EXPECT_GE(traceIndex("^recv type=2 Discard seat=1 ", reply), 0);
    EXPECT_EQ(traceLines("^send type=17 Settle ").size(), 3);
    EXPECT_GE(traceIndex(R"(^recv type=16 Continue seat=1 b4=0 w=0,0,0,1$)", reply), 0);
    EXPECT_TRUE(clientOutput().contains("torvelle-run: hand 1 settled: "));
    EXPECT_FALSE(QImage(shots + "/rebuilt-1.png").isNull());
    EXPECT_TRUE(boxes().isEmpty()) << qPrintable(boxes().join('\n'));
}

} // namespace
} // namespace torvelle::e2e
