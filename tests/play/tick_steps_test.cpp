// The countdowns and the handed-over work of the 50 ms tick: the boss key
// after repeated time-outs, the laid-down time-out, the seat-change
// animation, the clock's colours and warning sound, the plug-in pump, the
// chest choice and the VIP badges.
#include "play_fixture.h"

#include "app/Tick.h"
#include "connection/Jobs.h"
#include "connection/Senders.h"
#include "platform/Faults.h"
#include "play/AnDaoChooser.h"
#include "play/Countdowns.h"
#include "support/ExpectFaults.h"

#include <climits>
#include <deque>
#include <stdexcept>

namespace torvelle::testing {
namespace {

// Output builds one PropOutput for the fake plug-in's outputs list. Kind picks how the pump treats
// it. Frame is filled only for outputs that carry a message frame, which is kind 2 in these tests.
// Text is the same with no frame.
PropOutput Output(int kind, const QString& text, std::vector<uint8_t> frame = {})
{
    PropOutput o;
    o.kind = kind;
    o.text = text;
    o.frame = std::move(frame);
    return o;
}
PropOutput Text(int kind, const QString& text) { return Output(kind, text); }

class TickSteps : public PlayTest {
protected:
    // runPump starts the fake plug-in through runProp and then sets PropStarted, so the tick's
    // pump treats the plug-in as running. The returned fake is where a test scripts outputs,
    // waiting, throwIn and onCall, and where it reads the calls back.
    fake::FakePropPlugin& runPump()
    {
        fake::FakePropPlugin& p = runProp();
        c.play.PropStarted = True;
        return p;
    }
};

// limit is written to TimeoutLimit. countAfterThree is the TimeoutCount expected after three own
// time-outs. keysAtThird holds the plug-in calls followed by the boss-key log, both from the third
// time-out only.
struct BossKeyCase {
    const char* name;
    int limit;
    bool bossKeyDown;
    bool plugin;
    int countAfterThree;
    QStringList keysAtThird;
};

class BossKeyAfterTimeouts : public TickSteps, public ::testing::WithParamInterface<BossKeyCase> {};

TEST_P(BossKeyAfterTimeouts, PressesF1BeforeTheAutomaticPlay)
{
    const BossKeyCase& k = GetParam();
    QStringList log;
    fake::FakePropPlugin* prop = k.plugin ? &runPump() : nullptr;
    c.play.TimeoutLimit = int16_t(k.limit);
    c.play.BossKeyDown = k.bossKeyDown ? True : False;
    // The listener logs the key code and the number of whole frames waiting in the send ring. The
    // expected "queued 0" shows that the key is raised before that time-out's pass and discard are
    // queued.
    c.tableEvents.bossKey.listen([&](const BossKeyPressed& e) {
        // Nothing of this time-out was sent yet.
        log << QStringLiteral("Pic1_KeyDown %1 %2 queued %3").arg(e.keyCode).arg(0).arg(c.conn.SendRing.waiting() / FrameSize);
    });
    // Each round gives a fresh two-tile hand, so every time-out sends the same pass and discard.
    // An empty log after round 2 shows that, with a limit of 3, the key comes only on the third
    // time-out.
    for (int i = 1; i <= 3; ++i) {
        giveOwnHand({0x21, 0x22});
        ownTimeout();
        EXPECT_EQ(sentFrames().size(), 2) << i;   // the pass and the discard
        if (i == 2) {
            EXPECT_TRUE(log.isEmpty());
            // Clearing the plug-in's call record here leaves only the third round's calls in keys.
            if (prop) prop->calls.clear();
        }
    }
    EXPECT_EQ(c.play.TimeoutCount, k.countAfterThree);
    // keys is the plug-in calls with the event log appended after them. The order of the expected
    // list follows this concatenation, not the order in time.
    QStringList keys = prop ? prop->calls : QStringList{};
    keys += log;
    EXPECT_EQ(keys, k.keysAtThird);
}

// With limit 0 no key is pressed, yet the count still reaches 3. With BossKeyDown already set, the
// count stays 0 and no key is pressed. The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Countdowns, BossKeyAfterTimeouts, ::testing::Values(
    BossKeyCase{"Limit3", 3, false, false, 3, {"Pic1_KeyDown 112 0 queued 0"}},
    BossKeyCase{"Limit3WithPlugin", 3, false, true, 3, {"SetKeyDown 112", "Pic1_KeyDown 112 0 queued 0"}},
    BossKeyCase{"Never", 0, false, true, 3, {}},
    BossKeyCase{"BossKeyDown", 3, true, false, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TickSteps, LaidDownTimeoutDiscardsTheDrawnHintTile)
{
    // The 14 tiles get images 37 onward, so the hint tile 0x29 in the last slot has image 37 + 13
    // = 50.
    giveOwnHand({0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x11, 0x12, 0x13, 0x14, 0x15, 0x29}, 37);
    PlayerState& me = t.Players[0];
    // Images 40 and 44 are raised by 10 to mark hints. The closing loop expects every remaining
    // tile back at HandTop, so the time-out lowers them.
    img(40).Top = img(44).Top = me.HandTop - 10;   // raised hints
    t.OwnLiang = True;
    t.LiangDone[0] = 1;
    t.HintTiles[0] = 0x29;
    c.play.PromptOption = 5;
    ownTimeout();

    const auto sent = sentFrames();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0][3], 7);
    EXPECT_EQ(sent[0][7], 5);
    EXPECT_EQ(sent[0][8], 0x00);
    EXPECT_EQ(sent[0][9], 0x01);
    EXPECT_EQ(sent[1][3], 2);
    EXPECT_EQ(sent[1][7], 5);
    EXPECT_EQ(sent[1][14], 0x40);
    EXPECT_EQ(sent[1][15], 0x29);
    EXPECT_EQ(t.LastOwnDiscard, 0x29);
    EXPECT_EQ(t.LastDiscarder, 0);
    EXPECT_EQ(t.LastDiscardImg, 50);
    EXPECT_EQ(pictureOf(50), 17);
    EXPECT_EQ(img(50).Width, 36);
    EXPECT_EQ(img(50).Height, 50);
    // The tile is centred by its standing size of 48 by 78, not by its own 36 by 50: (1024 - 48) /
    // 2 = 488 and (768 - 78) / 2 = 345.
    EXPECT_EQ(img(50).Left, (1024 - 48) / 2);
    EXPECT_EQ(img(50).Top, (768 - 78) / 2);
    EXPECT_TRUE(inFront(50));
    EXPECT_EQ(me.sum, 13);
    EXPECT_EQ(t.TileW[0], 48);
    EXPECT_EQ(t.TileH[0], 78);
    // The 13 remaining slots still hold images 37 to 49 in order, because the discard came from
    // the last slot.
    for (int s = me.HandStart; s < me.HandStart + me.sum; ++s) {
        EXPECT_EQ(slot(0, s).Img, 37 + s - me.HandStart) << s;   // nothing before the drawn tile moved
        EXPECT_EQ(img(slot(0, s).Img).Top, me.HandTop) << s;
    }
}

