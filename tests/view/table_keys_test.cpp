// The table window's keys in their four handlers: the boss key, the
// plug-in's function keys, Esc on the table and the Alt+C shortcut.
#include "play/play_fixture.h"

#include "input/TableKeys.h"
#include "play/Countdowns.h"
#include "props/PropBridge.h"
#include "rewards/PendingServices.h"
#include "support/ExpectFaults.h"
#include "ui/Input.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace torvelle::testing {
namespace {

// Wires the key handlers, counts the form's resize callbacks and gives the turn eight seconds, so
// a boss key that clears TurnSeconds shows up as 0.
class TableKeys : public PlayTest {
protected:
    int resizes = 0;
    TableKeys()
    {
        c.conn.HallTitle = QStringLiteral("Vemba山庄");
        view::WireTableKeys(c);
        f.onResize = [this] { ++resizes; };
        f.Show();
        c.play.TurnSeconds = 8;
    }
    // Counts the hall messages carrying the minimise command; tests compare the count before and
    // after a key.
    int hallMinimised()
    {
        int n = 0;
        for (const auto& o : w.hall().outgoing())
            n += o.wParam == hallmsg::ScMinimize;
        return n;
    }
    // Every window the boss key may close, shown.
    void showAll()
    {
        // Hovering seat 1's head picture brings up the information card, which each case expects
        // to be either unloaded or still loaded but hidden.
        view::Tou_MouseMove(c, 1);
        c.chat.Talk->Show();
        c.chat.huifu->Show();
        c.settings.VosSet.get().Show();
        c.settings.FrmRule.get().Show();
        c.chat.frmBiaoqing->Show();
        c.frmExit.Show();
        c.boards.Hero.Show();
        c.boards.Score.Show();
    }
    // A form counts as up only when it is both loaded and visible.
    bool up(const ui::Form& k) { return k.isLoaded() && k.Visible; }
};

TEST_F(TableKeys, BossKeyInEachHandler)
{
    enum Handler { Window, ChatBox, Table, Line };
    struct Case {
        Handler h;
        int turnSeconds;
        bool cardUnloaded, huifuHidden, sideHidden, boardsHidden, ruleHidden, exitUnloaded;
    };
    // Each row gives the handler that gets F1, TurnSeconds afterwards, and which windows end up
    // closed. The window handler keeps 8 seconds and closes only the card and the reply box; the
    // line handler closes and unloads everything.
    const Case cases[] = {
        {Window, 8, true, true, false, false, false, false},
        {ChatBox, 0, false, false, true, true, false, false},
        {Table, 0, false, false, true, true, false, false},
        {Line, 0, true, true, true, true, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.h));
        // Resets the state the previous case left behind: a minimised window, BossKeyDown set and
        // TurnSeconds cleared.
        c.view.MainForm.setWindowState(ui::StateNormal);
        c.play.TurnSeconds = 8;
        c.play.BossKeyDown = False;
        auto& prop = runProp();
        showAll();
        const int halls = hallMinimised(), before = resizes;
        int code = view::KeyF1;
        switch (k.h) {
        case Window: view::Form_KeyDown(c, code, 0); break;
        case ChatBox: view::Chat_KeyDown(c, code, 0); break;
        case Table: view::Pic1_KeyDown(c, code, 0); break;
        case Line: view::Sysmsg_KeyDown(c, 1, code, 0); break;
        }
        EXPECT_TRUE(c.play.BossKeyDown);
        EXPECT_EQ(f.WindowState, ui::StateMinimized);
        EXPECT_EQ(resizes, before + 1);
        EXPECT_EQ(hallMinimised(), halls + 1);
        EXPECT_EQ(c.play.TurnSeconds, k.turnSeconds);
        // runProp is called again for each case, so the calls hold only this key: F1, code 112,
        // once.
        EXPECT_EQ(prop.calls, QStringList{"SetKeyDown 112"});
        EXPECT_FALSE(up(*c.chat.Talk));
        EXPECT_EQ(c.Information.isLoaded(), !k.cardUnloaded);
        EXPECT_FALSE(c.Information.isLoaded() && c.Information->Visible);
        EXPECT_EQ(!up(*c.chat.huifu), k.huifuHidden);
        EXPECT_EQ(!up(c.settings.VosSet.get()), k.sideHidden);
        EXPECT_EQ(!up(c.frmExit), k.sideHidden);
        EXPECT_EQ(!c.frmExit.isLoaded(), k.exitUnloaded);
        EXPECT_EQ(!up(c.boards.Hero), k.boardsHidden);
        EXPECT_EQ(!up(c.boards.Score), k.boardsHidden);
        EXPECT_EQ(!up(c.settings.FrmRule.get()), k.ruleHidden);
        EXPECT_EQ(!up(c.chat.frmBiaoqing.get()), k.ruleHidden);
    }
}

