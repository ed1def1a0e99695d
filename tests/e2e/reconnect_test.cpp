// The link to the game server drops in the middle of a hand: the client
// reconnects on its own, the server sends the table back, the client's
// rebuilt table holds the server's tiles, and the hand is played out.
#include "e2e_fixture.h"
#include "support/TestPrinters.h"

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

class Reconnection : public TableRun {
protected:
    // The line of the server's accepted reply to the reconnect frame after
    // trace line `from`, or -1.
    int acceptedReply(int from) const
    {
        const int reconnect = traceIndex("^recv type=28 Reconnect .*account=alice$", from);
        return reconnect < 0 ? -1 : traceIndex(R"(^send type=29 ReconnectReply .*w=0,0,0,1$)", reconnect);
    }

    // The client's concealed tiles in the server's snapshot after line `reply`.
    QStringList snapshotTiles(int reply) const
    {
        const int own = traceIndex("^send type=40 Snapshot seat=1 ", reply);
        if (own < 0)
            return {};
        const QString line = trace().split('\n').at(own);
        const QString tiles = QRegularExpression(R"(concealed=\[([^\]]*)\])").match(line).captured(1);
        return sorted(tiles.split(',', Qt::SkipEmptyParts));
    }

    // The concealed tiles of the client's rebuilt table, as it reports them.
    QStringList rebuiltTiles() const
    {
        const auto rebuilt = QRegularExpression(R"(torvelle-run: table rebuilt: concealed ([0-9a-fx,]*))")
                                 .match(clientOutput());
        QStringList tiles;
        for (const QString& code : rebuilt.captured(1).split(',', Qt::SkipEmptyParts))
            tiles << tileName(code.toInt(nullptr, 16));
        return sorted(tiles);
    }

    // The reconnection after line `from` was accepted, the table sent back and
    // rebuilt with the server's tiles, and the hand played out from there.
    void expectRebuiltAndPlayedOut(int from)
    {
        EXPECT_EQ(hall.exitCode(), 0);
        EXPECT_EQ(relay->connections(), 2);
        EXPECT_EQ(traceLines("^recv type=18 Login ").size(), 1) << "the client logged in anew";
        const int reply = acceptedReply(from);
        ASSERT_GE(reply, 0) << "no accepted reconnection";
        EXPECT_GT(traceIndex("^send type=40 Snapshot seat=1 ", reply), reply);
        EXPECT_EQ(traceLines("^send type=40 Snapshot ").size(), 3);
        EXPECT_FALSE(snapshotTiles(reply).isEmpty());
        EXPECT_EQ(rebuiltTiles(), snapshotTiles(reply)) << "the client reported no or another rebuilt table";

        // Play went on: the client discarded again, and the hand was settled
        // and answered with the next-hand request.
        EXPECT_GE(traceIndex("^recv type=2 Discard seat=1 ", reply), 0);
        EXPECT_EQ(traceLines("^send type=17 Settle ").size(), 3);
        EXPECT_GE(traceIndex(R"(^recv type=16 Continue seat=1 b4=0 w=0,0,0,1$)", reply), 0);
        EXPECT_TRUE(clientOutput().contains("torvelle-run: hand 1 settled: "));
        EXPECT_FALSE(QImage(shots + "/rebuilt-1.png").isNull());
        EXPECT_TRUE(boxes().isEmpty()) << qPrintable(boxes().join('\n'));
    }

    // The client's hand by the trace before line `end`: the tiles dealt and
    // drawn to it, less its discards (it has claimed nothing by then).
    QStringList handByTrace(int end) const
    {
        EXPECT_TRUE(traceLines("^send type=7 Action seat=1 ", end).isEmpty());
        QStringList hand;
        const QRegularExpression tiles(R"(tiles?=([\w,]+))");
        for (const QString& line : traceLines("^send type=(1 Deal|5 Draw) seat=1 ", end))
            hand << tiles.match(line).captured(1).split(',');
        for (const QString& line : traceLines("^recv type=2 Discard seat=1 ", end))
            hand.removeOne(tiles.match(line).captured(1));
        return sorted(hand);
    }
};

TEST_F(Reconnection, DroppedLinkIsReconnectedAndTheTableRebuilt)
{
    startServer(7);
    startRelay();
    startClient();
    // In the middle of the hand: the client has discarded three times.
    ASSERT_TRUE(waitUntil([&] { return traceLines("^recv type=2 Discard seat=1 ").size() >= 3; }, 150000))
        << "the hand did not get going";
    const int beforeDrop = int(trace().split('\n').size());
    relay->drop();

    ASSERT_TRUE(waitUntil([&] { return acceptedReply(beforeDrop - 1) >= 0; }, 60000))
        << "the client did not reconnect";
    ASSERT_TRUE(waitForClientEnd()) << "the hand was not played out after the reconnection";
    expectRebuiltAndPlayedOut(beforeDrop - 1);
}

// The link breaks just after the client's own discard reached the server:
// the table waits for the client, the snapshot holds the hand after that
// discard, and the client's next discard is asked for after a draw it sees.
TEST_F(Reconnection, LinkCutRightAfterAnOwnDiscardRebuildsTheHandAfterIt)
{
    startServer(7);
    startRelay();
    int ownDiscards = 0;
    relay->cutAfter([&](const QByteArray& f) { return Relay::frameType(f) == 2 && ++ownDiscards == 5; },
                    [](const QByteArray& f) { return Relay::frameType(f) == 2 && Relay::frameSeat(f) == 1; });
    startClient();
    ASSERT_TRUE(waitUntil([&] { return relay->connections() == 2; }, 150000)) << "the link was not cut";
    ASSERT_TRUE(waitForClientEnd()) << "the hand was not played out after the reconnection";

    const int reconnect = traceIndex("^recv type=28 Reconnect ");
    ASSERT_GE(reconnect, 0);
    EXPECT_EQ(traceLines("^recv type=2 Discard seat=1 ", reconnect).size(), 5);
    const QStringList hand = handByTrace(reconnect);
    EXPECT_EQ(hand.size() % 3, 1) << "the link was not cut right after the discard";
    EXPECT_EQ(snapshotTiles(reconnect), hand);
    expectRebuiltAndPlayedOut(reconnect);

    // The next tile to come to the hand is a draw the client is sent, or its
    // own claim, before it is asked for a discard.
    const int reply = acceptedReply(reconnect);
    const int draw = traceIndex("^send type=5 Draw seat=1 ", reply);
    const int claim = traceIndex("^send type=7 Action seat=1 ", reply);
    const int gained = claim < 0 ? draw : draw < 0 ? claim : std::min(draw, claim);
    ASSERT_GE(gained, 0);
    EXPECT_LT(gained, traceIndex("^recv type=2 Discard seat=1 ", reply));
}

} // namespace
} // namespace torvelle::e2e
