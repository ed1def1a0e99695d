// A notice of the server (message 93), passed on by the dispatcher, runs on
// the ticker above the table.
#include "chat_fixture.h"

#include "dispatch/Dispatcher.h"
#include "match/MatchMessages.h"

namespace torvelle::testing {
namespace {

class NoticeTest : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        match::WireMatch(c);
    }
    MsgFrame notice(const QString& text)
    {
        MsgFrame f;
        f[3] = 93;
        FrameWriter(f, 16).gbk(text);
        return f;
    }
};

TEST_F(NoticeTest, TheTextFromByteSixteenIsQueuedOnTheTicker)
{
    dispatch::MsgDecode(c, notice(QStringLiteral("比赛即将开始")));
    dispatch::MsgDecode(c, notice(QStringLiteral("   ")));   // a blank notice queues nothing
    const auto queued = c.view.MainForm.moveWord1.queued();
    ASSERT_EQ(queued.size(), 1);
    EXPECT_EQ(queued[0].text, QStringLiteral("比赛即将开始"));
    EXPECT_EQ(queued[0].foreColor, ui::moveWord::DefaultColor);
}

TEST_F(NoticeTest, ANoticeFillingTheFrameIsReadToByte255)
{
    dispatch::MsgDecode(c, notice(QString(240, QLatin1Char('a'))));
    ASSERT_EQ(c.view.MainForm.moveWord1.queued().size(), 1);
    EXPECT_EQ(c.view.MainForm.moveWord1.queued()[0].text.size(), 240);
}

} // namespace
} // namespace torvelle::testing