// The plug-in throws on SetKeyDown. In each of the three handlers the fault is reported once, and
// the handler still minimises the window and sets BossKeyDown.
TEST_F(TableKeys, FailingPluginCallEndsOnlyItsStep)
{
    runProp().throwIn << QStringLiteral("SetKeyDown");
    for (int h = 0; h < 3; ++h) {
        SCOPED_TRACE(h);
        test::ExpectFaults expect(1);
        c.view.MainForm.setWindowState(ui::StateNormal);
        c.boards.Score.Show();
        int code = view::KeyF1;
        if (h == 0) view::Form_KeyDown(c, code, 0);
        if (h == 1) view::Chat_KeyDown(c, code, 0);
        if (h == 2) view::Pic1_KeyDown(c, code, 0);
        EXPECT_EQ(f.WindowState, ui::StateMinimized);
        EXPECT_TRUE(c.play.BossKeyDown);
    }
    // The score window was hidden despite the throw.
    EXPECT_FALSE(c.boards.Score.Visible);
}

TEST_F(TableKeys, FunctionKeysReachThePluginThroughPreviewAndChatBox)
{
    fake::FakePropPlugin prop;
    w.plugins().install(prop);
    c.conn.HandRunning = True;
    ASSERT_TRUE(rewards::InitGameDll(c));
    EXPECT_TRUE(f.KeyPreview);   // the plug-in start turns the preview on
    prop.calls.clear();
    f.Chat.SetFocus();
    ui::keyDown(f, view::KeyF1);
    // With the preview on, F1 typed in the chat box reaches the plug-in twice, once through the
    // form's preview and once through the box, and the hall is minimised twice.
    EXPECT_EQ(prop.calls, (QStringList{"SetKeyDown 112", "SetKeyDown 112"}));
    EXPECT_EQ(hallMinimised(), 2);
    EXPECT_EQ(c.play.TurnSeconds, 0);
    prop.calls.clear();
    ui::keyDown(f, 113);                 // F2 in the chat box: from the box only
    EXPECT_EQ(prop.calls, QStringList{"SetKeyDown 113"});
    prop.calls.clear();
    f.Pic1.SetFocus();
    ui::keyDown(f, 113);                 // F2 on the table: from the window only
    EXPECT_EQ(prop.calls, QStringList{"SetKeyDown 113"});
    // With PropState 0, keys 113 to 117 send nothing to the plug-in and minimise nothing.
    c.rewards.PropState = 0;
    prop.calls.clear();
    for (int k = 113; k <= 117; ++k)
        ui::keyDown(f, k);
    EXPECT_TRUE(prop.calls.isEmpty());
    EXPECT_EQ(hallMinimised(), 2);
}

TEST_F(TableKeys, PressOnTheTableOrAPictureOnItGivesTheTableTheKeys)
{
    f.Chat.SetFocus();
    // A click on the table takes the focus away from the chat box.
    ui::click(f.Pic1, 5, 5);
    EXPECT_EQ(f.ActiveControl, &f.Pic1);
    EXPECT_FALSE(view::ChatFocused(c));
    f.Chat.SetFocus();
    EXPECT_TRUE(view::ChatFocused(c));
    // Seat 1's head picture is raised over the table. A click just inside its corner, measured
    // from the table's pixel origin, still gives the table the focus.
    f.Tou(1).Visible = true;
    f.Tou(1).ZOrder(0);
    const QPointF o = ui::pixelOrigin(f.Tou(1)) - ui::pixelOrigin(f.Pic1);
    ui::click(f.Pic1, o.x() + 1, o.y() + 1);
    EXPECT_EQ(f.ActiveControl, &f.Pic1);
}

