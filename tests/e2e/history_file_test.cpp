// Two hands against the stand-in server leave their result sheets in the
// history file of the client's program folder, each as the server settled it;
// a later run there writes its hands over the same numbers and keeps the rest.
#include "e2e_fixture.h"
#include "fixed_walls.h"

#include "wire/Gbk.h"

#include <QImage>

namespace torvelle::e2e {
namespace {

// Sections of an INI text: name -> its key=value lines.
std::map<QString, QStringList> sections(const QString& text)
{
    std::map<QString, QStringList> out;
    QString current;
    for (const QString& line : text.split("\r\n", Qt::SkipEmptyParts)) {
        if (line.startsWith('['))
            out[current = line.mid(1, line.size() - 2)];
        else
            out[current] << line;
    }
    return out;
}

// The own seat's hand amount of each hand, from the server's settlement
// frames, as the result window writes it.
QStringList ownFinalLines(const QStringList& settleLines)
{
    static const QRegularExpression re(R"(seat=1 .* hand=([+-])(\d+))");
    QStringList out;
    for (const QString& line : settleLines) {
        const auto m = re.match(line);
        if (!m.hasMatch())
            continue;
        const qint64 amount = m.captured(2).toLongLong() * (m.captured(1) == "+" ? 1 : -1);
        out << QStringLiteral("最终分：%1金币").arg(amount);
    }
    return out;
}

// Each traced kong record of a hand ("kind:tile:payer") as the label its
// line carries in the maker's list; the list by the maker's seat bit.
std::vector<std::pair<int, QString>> tracedKongs(const QStringList& settleLines)
{
    static const QRegularExpression re(R"(seat=(\d) .* kongs=\[([^\]]*)\])");
    static const std::map<int, int> listOf = {{1, 0}, {4, 1}, {2, 2}};
    static const std::map<QString, QString> label = {{"1", "直杠："}, {"2", "蓄杠："}, {"3", "暗杠："}};
    std::vector<std::pair<int, QString>> out;
    for (const QString& line : settleLines) {
        const auto m = re.match(line);
        if (!m.hasMatch() || m.captured(2).isEmpty())
            continue;
        for (const QString& record : m.captured(2).split(','))
            out.emplace_back(listOf.at(m.captured(1).toInt()), label.at(record.section(':', 0, 0)));
    }
    return out;
}

TEST_F(TableRun, TwoHandsLeaveTheirSheetsInTheHistoryFile)
{
    // A hand won with a kong, then a drawn hand, which ends with 30 tiles
    // still in the wall: its length is not what this test checks.
    startServer(11, {"--wall", wallFile("kong-win", walls::kKongWinAtOnce), "--wall", wallFile("drawn", walls::kDrawn),
                     "--robot-discards", walls::kDrawnDiscards[0], "--robot-discards", walls::kDrawnDiscards[1],
                     "--wall-reserve", "30"});
    startClient(2);
    ASSERT_TRUE(waitForClientEnd()) << "the client did not finish two hands in time";
    EXPECT_EQ(hall.exitCode(), 0);

    QFile file(home() + "/info.qx");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto found = sections(gbk::decode(file.readAll()));
    ASSERT_EQ(found.size(), 2u);
    const QStringList settles = traceLines("^send type=17 Settle ");
    const QStringList finals = ownFinalLines(settles);
    ASSERT_GE(finals.size(), 2);
    ASSERT_GE(settles.size(), 6);
    EXPECT_FALSE(tracedKongs(settles.mid(0, 3)).empty()) << qPrintable(settles.mid(0, 3).join('\n'));
    const QRegularExpression drawnLine(R"(^count\( [012] \)\( \d+ \)=黄庄$)");
    for (int hand = 1; hand <= 2; ++hand) {
        const QString name = QStringLiteral("juNum:%1").arg(hand);
        ASSERT_TRUE(found.count(name)) << qPrintable(name);
        const QStringList& keys = found.at(name);
        EXPECT_TRUE(keys.contains("name( 0 )=alice")) << hand;
        EXPECT_TRUE(keys.contains("count( 4 )( 0 )=" + finals[hand - 1])) << qPrintable(keys.join('\n'));
        EXPECT_EQ(keys.filter(QRegularExpression(R"(^count\( [012] \)\( 1 \)=房间底金:  \d+$)")).size(), 3) << hand;
        EXPECT_EQ(keys.filter(drawnLine).size(), hand == 2 ? 3 : 0) << hand;
        EXPECT_FALSE(QImage(shots + QStringLiteral("/hand-%1.png").arg(hand)).isNull()) << hand;
        for (const auto& [list, label] : tracedKongs(settles.mid(3 * (hand - 1), 3))) {
            const QRegularExpression line(QStringLiteral(R"(^count\( %1 \)\( \d+ \)=\S+%2\d+金币$)").arg(list).arg(label));
            EXPECT_FALSE(keys.filter(line).isEmpty()) << hand << " " << qPrintable(label);
        }
    }
    const QStringList summaries = clientOutput().split('\n').filter("torvelle-run: hand 2 settled:");
    ASSERT_EQ(summaries.size(), 1);
    EXPECT_TRUE(summaries[0].contains("; history 2 hands")) << qPrintable(summaries[0]);
    EXPECT_TRUE(boxes().isEmpty()) << qPrintable(boxes().join('\n'));

    // A later run in the same folder: its one hand replaces hand 1, the
    // earlier run's hand 2 stays.
    server.kill();
    server.waitForFinished(5000);
    startServer(12, {"--wall", wallFile("kong-win", walls::kKongWinAtOnce)});
    startClient(1);
    ASSERT_TRUE(waitForClientEnd()) << "the second run did not finish its hand in time";
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto later = sections(gbk::decode(file.readAll()));
    ASSERT_EQ(later.size(), 2u);
    const QStringList laterFinals = ownFinalLines(traceLines("^send type=17 Settle "));
    ASSERT_FALSE(laterFinals.isEmpty());
    EXPECT_TRUE(later.at("juNum:1").contains("count( 4 )( 0 )=" + laterFinals[0]));
    EXPECT_EQ(later.at("juNum:2"), found.at("juNum:2"));
}

} // namespace
} // namespace torvelle::e2e