// With the triplet chooser still open, a laid-down hand's time-out sends
// three frames: the chooser's cancel, the pass and the discard. With room
// for two only, none goes and nothing moves; the next second sends all.
TEST_F(TickSteps, ALaidDownTimeoutWithTheChooserOpenWaitsForRoomForAllItsFrames)
{
    giveOwnHand({0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x11, 0x12, 0x13, 0x14, 0x15, 0x29}, 37);
    t.OwnLiang = True;
    t.LiangDone[0] = 1;
    t.HintTiles[0] = 0x29;
    t.AnDaoCount = 1;
    t.AnDaoCands[0] = {0, 0, 0x11};
    c.play.PromptOption = 5;
    play::OpenAnDaoChooser(c);
    sentFrames();
    // SendRoom gives how many frames the ring can still take. Filling it to room - 2 leaves space
    // for two of the three frames, so the whole time-out must fail. ExpectFaults(1) requires
    // exactly one fault to be reported inside the block.
    const int room = connection::SendRoom(c);
    for (int i = 0; i < room - 2; ++i)
        ASSERT_TRUE(c.conn.SendRing.appendFrame(F(24)));
    {
        test::ExpectFaults expect(1);
        ownTimeout();
    }
    // Only the filler frames go out. The hand keeps 14 tiles and the chooser stays loaded, so
    // nothing was applied in part.
    EXPECT_EQ(sentFrames().size(), room - 2);
    EXPECT_EQ(t.Players[0].sum, 14);
    EXPECT_TRUE(c.frmAnDao.isLoaded());

    // sentFrames has drained the ring. The turn countdown step one second later therefore finds
    // room for all three frames and completes the time-out.
    w.advance(1000);
    play::StepTurnCountdown(c);
    const auto sent = sentFrames();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0][3], 7);   // the declaration with no triplet chosen
    EXPECT_EQ(sent[2][3], 2);   // the discard
    EXPECT_EQ(sent[2][15], 0x29);
    EXPECT_EQ(t.Players[0].sum, 13);
    EXPECT_FALSE(c.frmAnDao.isLoaded());
}