TEST_F(TableKeys, EscClosesPanelsOrTogglesTheExitDialog)
{
    auto& prop = runProp();
    auto esc = [&] { view::Pic1_KeyDown(c, view::KeyEsc, 0); };
    f.Pic_buy.Visible = f.Pic_matchDetail.Visible = false;
    f.Pic_sortDetail.Visible = f.Pic_chipinfo.Visible = f.Pic_prizesort.Visible = true;
    esc();
    EXPECT_FALSE(f.Pic_sortDetail.Visible);
    EXPECT_FALSE(f.Pic_chipinfo.Visible);
    EXPECT_TRUE(f.Pic_prizesort.Visible);   // one purchase or prize panel per key
    EXPECT_FALSE(c.frmExit.Visible);
    // Each Esc while the plug-in runs sends one setbankstate 2. Eight presses give eight calls,
    // and the press made with PropState 0 adds none.
    EXPECT_EQ(prop.calls, QStringList{"setbankstate 2"});
    f.Pic_prizesort.Visible = false;

    f.Pic_matchDetail.Visible = true;       // a tournament panel does not end the key
    // While in a game, the exit dialog shows Label2; watch mode hides it again.
    c.conn.InGame = True;
    esc();
    EXPECT_FALSE(f.Pic_matchDetail.Visible);
    EXPECT_TRUE(c.frmExit.Visible);
    EXPECT_EQ(c.frmExit.owner(), &f);
    EXPECT_TRUE(c.frmExit.Label2.Visible);
    esc();
    EXPECT_FALSE(c.frmExit.Visible);
    c.conn.WatchMode = True;
    esc();
    EXPECT_FALSE(c.frmExit.Label2.Visible);
    esc();
    c.view.AniOn = True;                    // the 3-2-1 animation: only Label3
    esc();
    EXPECT_FALSE(c.frmExit.Label1.Visible);
    EXPECT_FALSE(c.frmExit.Label2.Visible);
    EXPECT_TRUE(c.frmExit.Label3.Visible);
    esc();
    c.view.AniOn = False;
    c.conn.WatchMode = False;
    esc();                                   // Label3 is not put back
    EXPECT_TRUE(c.frmExit.Label3.Visible);
    EXPECT_TRUE(c.frmExit.Label2.Visible);
    EXPECT_EQ(prop.calls.size(), 8);
    c.rewards.PropState = 0;
    esc();
    EXPECT_EQ(prop.calls.size(), 8);
}

TEST_F(TableKeys, AltAndCOpenTheChatHistory)
{
    f.Move(1500, 750);
    f.Pic1.Move(120, 300, 15360, 11520);
    // Codes 18 and 67 as Alt and C: either order opens the history, as does a repeated Alt or an
    // Esc between them, but 88 between them does not.
    struct Case { std::vector<int> keys; bool opens; };
    const Case cases[] = {
        {{18, 67}, true}, {{67, 18}, true}, {{18, 18, 67}, true}, {{18, 88, 67}, false}, {{18, 27, 67}, true},
    };
    for (const Case& k : cases) {
        c.chat.Talk->Hide();
        // The two-flag key state is reset for each case; a successful open leaves both flags at 0.
        c.view.AltCState = {0, 0};
        for (int code : k.keys)
            view::Pic1_KeyDown(c, code, 0);
        EXPECT_EQ(c.chat.Talk->Visible, k.opens) << k.keys.size();
        if (!k.opens) continue;
        // Left is 1500 + 120 + 0.3 x 15360 = 6228; top is 750 + 300 + 0.62 x 11520 + 120 = 8312.4.
        EXPECT_DOUBLE_EQ(c.chat.Talk->Left, 1500 + 120 + 0.3 * 15360);
        EXPECT_DOUBLE_EQ(c.chat.Talk->Top, 750 + 300 + 0.62 * 11520 + 120);
        EXPECT_EQ(c.chat.Talk->owner(), &f);
        EXPECT_EQ(c.view.AltCState, (std::array<int16_t, 2>{0, 0}));
    }
}

} // namespace
} // namespace torvelle::testing

namespace torvelle::testing {
namespace {

TEST_F(TableKeys, TimeOutLimitPressesTheBossKeyBeforeTheAutomaticPlay)
{
    rewards::WirePendingServices(c);
    fake::FakePropPlugin& p = runProp();
    // With two time-outs already counted against a limit of three, this time-out presses the boss
    // key before the automatic pass and discard.
    c.play.TimeoutLimit = 3;
    c.play.TimeoutCount = 2;
    giveOwnHand({0x21, 0x22});
    ownTimeout();
    // The tick's call, then the table's boss key; then the pass and discard.
    EXPECT_EQ(p.calls, (QStringList{"SetKeyDown 112", "SetKeyDown 112"}));
    EXPECT_EQ(f.WindowState, ui::StateMinimized);
    // TurnSeconds is cleared by the boss key, as with F1.
    EXPECT_EQ(c.play.TurnSeconds, 0);
    EXPECT_EQ(sentFrames().size(), 2);
}

} // namespace
} // namespace torvelle::testing
