// The prop plug-in bridge driven as the server and the plug-in do: user
// records start it, its outputs reach the chat, the table and the server,
// and the treasure-chest scene runs from the hand's prizes to the
// settlement.
#include "play/play_fixture.h"
#include "support/ExpectFaults.h"

#include "chat/ChatWindows.h"
#include "input/TableKeys.h"
#include "platform/Faults.h"
#include "props/PropBridge.h"
#include "props/PropShows.h"
#include "rewards/GoodsWindow.h"
#include "rewards/PropScene.h"
#include "window/WindowFrame.h"
#include "wire/ServerMessages.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

// Each test starts from a table whose user is alice and whose Prop_swicth is 1; the cases in
// WithoutALibraryOrPermissionNoPluginStarts show that with the switch at 0 no plug-in starts.
class PropBridge : public PlayTest {
protected:
    // Tests drive the plug-in through its fields (outputs, score, layout, throwIn, userResult) and
    // check what it was asked through calls and methods().
    fake::FakePropPlugin prop;

    PropBridge()
    {
        // This name is the second word of every Initdll call checked below.
        c.conn.Args.UserName = QStringLiteral("alice");
        c.conn.Args.Prop_swicth = 1;
        rewards::WirePropScene(c);
        auto& l = prop.layout;
        // Fifteen chests in five columns of three rows, column k % 5 and row k / 5: chest 7 sits
        // at (2 + 240, 204 + 100) = (242, 304), and chests 0 to 4 form the first row at y 204.
        for (int k = 0; k < 15; ++k)
            l.chestPos[static_cast<std::size_t>(k)] = {2 + 120 * (k % 5), 204 + 100 * (k / 5)};
        l.chestSize = {60, 60};
        // A picked chest is centred on this point: with 60 by 60 chests it lands at (512 - 30, 384
        // - 30) = (482, 354).
        l.chestTarget = {512, 384};
        // The label is centred on x 512 at y 300: a caption 252 wide starts at 512 - 126 = 386,
        // one 308 wide at 358.
        l.textPos = {512, 300};
        // The opening's timer interval in ms and its number of ticks: nineteen fires leave it
        // running, the twentieth ends it.
        l.timing = {100, 20};
        l.prizeSize = {40, 40};
        // One target per seat, used as the top-left corner of a 40 by 40 prize: seat 0 ends at
        // (500, 600, 40, 40), seat 3 at (500, 100, 40, 40).
        l.prizeTarget = {{{500, 600}, {900, 300}, {100, 300}, {500, 100}}};
    }

    // A user record of the player (seat bit 4 in the frame); byte 255 set
    // keeps the plug-in off.
    void userRecord(int byte255 = 0) { receive({20, 4, 0, {}, {{255, byte255}}}); }

    // Starts the plug-in with chests (state 2, where a refused GetBaoInfo leaves 1) and clears the
    // call log so that later checks see only the test's own calls.
    void startWithChests()
    {
        w.plugins().install(prop);
        userRecord();
        ASSERT_EQ(c.rewards.PropState, 2);
        prop.calls.clear();
    }

    ui::Image& chest(int k) { return f.ImgProp(k); }
    QRectF rectOf(const ui::Control& ctl) { return {ctl.Left, ctl.Top, ctl.Width, ctl.Height}; }
    // The prizes arrive: GetScoreInfo answers on the tick after message 46.
    void prizes(std::initializer_list<std::pair<int, const char*>> chests, double ownGold = 0)
    {
        // Cleared first so that chests and gold set by an earlier call do not carry into this one.
        prop.score = {};
        // Own gold ends up in the final caption: prize text "a" with 300 gold reads "a300金币".
        prop.score.gold[0] = ownGold;
        for (auto [seat, text] : chests)
            prop.score.chests[0][static_cast<std::size_t>(seat)] = QString::fromUtf8(text);
        // Both flags are set before ServeScoreWait, which then fetches the score as on the tick
        // after message 46.
        c.play.ScoreWait = True;
        c.play.Msg46Seen = True;
        play::ServeScoreWait(c);
    }
    // Twenty steps lower the caption's countdown by one, so 5 reaches 0 after a hundred.
    void countdown(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            play::StepChestCountdown(c);
    }
    // Stops as soon as the timer is off, so asking for more fires than the opening has does no
    // harm.
    void fireProp(int times)
    {
        for (int i = 0; i < times && f.TimerProp.enabled(); ++i)
            f.TimerProp.fire();
    }
    // A user record of carol with gold, which the plug-in is told of.
    void goldRecord()
    {
        // With prop.userResult false this record is refused, which stops the plug-in;
        // ThePluginStoppedDuringAFlightEndsTheScene relies on that.
        wire::UserFrame u;
        u.rawSeat = Carol;
        u.record.NickName = QStringLiteral("carol");
        u.record.AccountName = QStringLiteral("carol");
        u.record.Gold = 500;
        feed(wire::EncodeUserFrame(u));
    }
    // The ready countdown's soft timer being flagged is taken as the settlement being on screen.
    bool settlementShown() { return c.conn.SoftTimers[connection::ReadyCountdown].Flag != 0; }
};