struct ShuffleCase { bool on, due; };
class SeatChangeAtNextHand : public TickSteps, public ::testing::WithParamInterface<ShuffleCase> {};

TEST_P(SeatChangeAtNextHand, StartsOnlyWhenArmedAndDue)
{
    const ShuffleCase k = GetParam();
    // The change must start only when ShuffleOn and SeatChangeDue are both set. The case with
    // neither set is not listed.
    const bool starts = k.on && k.due;
    for (int i = 0; i < 4; ++i)
        c.play.ShuffleText[std::size_t(i)] = QStringLiteral("正在随机换座中") + QString(i + 2, '.');
    f.ImgShuffle.Visible = f.LblShuffle.Visible = false;   // as after start-up
    c.play.GameAdUrl = QStringLiteral("http://ad.example/table");
    c.play.ShuffleOn = k.on ? True : False;
    c.play.SeatChangeDue = k.due ? True : False;
    c.play.CountDown = 0;
    // With CountDown at 0 and the ready job armed, one step a second later ends the next-hand
    // countdown.
    connection::ArmJob(c.conn, connection::ReadyCountdown);
    w.advance(1000);
    play::StepNextHandCountdown(c);

    EXPECT_EQ(sentFrames().size(), 1);   // the continue goes out either way
    // A started change clears the seat bits, so Bob's bit becomes 0. ShuffleOn is expected cleared
    // once the change starts and left as it was otherwise.
    EXPECT_EQ(t.Players[1].SeatBit, starts ? 0 : Bob);
    EXPECT_EQ(f.ImgShuffle.Visible, starts);
    EXPECT_EQ(f.LblShuffle.Visible, starts);
    EXPECT_EQ(f.TimerShuffle.running(), starts);
    EXPECT_EQ(bool(c.play.ShuffleShown), starts);
    EXPECT_EQ(bool(c.play.ShuffleOn), k.on && !starts);
    if (!starts) return;
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(t.Players[std::size_t(s)].SeatBit, 0);
    EXPECT_EQ(f.TimerShuffle.interval(), 300);
    EXPECT_EQ(f.LblShuffle.caption(), "正在随机换座中..");
    EXPECT_EQ(f.WebBrowser3.LocationURL(), "http://ad.example/table");
    EXPECT_TRUE(f.WebBrowser3.Visible);
    // The last entry of Pic1's controls is taken as the front-most one.
    EXPECT_EQ(f.Pic1.controls().back(), &f.WebBrowser3);   // in front
}

INSTANTIATE_TEST_SUITE_P(Countdowns, SeatChangeAtNextHand, ::testing::Values(
    ShuffleCase{true, true}, ShuffleCase{true, false}, ShuffleCase{false, true}));

// Each value arms a different clock: the turn countdown job, the show-hand choice flag AnDaoTimer,
// or the ready countdown job.
enum class Clock { Turn, ShowHandChoice, NextHand };
class ClockColours : public TickSteps, public ::testing::WithParamInterface<Clock> {};

// The count starts at 7, so two one-second steps show 6 and then 5. The colour goes from 0xFF00
// (green) to 0xFF (red) at 5. Only the turn and show-hand clocks play s6.wav, and the volume is
// set to 3000 last.
TEST_P(ClockColours, GreenAboveFiveRedWithOneWarningAtFive)
{
    const Clock k = GetParam();
    c.play.OwnPrompt = True;
    c.play.CountDown = 7;
    if (k == Clock::Turn) connection::ArmJob(c.conn, connection::TurnCountdown);
    if (k == Clock::ShowHandChoice) t.AnDaoTimer = True;
    if (k == Clock::NextHand) connection::ArmJob(c.conn, connection::ReadyCountdown);
    // Clearing the sound record leaves only what these two steps play.
    w.sound().clear();

    w.advance(1000);
    play::RunCountdownSteps(c);
    EXPECT_EQ(f.Number.caption(), "6");
    EXPECT_EQ(f.Number.ForeColor, 0xFF00);
    EXPECT_TRUE(w.sound().played().isEmpty());

    w.advance(1000);
    play::RunCountdownSteps(c);
    EXPECT_EQ(f.Number.caption(), "5");
    EXPECT_EQ(f.Number.ForeColor, 0xFF);
    if (k == Clock::NextHand) {
        EXPECT_TRUE(w.sound().played().isEmpty());
    } else {
        EXPECT_EQ(w.sound().played(), QStringList{"s6.wav"});
        EXPECT_EQ(w.sound().calls().last().op, "setWaveVolume");
        EXPECT_EQ(w.sound().calls().last().value, 3000);
    }
}

