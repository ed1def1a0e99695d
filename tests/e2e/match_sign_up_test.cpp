// The robot-mode client at a table with matches: it downloads the
// match-information file from the stand-in server's pages, shows the strip
// and the list, and signs up, either by itself inside the automatic sign-up
// window or through the detail view's sign-up button that the unattended
// run presses when the server gives no window.
#include "e2e_fixture.h"

#include <QImage>

namespace torvelle::e2e {
namespace {

// The server's clock starts at noon of a fixed day (2024-06-01 12:00:00
// UTC): a match's start, shown as a time of day, never passes midnight.
const QString NoonClock = QStringLiteral("1717243200");

class MatchSignUp : public TableRun {
protected:
    // One hand with matches; the match starts ten minutes after the login.
    void playWithMatches(int autoSignSecs)
    {
        adPort = freePort();
        ASSERT_NE(adPort, 0);
        startServer(3, {"--match", "--ad-port", QString::number(adPort), "--auto-sign-secs",
                        QString::number(autoSignSecs), "--match-start-secs", "600", "--clock", NoonClock});
        startClient();
        ASSERT_TRUE(waitForClientEnd()) << "the client did not finish the hand in time";
        EXPECT_EQ(hall.exitCode(), 0);
    }

    QStringList runLines(const QString& prefix) const
    {
        QStringList out;
        for (const QString& line : clientOutput().split('\n'))
            if (line.startsWith(QStringLiteral("torvelle-run: ") + prefix))
                out << line;
        return out;
    }

    // The file fetched once, one sign-up for match 1 and its reply.
    void expectOneSignUp()
    {
        EXPECT_EQ(traceLines("^ad-server: GET /f/match.xml 200$").size(), 1) << qPrintable(trace().right(3000));
        EXPECT_EQ(traceLines("^recv type=72 .*match=1$").size(), 1);
        const QStringList replies = traceLines("^send type=72 .*match=1 result=1 signed=1 text=报名成功$");
        EXPECT_EQ(replies.size(), 1);
        EXPECT_TRUE(traceLines("您已报名").isEmpty());
        // The reply reached the player as a system line.
        EXPECT_EQ(runLines(QStringLiteral("system line: 报名(")).filter(QStringLiteral("：报名成功")).size(), 1)
            << qPrintable(clientOutput().right(3000));
        EXPECT_FALSE(runLines(QStringLiteral("match strip caption: Torvelle...")).isEmpty());
    }

    void expectPictures()
    {
        for (const char* name : {"match-strip.png", "match-panel.png"}) {
            const QImage shot(QDir(shots).filePath(QLatin1String(name)));
            EXPECT_GE(shot.width(), 800) << name;
        }
        EXPECT_EQ(runLines(QStringLiteral("match panel screenshot ")).size(), 1);
    }
};

TEST_F(MatchSignUp, InsideTheWindowTheClientSignsUpByItself)
{
    playWithMatches(3600);
    expectOneSignUp();
    EXPECT_TRUE(runLines(QStringLiteral("match sign-up pressed")).isEmpty());
    expectPictures();
}

TEST_F(MatchSignUp, WithoutAWindowTheSignUpButtonSendsTheSameRequest)
{
    playWithMatches(0);
    expectOneSignUp();
    EXPECT_EQ(runLines(QStringLiteral("match sign-up pressed")).size(), 1);
    expectPictures();
}

} // namespace
} // namespace torvelle::e2e
