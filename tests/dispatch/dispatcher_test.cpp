/*
 * Feeds server frames through the fixture's feed(), which pushes the bytes into the receive ring
 * and then through RecvFrame and MsgDecode. Each test then checks what that dispatch changed:
 * client state, the ticker lists, the web panels, the hall's outgoing messages, message boxes and
 * the prop plug-in's recorded calls. The frames covered are login replies (type 18), reconnect
 * replies (type 29), the session bytes copied from bytes 260 and 261, the match and plug-in frame
 * routes, and a fault thrown inside one branch. feedEnds reports whether a frame ended the
 * program.
 */
#include "dispatch_fixture.h"
#include "platform/Faults.h"
#include "support/ExpectFaults.h"

#include <algorithm>
#include <stdexcept>

namespace torvelle::testing {
namespace {

using L = QLatin1String;

// The URL at byte 16 goes to WebBrowser1, and the same URL with ".gamead" appended becomes the
// game ad URL. The hall's last outgoing message is 0x303, and the keep-alive timer starts.
TEST_F(DispatchTest, AcceptedLoginStartsTheTable)
{
    MsgFrame f = F(18, 0, 0, {3, 0x1F, 0, 1});
    PutText(f, 16, "http://a/b");
    feed(f);
    auto& m = c.view.MainForm;
    EXPECT_EQ(m.Sysmsg(0).List(0), QStringLiteral("连接服务器成功！"));
    EXPECT_TRUE(m.Sysmsg(1).List(0).startsWith(QStringLiteral("欢迎进入Torvelle-Sarvik ")));
    EXPECT_EQ(w.hall().outgoing().back().message, 0x303u);
    EXPECT_EQ(c.play.TurnSeconds, 15);
    EXPECT_EQ(c.play.TimeoutLimit, 3);
    EXPECT_EQ(c.conn.g_bCanRecon, True);
    EXPECT_EQ(c.conn.HandRunning, True);
    EXPECT_EQ(m.WebBrowser1.LocationURL(), L("http://a/b"));
    EXPECT_TRUE(m.WebBrowser1.Visible);
    EXPECT_EQ(c.play.GameAdUrl, L("http://a/b.gamead"));
    EXPECT_TRUE(m.WebBrowser2.LocationURL().endsWith(L("/ad/pellanmj.php")));
    EXPECT_TRUE(c.conn.TimerKeepAlive.enabled());
}

TEST_F(DispatchTest, RefusedLoginRestoresHallAndEnds)
{
    // Word 3 of 2 and word 3 of 0 give the two refusal texts. In both cases the hall first gets
    // 0x16 and last gets ScRestore before the program ends.
    for (auto [w3, text] : {std::pair{2, QStringLiteral("启动游戏失败，请重新在大厅就座后进入游戏！")},
                            std::pair{0, QStringLiteral("验证错误，请重新登陆游戏！")}}) {
        w.hall().clearOutgoing();
        EXPECT_TRUE(feedEnds(F(18, 0, 0, {0, 0, 0, w3})));
        EXPECT_EQ(c.view.MainForm.Sysmsg(0).List(0), text);
        EXPECT_EQ(w.hall().outgoing().front().message, 0x16u);
        EXPECT_EQ(w.hall().outgoing().back().wParam, hallmsg::ScRestore);
        EXPECT_TRUE(c.conn.TimerKeepAlive.enabled());
    }
}

// Bytes 260 and 261 are only taken from table frames. Types 80, 29 and 71 leave them at zero, and
// type 20 copies them.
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
    std::vector<int> handed;
    c.tableEvents.matchFrame.listen([&](const MatchFrameReceived& e) { handed.push_back(e.frame.type()); });
    feed(F(47));
    feed(F(72));
    feed(F(99));
    feed(F(100));
    // Types 47, 72 and 99 go to the match handlers, while 100 does not.
    EXPECT_EQ(handed, (std::vector<int>{47, 72, 99}));
}

TEST_F(DispatchTest, RefusedReconnectShowsBoxAndEnds)
{
    EXPECT_TRUE(feedEnds(F(29, 0, 0, {0, 0, 0, 0})));
    EXPECT_EQ(w.boxes().texts(), QStringList{QStringLiteral("重连服务器失败，退出后请重新入座！")});
}

TEST_F(DispatchTest, AcceptedLoginResetsTheHandCountAndRaisesTheAdPanel)
{
    c.dispatch.JuNum = 4;
    m.WebBrowser2.Visible = false;
    m.WebBrowser2.ZOrder(1);
    const auto& order = m.WebBrowser2.parent().controls();
    // The lambda gives a control's index in its parent's list. ZOrder(1) first moves WebBrowser2
    // below WebBrowser1, so a later index afterwards proves the login reply raised it.
    const auto at = [&](const ui::Control& x) { return std::find(order.begin(), order.end(), &x) - order.begin(); };
    ASSERT_LT(at(m.WebBrowser2), at(m.WebBrowser1));
    feed(F(18, 0, 0, {3, 0x1F, 0, 1}));
    EXPECT_EQ(c.dispatch.JuNum, 0);
    EXPECT_TRUE(m.WebBrowser2.Visible);
    EXPECT_GT(at(m.WebBrowser2), at(m.WebBrowser1));
}

TEST_F(DispatchTest, LoginReplyTurnLengthAdUrlAndAdPage)
{
    const struct {
        const char* name;
        bool robot;
        double scale;
        QByteArray url;
        int turn;
        const char* page;
    } cases[] = {
        {"robot", true, 1.0, "http://a/b", 2, "/ad/pellanmj.php"},
        {"small screen", false, 0.78125, "http://a/b", 15, "/ad/adormel.php?cat=kktorv"},
        {"no url", false, 1.0, "", 15, "/ad/pellanmj.php"},
        {"100 bytes", false, 1.0, QByteArray(100, 'u'), 15, "/ad/pellanmj.php"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        c.conn.RobotMode = k.robot ? True : False;
        c.view.XScale = c.view.YScale = k.scale;
        m.WebBrowser1.Navigate(QStringLiteral("http://old"));
        m.WebBrowser1.Visible = false;
        m.WebBrowser2.Navigate(QString());
        c.play.GameAdUrl = QStringLiteral("old.gamead");
        MsgFrame f = F(18, 0, 0, {3, 0x1F, 0, 1});
        PutText(f, 16, k.url);
        // A 100-byte URL fills bytes 16 to 115, so the 'x' at byte 116 must not show up in AdUrl.
        f[116] = 'x';   // past the URL field
        feed(f);
        EXPECT_EQ(c.play.TurnSeconds, k.turn);
        EXPECT_EQ(c.dispatch.AdUrl, QString::fromLatin1(k.url));
        const QString url = k.url.isEmpty() ? QStringLiteral("http://old") : QString::fromLatin1(k.url);
        EXPECT_EQ(m.WebBrowser1.LocationURL(), url);
        EXPECT_EQ(m.WebBrowser1.Visible, !k.url.isEmpty());
        EXPECT_EQ(c.play.GameAdUrl, k.url.isEmpty() ? QStringLiteral("old.gamead") : url + QStringLiteral(".gamead"));
        EXPECT_TRUE(m.WebBrowser2.LocationURL().endsWith(L(k.page))) << m.WebBrowser2.LocationURL().toStdString();
        EXPECT_TRUE(m.WebBrowser2.Visible);
    }
}

TEST_F(DispatchTest, AcceptedReconnectResumesSending)
{
    fake::FakePropPlugin& prop = runProp();
    c.conn.Reconnecting = False;
    c.conn.HandRunning = False;
    c.conn.SoftTimers[connection::SendJob].Flag = False;
    m.Sysmsg(1).AddItem("old");
    feed(F(29, 0, 0, {0, 0, 0, 1}));
    EXPECT_EQ(m.Sysmsg(0).List(0), QStringLiteral("正在重连服务器，请等待...！"));
    EXPECT_EQ(m.Sysmsg(1).ListCount(), 0);
    EXPECT_EQ(c.conn.Reconnecting, True);
    EXPECT_EQ(c.conn.HandRunning, True);
    EXPECT_EQ(c.conn.SoftTimers[connection::SendJob].Flag, True);
    EXPECT_TRUE(prop.calls.contains(QStringLiteral("rec_state 3 True -1")));
}

TEST_F(DispatchTest, ChatAndReconnectRepliesAfterAMatchFrameKeepTheSessionBytes)
{
    for (int type : {19, 29}) {
        SCOPED_TRACE(type);
        c.conn.SessionBytes = {0x01, 0x02};
        feed(F(80, 0, 0, {}, {{260, 0x11}, {261, 0x22}}));
        // A type 80 frame comes first, and neither reply type then replaces the session bytes 01
        // 02.
        feed(F(type, 0, 0, {0, 0, 0, 1}, {{260, 0x55}, {261, 0x66}}));
        EXPECT_EQ(c.conn.SessionBytes, (std::array<uint8_t, 2>{0x01, 0x02}));
    }
}

TEST_F(DispatchTest, PluginFramesReachOnlyARunningPlugin)
{
    fake::FakePropPlugin& prop = runProp();
    std::vector<int> handed;
    c.tableEvents.matchFrame.listen([&](const MatchFrameReceived& e) { handed.push_back(e.frame.type()); });
    const int types[] = {44, 45, 46, 71, 100, 8, 255};
    // With PropState 0 none of the types reaches Rec_MSG and Msg46Seen stays False.
    c.rewards.PropState = 0;
    for (int t : types)
        feed(F(t));
    EXPECT_TRUE(prop.callsOf("Rec_MSG").isEmpty());
    EXPECT_EQ(c.play.Msg46Seen, False);

    c.rewards.PropState = 1;
    for (int t : types)
        feed(F(t));
    feed(F(47));
    QStringList want;
    for (int t : types)
        want << QStringLiteral("Rec_MSG %1").arg(t);
    // With PropState 1 each listed type is forwarded in order, type 46 also sets Msg46Seen, and
    // type 47 still goes only to the match handler.
    EXPECT_EQ(prop.callsOf("Rec_MSG"), want);
    EXPECT_EQ(c.play.Msg46Seen, True);
    EXPECT_EQ(handed, std::vector<int>{47});
}

TEST_F(DispatchTest, AFaultInsideABranchAbandonsOnlyThatBranch)
{
    // The plug-in throws from Rec_MSG, and exactly one fault is expected to be reported rather
    // than thrown out of feed().
    runProp().throwIn << QStringLiteral("Rec_MSG");
    {
        test::ExpectFaults expect(1);
        EXPECT_NO_THROW(feed(F(44, 0, 0, {}, {{260, 0x31}, {261, 0x32}})));
    }
    // Reported by the plug-in guard, with what the plug-in threw.
    EXPECT_EQ(LastFault(), QStringLiteral("torvelle.table prop plug-in Rec_MSG: Rec_MSG failed"));
    // The session bytes were copied before the plug-in branch threw, so they keep 0x31 and 0x32.
    EXPECT_EQ(c.conn.SessionBytes, (std::array<uint8_t, 2>{0x31, 0x32}));   // the prologue ran
    feed(F(18, 0, 0, {3, 0x1F, 0, 1}));   // the next frame is dispatched as usual
    EXPECT_EQ(c.play.TurnSeconds, 15);
}

} // namespace
} // namespace torvelle::testing