INSTANTIATE_TEST_SUITE_P(Countdowns, ClockColours, ::testing::Values(Clock::Turn, Clock::ShowHandChoice, Clock::NextHand));

TEST_F(TickSteps, PumpRunsTheOutputsInTheirOrder)
{
    fake::FakePropPlugin& prop = runPump();
    // The three outputs are a talk line, a message frame and a key number. The expected log sees 0
    // frames queued at the talk and 1 at the key, so the frame was queued between them and the
    // outputs run in list order.
    MsgFrame out = F(50, Own);
    prop.outputs = {Text(0, "有人送你一朵花"),
                    Output(2, {}, std::vector<uint8_t>(out.bytes.begin(), out.bytes.end())),
                    Text(4, "113")};
    QStringList log;
    c.tableEvents.propOutput.listen([&](const PropOutputReceived& o) {
        const QString queued = QStringLiteral(" queued %1").arg(c.conn.SendRing.waiting() / FrameSize);
        log << (o.kind == 0 ? "talk " + o.text : QStringLiteral("key %1").arg(o.value)) + queued;
    });
    EXPECT_TRUE(play::PumpPropPlugin(c));
    EXPECT_EQ(log, (QStringList{"talk 有人送你一朵花 queued 0", "key 113 queued 1"}));
    const auto sent = sentFrames();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0][3], 50);
    // One CheckSendBuff comes first, then one GetSendBuff per output taken.
    EXPECT_EQ(prop.calls, (QStringList{"CheckSendBuff", "GetSendBuff", "GetSendBuff", "GetSendBuff"}));
}

// Half the send ring stays free for the client's own frames: the plug-in's
// outputs wait in the plug-in while its frames fill the other half.
TEST_F(TickSteps, PumpLeavesOutputsWaitingWhileTheRingIsHalfFull)
{
    fake::FakePropPlugin& prop = runPump();
    const MsgFrame out = F(50, Own);
    const std::vector<uint8_t> bytes(out.bytes.begin(), out.bytes.end());
    prop.outputs = {Output(2, {}, bytes), Output(2, {}, bytes), Output(2, {}, bytes)};
    // After the first plug-in frame is appended, the pump stops asking: a single GetSendBuff, and
    // two outputs stay in the fake. sentFrames drains the ring, so the next pump takes both
    // remaining frames; sent[1] is the third output.
    for (int i = 0; i < 254; ++i)
        ASSERT_TRUE(c.conn.SendRing.appendFrame(F(24)));   // room for 257
    EXPECT_TRUE(play::PumpPropPlugin(c));
    EXPECT_EQ(prop.methods(), (QStringList{"CheckSendBuff", "GetSendBuff"}));
    EXPECT_EQ(prop.outputs.size(), 2u);
    EXPECT_EQ(sentFrames().size(), 255);
    EXPECT_TRUE(play::PumpPropPlugin(c));
    const auto sent = sentFrames();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1][3], 50);
    EXPECT_TRUE(prop.outputs.empty());
}

// Dropped marks a case that expects no event. No case expects INT_MIN as a value.
constexpr int Dropped = INT_MIN;
struct NumberCase { int kind; const char* text; int expected; };
class PumpNumbers : public TickSteps, public ::testing::WithParamInterface<NumberCase> {};

