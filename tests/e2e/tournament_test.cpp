// The robot-mode client at a tournament table: it signs up by itself, plays
// a hand, then the run's one hand; it opens the ranking after its live place
// and the match list after the champion, and reports its place, score and
// the run's system lines.
#include "match_run.h"

#include <QDateTime>
#include <QImage>

namespace torvelle::e2e {
namespace {

class Tournament : public MatchRun {
protected:
    // The trace lines from the first one matching `first`, in the order
    // of the patterns; each found after the one before. -1 when missing.
    int inOrder(const QStringList& patterns) const
    {
        int at = 0;
        for (const QString& p : patterns) {
            at = traceIndex(p, at);
            if (at < 0) {
                ADD_FAILURE() << "missing in order: " << qPrintable(p);
                return -1;
            }
        }
        return at;
    }

    // The run's start as the client shows it (the trace's seconds).
    QString startText() const
    {
        const QStringList started = traceLines("^send type=75 .* state=1 ");
        if (started.isEmpty())
            return {};
        const QRegularExpressionMatch m = QRegularExpression(" start=(\\d+) ").match(started.first());
        return QDateTime::fromSecsSinceEpoch(m.captured(1).toLongLong(), Qt::UTC).toString("hh:mm:ss");
    }

    // Every ranking request answered at once by slices of at most six rows,
    // from place 1 on.
    void expectRankingSlices()
    {
        const QStringList lines = trace().split('\n');
        const QRegularExpression slice("^send type=79 .* first=(\\d+) rows=(\\d+) ");
        int requests = 0;
        for (int i = 0; i < lines.size(); ++i) {
            if (!QRegularExpression("^recv type=79 .*match=1$").match(lines[i]).hasMatch())
                continue;
            ++requests;
            QList<int> firsts;
            for (int j = i + 1; j < lines.size(); ++j) {
                const QRegularExpressionMatch m = slice.match(lines[j]);
                if (!m.hasMatch())
                    break;
                firsts << m.captured(1).toInt();
                EXPECT_LE(m.captured(2).toInt(), 6) << qPrintable(lines[j]);
            }
            EXPECT_EQ(firsts, (QList<int>{1, 7, 13})) << "request at trace line " << i;
        }
        EXPECT_GE(requests, 1);
    }
};

TEST_F(Tournament, TheClientSignsUpPlaysTheRunAndSeesItsEnd)
{
    startWithMatches(5, {"--tournament", "--tournament-hands", "1", "--auto-sign-secs", "3600",
                         "--match-start-secs", "600"});
    startClient(2);
    ASSERT_TRUE(waitForClientEnd()) << "the client did not finish two hands in time";
    EXPECT_EQ(hall.exitCode(), 0);

    inOrder({"^recv type=72 .*match=1$", "^send type=72 .*result=1 signed=1 text=报名成功$",
             "^send type=87 .*signed=13 ", "^send type=75 .* state=1 ", "^send type=83 ",
             "^send type=77 .* place=3 score=150$", "^recv type=79 .*match=1$", "^send type=79 .* first=1 ",
             "^send type=78 .* place=3 score=150$", "^send type=75 .* state=2 ", "^send type=89 .*champion=李四 ",
             "^send type=91 .*%d", "^send type=92 .*account=carol"});
    EXPECT_EQ(traceLines("^send type=47 ").size(), 0);
    EXPECT_EQ(traceLines("^send type=72 ").size(), 1);
    expectRankingSlices();
    EXPECT_EQ(runLines("hand ").size(), 2);

    const QString start = startText();
    ASSERT_FALSE(start.isEmpty());
    for (const QString& line : QStringList{start + "比赛开始了！", "恭喜您在" + start + "开始的比赛中取得第3名!", "获得2000金币!",
                                start + "比赛结束了！", "冠军(" + start + ")：李四", "冠军奖励：5000金币+1500个翡翠",
                                QStringLiteral("您获得了比赛奖励2000金币")})
        EXPECT_EQ(runLines("system line: " + line).size(), 1) << qPrintable(line) << qPrintable(clientOutput().right(4000));
    EXPECT_EQ(runLines("match live place 3/13 score 150").size(), 1);
    EXPECT_EQ(runLines("match final place 3/13 score 150").size(), 1);
    EXPECT_TRUE(boxes().isEmpty()) << qPrintable(boxes().join('\n'));

    EXPECT_EQ(runLines("match ranking screenshot ").filter("; 13 rows, page 1/2").size(), 1);
    EXPECT_EQ(runLines("match list screenshot ").size(), 1);
    for (const char* name : {"ranking.png", "list.png"}) {
        const QImage shot(QDir(shots).filePath(QLatin1String(name)));
        EXPECT_GE(shot.width(), 800) << name;
    }
}

} // namespace
} // namespace torvelle::e2e
