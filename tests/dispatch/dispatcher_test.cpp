#include "dispatch_fixture.h"

namespace torvelle::testing {
namespace {

using L = QLatin1String;

TEST_F(DispatchTest, AcceptedLoginStartsTheTable)
{
    MsgFrame f = F(18, 0, 0, {3, 0x1F, 0, 1});
    PutText(f, 16, "http://a/b");
    feed(f);
    auto& m = c.view.MainForm;
    EXPECT_EQ(m.Sysmsg(0).List(0), QStringLiteral("连接服务器成功！"));
    EXPECT_TRUE(m.Sysmsg(1).List(0).startsWith(QStringLiteral("欢迎进入Torvelle-Sarvik ")));
    EXPECT_EQ(w.hall().outgoing().back().message, 0x303u);
    EXPECT_EQ(c.conn.TurnSeconds, 15);
    EXPECT_EQ(c.play.TimeoutLimit, 3);
    EXPECT_EQ(c.conn.g_bCanRecon, True);
    EXPECT_EQ(c.conn.HandRunning, True);
    EXPECT_EQ(m.WebBrowser1.LocationURL(), L("http://a/b"));
    EXPECT_TRUE(m.WebBrowser1.Visible);
    EXPECT_EQ(c.play.GameAdUrl, L("http://a/b.gamead"));
    EXPECT_TRUE(m.WebBrowser2.LocationURL().endsWith(L("/ad/pellanmj.php")));
    EXPECT_TRUE(m.TimerKeepAlive.enabled());
}

TEST_F(DispatchTest, RefusedLoginRestoresHallAndEnds)
{
    for (auto [w3, text] : {std::pair{2, QStringLiteral("启动游戏失败，请重新在大厅就座后进入游戏！")},
                            std::pair{0, QStringLiteral("验证错误，请重新登陆游戏！")}}) {
        w.hall().clearOutgoing();
        EXPECT_TRUE(feedEnds(F(18, 0, 0, {0, 0, 0, w3})));
        EXPECT_EQ(c.view.MainForm.Sysmsg(0).List(0), text);
        EXPECT_EQ(w.hall().outgoing().front().message, 0x16u);
        EXPECT_EQ(w.hall().outgoing().back().wParam, hallmsg::ScRestore);
        EXPECT_TRUE(c.view.MainForm.TimerKeepAlive.enabled());
    }
}

TEST_F(DispatchTest, SessionBytesFollowOnlyTableFrames)
{
    feed(F(80, 0, 0, {}, {{260, 0x11}, {261, 0x22}}));
    EXPECT_EQ(c.conn.SessionBytes, (std::array<uint8_t, 2>{0, 0}));
    feed(F(29, 0, 0, {0, 0, 0, 1}, {{260, 9}}));
    feed(F(71, 0, 0, {}, {{260, 9}}));
    EXPECT_EQ(c.conn.SessionBytes, (std::array<uint8_t, 2>{0, 0}));
    feed(F(20, 0, 0, {}, {{260, 0x33}, {261, 0x44}}));
    EXPECT_EQ(c.conn.SessionBytes, (std::array<uint8_t, 2>{0x33, 0x44}));
}

TEST_F(DispatchTest, MatchFramesGoToTheMatchHandlers)
{
    feed(F(47));
    feed(F(72));
    feed(F(99));
    feed(F(100));
    EXPECT_EQ(c.match.TableInfoFrames, 1);
    EXPECT_EQ(c.match.MatchFrames, 2);
}

TEST_F(DispatchTest, RefusedReconnectShowsBoxAndEnds)
{
    EXPECT_TRUE(feedEnds(F(29, 0, 0, {0, 0, 0, 0})));
    EXPECT_EQ(w.boxes().texts(), QStringList{QStringLiteral("重连服务器失败，退出后请重新入座！")});
}

} // namespace
} // namespace torvelle::testing