// For kind 4, leading spaces are skipped and text after the number is ignored. No number gives 0,
// "1.6" gives 2, and -32768 is kept while 32768 and 70000 are dropped. Kinds 3 and 5 keep only
// some values: 3 takes "2号" as 2 but drops "4" and an empty text, and 5 takes 0 but drops 4 and
// 99999.
TEST_P(PumpNumbers, ReadTheLeadingNumberAndDropWhatDoesNotFit)
{
    const NumberCase k = GetParam();
    fake::FakePropPlugin& prop = runPump();
    prop.outputs = {Text(k.kind, QString::fromUtf8(k.text))};
    QList<int> got;
    c.tableEvents.propOutput.listen([&](const PropOutputReceived& o) { got << o.value; });
    play::PumpPropPlugin(c);
    EXPECT_EQ(got, k.expected == Dropped ? QList<int>{} : QList<int>{k.expected});
}

INSTANTIATE_TEST_SUITE_P(Countdowns, PumpNumbers, ::testing::Values(
    NumberCase{4, "113", 113}, NumberCase{4, " 65 abc", 65}, NumberCase{4, "no key", 0},
    NumberCase{4, "1.6", 2}, NumberCase{4, "-32768", -32768}, NumberCase{4, "70000", Dropped},
    NumberCase{4, "32768", Dropped}, NumberCase{3, "2号", 2}, NumberCase{3, "4", Dropped}, NumberCase{3, "", Dropped},
    NumberCase{5, "0", 0}, NumberCase{5, "4", Dropped}, NumberCase{5, "99999", Dropped}));

TEST_F(TickSteps, PluginStoppingDuringThePumpEndsTheTick)
{
    fake::FakePropPlugin& prop = runPump();
    prop.waiting = 3;
    prop.outputs = {Text(0, "a"), Text(0, "b"), Text(0, "c")};
    // The fake's state is set to stopped during the first GetSendBuff. That first output is still
    // delivered, and the pump then stops.
    prop.onCall = [&](const QString& m) { if (m == "GetSendBuff") c.rewards.PropState = 0; };
    int talks = 0;
    c.tableEvents.propOutput.listen([&](const PropOutputReceived&) { ++talks; });
    c.play.ChestPicking = True;
    c.play.ChestSecTicks = 5;
    app::TimerBong_Timer(c);
    EXPECT_EQ(talks, 1);
    EXPECT_EQ(prop.calls.count("GetSendBuff"), 1);
    // ChestSecTicks is still 5, and the timer stays enabled. So a plug-in stopping ends the rest
    // of that tick but does not stop the timer.
    EXPECT_EQ(c.play.ChestSecTicks, 5);   // the steps after the pump did not run
    EXPECT_TRUE(c.conn.TimerBong.enabled());
}