// In each case the state ends at -1 and nothing is created; the bank button shows only when byte
// 255 is 0 and the switch is on, whether or not a library or a hand is there.
TEST_F(PropBridge, WithoutALibraryOrPermissionNoPluginStarts)
{
    struct Case { const char* name; bool installed; int byte255; bool handRunning; int swicth; };
    const Case cases[] = {{"no library", false, 0, true, 1}, {"byte 255", true, 1, true, 1},
                          {"byte 255 is 2", true, 2, true, 1}, {"no hand", true, 0, false, 1},
                          {"switch off", true, 0, true, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.rewards.PropState = 0;
        f.Bank.Visible = false;
        // When installed, the factory yields no object; the unchanged create count shows no case
        // even asked for one.
        w.plugins().install(k.installed ? fake::FakePropPluginHost::Factory([] { return nullptr; })
                                        : fake::FakePropPluginHost::Factory());
        const int creates = w.plugins().creates();
        c.conn.HandRunning = k.handRunning ? True : False;
        c.conn.Args.Prop_swicth = static_cast<int16_t>(k.swicth);
        userRecord(k.byte255);
        EXPECT_EQ(c.rewards.PropState, -1);
        EXPECT_EQ(w.plugins().creates(), creates);
        EXPECT_EQ(f.Bank.Visible, k.byte255 == 0 && k.swicth == 1);
    }
}

TEST_F(PropBridge, StartsWithTheRecordOfTheUser)
{
    w.plugins().install(prop);
    userRecord();
    // The first call carries the user name, and its fifth word is 1 at full scale (the scaled case
    // gives 2).
    EXPECT_EQ(prop.calls.first(), QStringLiteral("Initdll alice DLL window zevevazoz 1 0"));
    EXPECT_EQ(prop.calls.at(1), QStringLiteral("GetBaoInfo"));
    EXPECT_EQ(c.rewards.PropState, 2);
    EXPECT_EQ(c.rewards.VipToken, QStringLiteral("T0K"));
    EXPECT_TRUE(f.KeyPreview);
    EXPECT_TRUE(f.Bank.Visible);
    // All fifteen chest pictures are created at start, hidden and disabled until prizes arrive.
    for (int k = 0; k <= 14; ++k) {
        ASSERT_TRUE(f.ImgProp.exists(k)) << k;
        EXPECT_FALSE(chest(k).Visible);
        EXPECT_FALSE(chest(k).Enabled);
    }
}

TEST_F(PropBridge, TheStartsOutcomes)
{
    struct Case { const char* name; bool bao; bool init; QString throwIn; double yScale; int state; QString initCall; bool held; };
    // State 1 when GetBaoInfo refuses, 0 and a released object when Initdll refuses, -1 with the
    // object kept when either throws.
    const Case cases[] = {
        {"no chests", false, true, {}, 1.0, 1, "Initdll alice DLL window zevevazoz 1 0", true},
        {"scaled", true, true, {}, 0.78125, 2, "Initdll alice DLL window zevevazoz 2 0", true},
        {"refused", true, false, {}, 1.0, 0, "Initdll alice DLL window zevevazoz 1 0", false},
        {"Initdll throws", true, true, "Initdll", 1.0, -1, "Initdll alice DLL window zevevazoz 1 0", true},
        {"GetBaoInfo throws", true, true, "GetBaoInfo", 1.0, -1, "Initdll alice DLL window zevevazoz 1 0", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // One fault is expected only in the cases where a method throws.
        test::ExpectFaults expect(k.throwIn.isEmpty() ? 0 : 1);
        c.rewards.PropState = 0;
        // Dropping the held object makes each case create and start a new one.
        c.rewards.PropObj.reset();
        prop.calls.clear();
        prop.baoResult = k.bao;
        prop.initResult = k.init;
        prop.throwIn = k.throwIn.isEmpty() ? QSet<QString>{} : QSet<QString>{k.throwIn};
        c.view.YScale = k.yScale;
        w.plugins().install(prop);
        userRecord();
        EXPECT_EQ(c.rewards.PropState, k.state);
        EXPECT_EQ(prop.calls.first(), k.initCall);
        EXPECT_EQ(c.rewards.PropObj != nullptr, k.held);
        EXPECT_EQ(prop.calls.contains("released"), !k.held);
    }
}

// A failed creation leaves state 0 and makes no call, so the next user record tries again, which
// is the second create.
TEST_F(PropBridge, AnObjectThatCannotBeCreatedIsTriedAgain)
{
    prop.failCreate = true;
    w.plugins().install(prop);
    userRecord();
    EXPECT_EQ(c.rewards.PropState, 0);
    EXPECT_TRUE(prop.calls.isEmpty());
    prop.failCreate = false;
    userRecord();
    EXPECT_EQ(c.rewards.PropState, 2);
    EXPECT_EQ(w.plugins().creates(), 2);
}

// Exiting calls InitExit 0, turns the timer and label off and keeps only picture 0, hidden; the
// next start reuses the held object.
TEST_F(PropBridge, StoppingKeepsTheObjectForTheNextStart)
{
    startWithChests();
    f.TimerProp.setEnabled(true);
    f.LbProp.Visible = true;
    rewards::ExitPropPlugin(c, 0);
    EXPECT_EQ(prop.calls, QStringList{"InitExit 0"});
    EXPECT_EQ(c.rewards.PropState, 0);
    EXPECT_FALSE(f.TimerProp.enabled());
    EXPECT_FALSE(f.LbProp.Visible);
    EXPECT_TRUE(f.ImgProp.exists(0));
    EXPECT_FALSE(f.ImgProp.exists(1));
    EXPECT_FALSE(f.ImgProp(0).Visible);

    const int creates = w.plugins().creates();
    prop.calls.clear();
    userRecord();
    EXPECT_EQ(w.plugins().creates(), creates);
    EXPECT_EQ(prop.methods().mid(0, 2), (QStringList{"Initdll", "GetBaoInfo"}));

    // From state 0 or -1 exiting calls nothing on the plug-in.
    for (int state : {0, -1}) {
        c.rewards.PropState = static_cast<int16_t>(state);
        prop.calls.clear();
        rewards::ExitPropPlugin(c, 0);
        EXPECT_TRUE(prop.calls.isEmpty());
    }
}

// Builds one plug-in output of the given kind, text, rect and parameters.
PropOutput Out(int kind, const QString& text, std::vector<int32_t> rect = {}, std::vector<int32_t> params = {})
{
    PropOutput o;
    o.kind = kind;
    o.text = text;
    o.rect = std::move(rect);
    o.params = std::move(params);
    return o;
}

// The pump calls CheckSendBuff once and then GetSendBuff once for each of the three outputs.
TEST_F(PropBridge, ThePumpShowsTheOutputsOfOneTick)
{
    startWithChests();
    prop.outputs = {Out(0, QStringLiteral("提示")), Out(1, "X", {200, 40, 100, 50}, {100, 30, 12, 255, 2}),
                    Out(3, "2")};
    ASSERT_TRUE(play::PumpPropPlugin(c));
    EXPECT_EQ(prop.methods(), (QStringList{"CheckSendBuff", "GetSendBuff", "GetSendBuff", "GetSendBuff"}));
    EXPECT_TRUE(c.chat.Talk->Text1.List(c.chat.Talk->Text1.ListCount() - 1).contains(QStringLiteral("提示")));
    EXPECT_EQ(f.Sysmsg(0).List(0), QStringLiteral("提示"));
    auto& lb = f.LbProp;
    // The rect is read as width, height, left, top: {200, 40, 100, 50} places the label at (100,
    // 50), 200 by 40.
    EXPECT_EQ(rectOf(lb), QRectF(100, 50, 200, 40));
    EXPECT_EQ(lb.FontSize, 12);
    EXPECT_EQ(lb.ForeColor, 255);
    EXPECT_EQ(lb.Alignment, ui::AlignCenter);
    EXPECT_EQ(lb.caption(), "X");
    EXPECT_TRUE(lb.Visible);
    // The first parameter sets the hide timer's interval; the label hides on the thirtieth fire,
    // the second parameter being 30.
    EXPECT_EQ(f.TimerProp.interval(), 100);
    fireProp(29);
    EXPECT_TRUE(lb.Visible);
    fireProp(1);
    EXPECT_FALSE(lb.Visible);
    EXPECT_FALSE(f.TimerProp.enabled());

    // Without an interval the text stays.
    prop.outputs = {Out(1, "Y", {200, 40, 100, 50}, {0, 30, 12, 255, 2})};
    // With a first parameter of 0 no timer starts and the label stays shown.
    play::PumpPropPlugin(c);
    EXPECT_TRUE(lb.Visible);
    EXPECT_FALSE(f.TimerProp.enabled());
}

// None of these outputs reaches a listener of propOutput or the send queue.
TEST_F(PropBridge, OutputsThatDoNotFitAreDropped)
{
    startWithChests();
    QList<int> told;
    c.tableEvents.propOutput.listen([&](const PropOutputReceived& o) { told << o.kind; });
    prop.outputs = {Out(3, "3"), Out(5, "3"), Out(9, "x"), Out(4, "40000"), Out(1, "no rect", {1, 2}),
                    Out(0, ""), Out(2, "short frame")};
    play::PumpPropPlugin(c);
    EXPECT_TRUE(told.isEmpty());
    EXPECT_TRUE(queued().isEmpty());
}

// The first deal of a hand hides the chests and label, clears the prize lines and gold and calls
// InitShowNext True; a second deal in the same hand leaves all of it as it is.
TEST_F(PropBridge, TheFirstDealPutsTheShowsAwayOnceAHand)
{
    startWithChests();
    chest(3).Visible = true;
    f.LbProp.Visible = true;
    c.rewards.PrizeLines = {"a"};
    c.play.PrizeGold[1] = 5;
    t.Players[0].sum = 0;
    receive({1, Own, 0, {}, {{16, 0x11}, {17, 0x12}, {18, 0x13}, {19, 0x14}}});
    EXPECT_FALSE(chest(3).Visible);
    EXPECT_FALSE(f.LbProp.Visible);
    EXPECT_TRUE(c.rewards.PrizeLines.empty());
    EXPECT_EQ(c.play.PrizeGold[1], 0);
    EXPECT_EQ(prop.callsOf("InitShowNext"), QStringList{"InitShowNext True"});
    t.Players[0].sum = 0;
    chest(3).Visible = true;
    receive({1, Own, 0, {}, {{16, 0x11}, {17, 0x12}, {18, 0x13}, {19, 0x14}}});
    EXPECT_TRUE(chest(3).Visible);   // once a hand
}

// With no chest at any seat InitShowNext False is called at once and no picking starts.
TEST_F(PropBridge, NoChestShowsTheSettlementAtOnce)
{
    startWithChests();
    prizes({});
    EXPECT_EQ(prop.callsOf("InitShowNext"), QStringList{"InitShowNext False"});
    EXPECT_FALSE(c.play.ChestPicking);
    EXPECT_FALSE(f.LbProp.Visible);
}

TEST_F(PropBridge, ThePlayersChestIsPickedAndOpened)
{
    startWithChests();
    prizes({{0, "a"}});
    for (int k = 0; k <= 4; ++k) {
        EXPECT_EQ(rectOf(chest(k)), QRectF(2 + 120 * k, 204, 60, 60)) << k;
        EXPECT_TRUE(chest(k).Visible && chest(k).Enabled) << k;
    }
    EXPECT_EQ(f.LbProp.caption(), QStringLiteral("请选择一个宝箱打开\r\n5"));
    EXPECT_EQ(rectOf(f.LbProp), QRectF(386, 300, 252, 50));
    EXPECT_EQ(f.LbProp.Alignment, ui::AlignCenter);

    // Clicking hides all five chests, centres chest 2 on the target and starts the opening with
    // ShowGif 1 True at the layout's 100 ms.
    f.ImgProp.onClick(2);
    for (int k = 0; k <= 4; ++k)
        EXPECT_FALSE(chest(k).Visible) << k;
    EXPECT_EQ(rectOf(chest(2)), QRectF(482, 354, 60, 60));
    EXPECT_EQ(prop.callsOf("ShowGif"), QStringList{"ShowGif 1 True"});
    EXPECT_EQ(f.TimerProp.interval(), 100);
    EXPECT_TRUE(f.TimerProp.enabled());
    // Once a chest is picked further clicks are ignored and the pick stays 2.
    f.ImgProp.onClick(3);   // a second click does nothing
    EXPECT_EQ(c.play.Prop_BaoChs[0], 2);

    countdown(20);
    EXPECT_FALSE(c.play.ChestPicking);
    fireProp(19);
    EXPECT_TRUE(c.play.ChestAniOn);
    // The last fire ends the opening with ShowGif 1 False and turns the chest into the prize at
    // seat 0's target.
    fireProp(1);
    EXPECT_FALSE(c.play.ChestAniOn);
    EXPECT_EQ(prop.callsOf("ShowGif"), (QStringList{"ShowGif 1 True", "ShowGif 1 False"}));
    EXPECT_EQ(rectOf(chest(2)), QRectF(500, 600, 40, 40));   // the prize at the player's seat
    EXPECT_TRUE(chest(2).Visible);
    EXPECT_EQ(prop.callsOf("InitShowNext"), QStringList{"InitShowNext False"});
    EXPECT_FALSE(f.LbProp.Visible);
}

TEST_F(PropBridge, AnUnclickedChestIsPickedForThePlayer)
{
    startWithChests();
    // The scripted random value decides the chest picked when the countdown runs out; here it is
    // chest 2.
    w.random().script({0.6});
    prizes({{0, "a"}});
    QStringList captions;
    for (int s = 0; s < 4; ++s) {
        countdown(20);
        captions << f.LbProp.caption().section("\r\n", 1);
    }
    EXPECT_EQ(captions, (QStringList{"4", "3", "2", "1"}));
    EXPECT_FALSE(c.play.ChestAniOn);
    // At 0 the chest is picked for the player and its opening starts at once.
    countdown(20);   // "0": the chest is picked, the prize text takes the label
    EXPECT_EQ(c.play.Prop_BaoChs[0], 2);
    EXPECT_TRUE(c.play.ChestAniOn);
}

TEST_F(PropBridge, OtherSeatsChestsAreDrawnAndFlyOneAfterTheOther)
{
    startWithChests();
    // The two scripted values pick chest 0 for seat 1 and chest 9 for seat 3.
    w.random().script({0.0, 0.9});
    prizes({{1, "a"}, {3, "b"}}, 50);
    // Other seats' chests are shown but disabled, so the player cannot click them.
    for (int k = 0; k <= 9; ++k)
        EXPECT_TRUE(chest(k).Visible && !chest(k).Enabled) << k;
    EXPECT_EQ(c.play.Prop_BaoChs[1], 0);
    EXPECT_EQ(c.play.Prop_BaoChs[3], 9);
    EXPECT_EQ(f.LbProp.caption(), QStringLiteral("请等待其他玩家打开宝箱\r\n5"));
    EXPECT_EQ(rectOf(f.LbProp), QRectF(358, 300, 308, 50));
    // After forty steps the caption changes to its second text, counting from 3.
    countdown(40);
    EXPECT_EQ(f.LbProp.caption(), QStringLiteral("请等待玩家打开宝箱\r\n3"));
    EXPECT_FALSE(c.play.ChestAniOn);
    countdown(20);
    EXPECT_TRUE(c.play.ChestAniOn);
    for (int k = 0; k <= 9; ++k)
        EXPECT_FALSE(chest(k).Visible) << k;
    // After twenty fires both prizes have reached their seats' targets.
    fireProp(20);
    EXPECT_EQ(rectOf(chest(0)), QRectF(900, 300, 40, 40));
    EXPECT_EQ(rectOf(chest(9)), QRectF(500, 100, 40, 40));
}

// A tick count of 0 still gives one fire, which ends the opening and the timer.
TEST_F(PropBridge, AnOpeningOfNoTicksEndsOnTheFirst)
{
    prop.layout.timing = {100, 0};
    startWithChests();
    prizes({{0, "a"}});
    f.ImgProp.onClick(0);
    fireProp(1);
    EXPECT_FALSE(c.play.ChestAniOn);
    EXPECT_FALSE(f.TimerProp.enabled());
}

TEST_F(PropBridge, ThePluginStoppedDuringAFlightEndsTheScene)
{
    // The plug-in refuses a user record that arrives while a picture flies:
    // it stops, and its chest pictures go with it.
    enum When { Never, ChestFlight, PrizeFlight };
    for (When when : {Never, ChestFlight, PrizeFlight}) {
        SCOPED_TRACE(int(when));
        // The state and the settlement flag are reset so each case starts its scene fresh.
        c.rewards.PropState = 0;
        c.conn.SoftTimers[connection::ReadyCountdown].Flag = False;
        prop.userResult = false;
        startWithChests();
        prizes({{0, "a"}}, 300);
        // Posted work runs during the next wait, so the refused record arrives while the chest or
        // the prize flies.
        auto stopDuringNextWait = [&] { w.post([&] { goldRecord(); }); };
        if (when == ChestFlight)
            stopDuringNextWait();
        f.ImgProp.onClick(2);
        fireProp(19);
        if (when == PrizeFlight)
            stopDuringNextWait();
        fireProp(1);
        // A stop mid-flight leaves state -1, removes chest 2 and shows no settlement; when stopped
        // during the chest flight ShowGif is never called.
        EXPECT_EQ(c.rewards.PropState, when == Never ? 2 : -1);
        EXPECT_EQ(f.ImgProp.exists(2), when == Never);
        EXPECT_FALSE(c.play.ChestAniOn);
        EXPECT_FALSE(f.TimerProp.enabled());
        EXPECT_EQ(prop.callsOf("ShowGif").size(), when == ChestFlight ? 0 : 2);
        EXPECT_EQ(settlementShown(), when == Never);
    }
}

TEST_F(PropBridge, TheOpeningsTimingIsTakenWithinBounds)
{
    struct Case { int16_t interval, ticks; int shownInterval, fires; };
    // An interval of 0 or less becomes 50 ms, and a tick count of 0 or less gives a single fire.
    const Case cases[] = {{100, 20, 100, 20}, {0, 20, 50, 20}, {-7, 3, 50, 3}, {100, 0, 100, 1}, {100, -4, 100, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.interval << " ms, " << k.ticks << " ticks");
        prop.layout.timing = {k.interval, k.ticks};
        c.rewards.PropState = 0;
        c.rewards.PropObj.reset();
        startWithChests();
        prizes({{0, "a"}}, 300);
        f.ImgProp.onClick(0);
        EXPECT_EQ(f.TimerProp.interval(), k.shownInterval);
        int fires = 0;
        for (; f.TimerProp.enabled() && fires < 100; ++fires)
            f.TimerProp.fire();
        EXPECT_EQ(fires, k.fires);
        EXPECT_FALSE(c.play.ChestAniOn);
        // The caption ends on the prize text with the own gold, whatever the timing.
        EXPECT_EQ(f.LbProp.caption(), QStringLiteral("a300金币"));   // the final line, not a step of the count
    }
}

TEST_F(PropBridge, WhatACallIntoThePluginThrowsIsCaughtAndReported)
{
    struct Case { QString method; std::function<void()> act; std::function<bool()> wentOn; };
    const Case cases[] = {
        {"setbankstate", [&] { rewards::Bank_Click(c); }, [&] { return true; }},
        {"FixBuffPos", [&] { connection::Form_Resize(c); }, [&] { return true; }},
        {"SetKeyDown", [&] { int f2 = 113; view::Chat_KeyDown(c, f2, 0); }, [&] { return true; }},
        {"ShowGif", [&] { prizes({{0, "a"}}); f.ImgProp.onClick(1); }, [&] { return c.play.ChestAniOn != 0; }},
        {"InitExit", [&] { rewards::ExitPropPlugin(c, 0); }, [&] { return c.rewards.PropState == 0; }},
    };
    // Every case runs twice, once with throwForeign set and once without.
    for (bool foreign : {false, true})
        for (const Case& k : cases) {
            SCOPED_TRACE(qPrintable(k.method));
            c.rewards.PropState = 0;
            c.play.OwnChestClicked = False;
            startWithChests();
            prop.throwIn = {k.method};
            prop.throwForeign = foreign;
            {
                // Exactly one fault is reported, and the action itself must not throw.
                test::ExpectFaults expect(1);
                EXPECT_NO_THROW(k.act());
            }
            // The fault text starts with the plug-in prefix and the method's name followed by a
            // colon.
            EXPECT_TRUE(LastFault().startsWith(QStringLiteral("torvelle.table prop plug-in ") + k.method + ": "))
                << qPrintable(LastFault());
            EXPECT_TRUE(prop.methods().contains(k.method));
            EXPECT_TRUE(k.wentOn());
            // Cleared so that the next case's start does not throw.
            prop.throwIn.clear();
        }
}

} // namespace
} // namespace torvelle::testing
