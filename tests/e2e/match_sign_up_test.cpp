// The robot-mode client at a table with matches: it downloads the
// match-information file from the stand-in server's pages, shows the strip
// and the list, and signs up, either by itself inside the automatic sign-up
// window or through the detail view's sign-up button that the unattended
// run presses when the server gives no window.
#include "match_run.h"

#include <QImage>

namespace torvelle::e2e {
namespace {

class MatchSignUp : public MatchRun {
protected:
    // One hand with matches; the match starts ten minutes after the login.
    void playWithMatches(int autoSignSecs)
    {
        startWithMatches(3, {"--match", "--auto-sign-secs", QString::number(autoSignSecs), "--match-start-secs",
                             "600"});
        startClient();
        ASSERT_TRUE(waitForClientEnd()) << "the client did not finish the hand in time";
        EXPECT_EQ(hall.exitCode(), 0);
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