TEST_F(TickSteps, APluginThatThrowsEndsOnlyItsOwnShareOfTheTick)
{
    // The plug-in throws in every call of the pump, and in the score
    // question too: the settlement waiting for it is shown on that tick,
    // and the steps after the pump run.
    struct Case { QStringList throwIn; int getSendBuffs; bool asked; };
    // When CheckSendBuff throws, no GetSendBuff follows. When GetSendBuff throws, one is made.
    // GetScoreInfo is asked once in each case, whether or not it throws.
    const Case cases[] = {{{"CheckSendBuff", "GetScoreInfo"}, 0, true},
                          {{"GetSendBuff", "GetScoreInfo"}, 1, true},
                          {{"CheckSendBuff"}, 0, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(qPrintable(k.throwIn.join(' ')));
        fake::FakePropPlugin& prop = runPump();
        prop.outputs = {Text(0, "a"), Text(0, "b")};
        prop.throwIn = QSet<QString>(k.throwIn.begin(), k.throwIn.end());
        prop.scoreResult = 1;
        c.play.ScoreWait = c.play.Msg46Seen = True;
        c.play.ChestPicking = True;
        c.play.ChestSecTicks = 5;
        // The ready countdown flag is cleared first, so finding it set afterwards shows the
        // settlement was shown on this tick.
        c.conn.SoftTimers[connection::ReadyCountdown].Flag = False;
        {
            // One fault is expected per throwing method, and the last fault text must carry the
            // plug-in prefix.
            test::ExpectFaults expect(k.throwIn.size());
            app::TimerBong_Timer(c);
        }
        EXPECT_TRUE(LastFault().startsWith("torvelle.table prop plug-in ")) << qPrintable(LastFault());
        EXPECT_EQ(prop.calls.count("GetSendBuff"), k.getSendBuffs);
        EXPECT_EQ(prop.calls.count("GetScoreInfo"), 1);
        EXPECT_FALSE(c.play.ScoreWait);
        EXPECT_TRUE(c.conn.SoftTimers[connection::ReadyCountdown].Flag);   // the settlement is shown
        // ChestSecTicks going from 5 to 6 shows that the chest step ran after the pump failed.
        EXPECT_EQ(c.play.ChestSecTicks, 6);   // the steps after the pump ran
        EXPECT_TRUE(c.conn.TimerBong.enabled());
    }
}

TEST_F(TickSteps, OneTickTakesAtMost256OutputsAndLeavesTheRestForTheNext)
{
    fake::FakePropPlugin& prop = runPump();
    // With an unlimited backlog, one tick makes exactly 256 GetSendBuff calls. With 300 - 256 = 44
    // still waiting, the next tick makes 44.
    prop.waiting = INT_MAX;
    app::TimerBong_Timer(c);
    EXPECT_EQ(prop.calls.count("GetSendBuff"), 256);
    prop.calls.clear();
    prop.waiting = 300 - 256;
    app::TimerBong_Timer(c);
    EXPECT_EQ(prop.calls.count("GetSendBuff"), 44);
}

// ownGold is seat 0's PrizeGold and rnd the one scripted random value. captions are the distinct
// LbProp captions sampled every 20 steps, and opened is the chest in the single ChestOpening
// event.
struct ChestCase {
    bool ownChest;      // the player's own chest record, else seat 1's
    double ownGold;
    double rnd;
    QStringList captions;
    int opened;
};
class ChestChoice : public TickSteps, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(ChestChoice, CountsDownAndOpens)
{
    const ChestCase& k = GetParam();
    auto& p = c.play;
    p.ChestPicking = True;
    p.ChestSecs = 5;
    p.ChestInfo[k.ownChest ? 0 : 1][0] = QStringLiteral("a");
    p.PrizeGold[0] = k.ownGold;
    w.random().script({k.rnd});
    QList<int> opened;
    c.tableEvents.chestOpening.listen([&](const ChestOpening& e) { opened << e.chest; });
    QStringList captions;
    // Over 120 steps the captions count down by one per 20 steps. A caption is logged only when it
    // differs from the last one logged.
    for (int tick = 1; tick <= 120; ++tick) {
        play::StepChestCountdown(c);
        if (tick % 20 == 0 && (captions.isEmpty() || captions.last() != f.LbProp.caption()))
            captions << f.LbProp.caption();
    }
    EXPECT_EQ(captions, k.captions);
    EXPECT_EQ(opened, QList<int>{k.opened});
    EXPECT_FALSE(p.ChestPicking);
}

// Counting builds each expected caption as the text, CRLF, then the seconds left.
QStringList Counting(const QString& text, std::initializer_list<int> secs)
{
    QStringList out;
    for (int s : secs) out << text + "\r\n" + QString::number(s);
    return out;
}

// The scripted random value picks the chest: 0.625 opens chest 2 and 0.9 opens chest 4. In the
// third case the waiting caption counts only to 2, and the event carries -1.
INSTANTIATE_TEST_SUITE_P(Countdowns, ChestChoice, ::testing::Values(
    ChestCase{true, 0, 0.625, Counting("请选择一个宝箱打开", {4, 3, 2, 1, 0}), 2},
    ChestCase{true, 0, 0.9, Counting("请选择一个宝箱打开", {4, 3, 2, 1, 0}), 4},
    // Gold won without a chest of his own: the others' chests open.
    ChestCase{false, 50, 0.5, Counting("请等待玩家打开宝箱", {4, 3, 2}), -1}));

TEST_F(TickSteps, VipBadgeOfGradeOneAlternatesEveryHalfSecond)
{
    c.dispatch.VipBadges = True;
    c.dispatch.Users[0].VipGrade = 1;
    c.view.VipPhase[0] = 1;
    f.img_vip(0).Visible = true;
    QList<int> pictures;
    // Sampled every 10 steps over 40, a grade-1 badge starting in phase 1 shows resource 913 and
    // then 911 in turn.
    for (int tick = 1; tick <= 40; ++tick) {
        play::AnimateVipBadges(c);
        if (tick % 10 == 0) pictures << f.img_vip(0).picture().resourceId;
    }
    EXPECT_EQ(pictures, (QList<int>{913, 911, 913, 911}));
}

} // namespace
} // namespace torvelle::testing
