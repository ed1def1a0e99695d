// The button bar: hover pictures and tooltips, the chat line, the ready
// button with the continue sequence, and the windows the bar opens.
#include "play/play_fixture.h"

#include "dispatch/TableHelpers.h"
#include "input/ButtonBar.h"
#include "input/HoverReset.h"
#include "rewards/RewardPopups.h"
#include "view/Pictures.h"
#include "wire/Gbk.h"

#include "wire/ClientMessages.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

class ButtonBar : public PlayTest {
protected:
    // Wires the bar and the hover reset, sets the own nickname, puts the table on its first hand
    // in start-button mode, shows the form, and drains the frames queued by setup so each test
    // sees only its own.
    ButtonBar()
    {
        c.conn.HallTitle = QStringLiteral("Vemba山庄");
        view::WireButtonBar(c);
        view::WireHoverReset(c);
        c.dispatch.Users[0].NickName = QStringLiteral("阿明");
        c.dispatch.JuNum = 0;
        c.dispatch.StartBtnMode = True;
        f.Show();
        queued();
    }
    int barPicture(int i) { return f.AnNiu(i).picture().resourceId; }
    void click(int i) { f.AnNiu.onClick(i); }
    void hover(int i) { f.AnNiu.onMouseMove(i, 0, 0, 1, 1); }
    // Steps the clock in 50 ms steps, running the reward popups after each step, so tickFor(1950)
    // followed by tickFor(50) reaches exactly 2000 ms.
    void tickFor(int64_t ms)
    {
        for (int64_t t = 0; t < ms; t += 50) {
            w.advance(50);
            rewards::StepRewardPopups(c);
        }
    }
    QByteArray body(const MsgFrame& fr, int n)
    {
        // The first n bytes after the frame's 16-byte head.
        return QByteArray(reinterpret_cast<const char*>(fr.data()) + 16, n);
    }
};

TEST_F(ButtonBar, HoverPicturesOncePerVisitAndTooltipsEveryMove)
{
    // The nine hover pictures are the even ids from 102 to 120.
    const int hovers[] = {102, 104, 106, 110, 112, 114, 116, 118, 120};
    const char* tips[] = {"发送信息，快捷键为回车键", "点击打开聊天窗口", "点击开始新一局游戏", "游戏的基本设置",
                          "最小化窗口，快捷键为F1", "可以查看当前牌局详细结果", "可以查看本次游戏的所有牌局详细结果",
                          "点击这里了解游戏规则", "退出游戏"};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        hover(i);
        EXPECT_EQ(barPicture(i), hovers[i]);
        EXPECT_TRUE(c.view.AnNiuHover[std::size_t(i)]);
        EXPECT_EQ(f.AnNiu(i).ToolTipText, QString::fromUtf8(tips[i]));
    }
    // A second move over the same button only sets its tooltip again.
    f.AnNiu(2).ToolTipText.clear();
    dispatch::LoadPic(c, f.AnNiu(2), 101);
    hover(2);
    EXPECT_EQ(barPicture(2), 101);
    EXPECT_EQ(f.AnNiu(2).ToolTipText, "点击开始新一局游戏");

    // A move over the table background puts button 2 back to 105 and button 0 to 101, and clears
    // the hover flag.
    view::Pic1_MouseMove(c, 1, 1);
    EXPECT_EQ(barPicture(2), 105);
    EXPECT_EQ(barPicture(0), 101);
    EXPECT_FALSE(c.view.AnNiuHover[2]);
    // From the second hand on, button 2 uses 108 when hovered and 107 at rest.
    c.dispatch.JuNum = 1;   // after the first hand: 继续
    hover(2);
    EXPECT_EQ(barPicture(2), 108);
    view::Pic1_MouseMove(c, 1, 1);
    EXPECT_EQ(barPicture(2), 107);
}

TEST_F(ButtonBar, SmallScreenPictures)
{
    // At scale 0.78125, button 8 takes pictures 398 and 397, while button 0 keeps 102 and 101.
    view::InitResIds(c.view.Ids, 0.78125);
    for (auto [i, hovered, normal] : {std::tuple{8, 398, 397}, std::tuple{0, 102, 101}}) {
        hover(i);
        EXPECT_EQ(barPicture(i), hovered);
        view::Pic1_MouseMove(c, 1, 1);
        EXPECT_EQ(barPicture(i), normal);
    }
}

TEST_F(ButtonBar, ChatLineGoesOutAsOwnLineOrWhisper)
{
    f.Chat.setText(QStringLiteral("快点"));
    click(0);
    QList<MsgFrame> sent = queued();
    ASSERT_EQ(sent.size(), 1);
    // A typed line goes out as type 19 from the own seat, with all four words 0 and the text after
    // the 16-byte head.
    EXPECT_EQ(sent[0].type(), 19);
    EXPECT_EQ(sent[0].seat(), Own);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sent[0].word(i), 0);
    EXPECT_EQ(body(sent[0], 15), QByteArray::fromHex("B0A2C3F7CBB5B5C03A20BFECB5E300"));
    EXPECT_EQ(sent[0][217], 0);   // no account name on a typed line
    // The chat box is cleared once the line has been sent.
    EXPECT_EQ(f.Chat.text(), "");

    c.chat.WhisperPrefix = QStringLiteral("你对bob说: ");
    c.chat.WhisperSeat = 1;
    f.Chat.setText(QStringLiteral("你对bob说: 等等"));
    click(0);
    sent = queued();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(body(sent[0], 18), QByteArray::fromHex("B0A2C3F7B6D4626F62CBB53A20B5C8B5C800"));
    // For a whisper, word 1 carries the whisper seat, and the prefix is cleared after sending.
    EXPECT_EQ(sent[0].word(1), 1);
    EXPECT_EQ(c.chat.WhisperPrefix, "");

    f.Chat.setText(QString(120, QChar('a')));
    click(0);
    sent = queued();
    ASSERT_EQ(sent.size(), 1);
    const QString line = QStringLiteral("阿明说道: ") + QString(120, QChar('a'));
    // The spoken line, name prefix included, is cut to 100 characters before it is encoded, so a
    // 120-character entry loses its tail.
    EXPECT_EQ(body(sent[0], 200).left(body(sent[0], 200).indexOf('\0')), gbk::encode(line.left(100)));
}

TEST_F(ButtonBar, NothingToSendKeepsTheBox)
{
    struct Case { const char* box; const char* prefix; bool running; };
    // An empty box, a blank box, a bare whisper prefix, or a line typed with no hand running each
    // send nothing and leave the box as it was.
    for (const Case& k : {Case{"", "", true}, Case{"   ", "", true}, Case{"你对bob说: ", "你对bob说: ", true},
                          Case{"快点", "", false}}) {
        c.chat.WhisperPrefix = QString::fromUtf8(k.prefix);
        c.conn.HandRunning = k.running ? True : False;
        f.Chat.setText(QString::fromUtf8(k.box));
        click(0);
        EXPECT_TRUE(queued().isEmpty()) << k.box;
        EXPECT_EQ(f.Chat.text(), QString::fromUtf8(k.box));
    }
}

TEST_F(ButtonBar, ReadyButtonSendsThroughTheContinueSequence)
{
    c.dispatch.JuNum = 2;
    c.dispatch.TableReset = True;
    c.play.NoChipAsk = True;
    c.view.AnNiuOn[2] = False;
    connection::ArmJob(c.conn, connection::ReadyCountdown);
    f.Time_Img.Visible = f.Number.Visible = true;
    c.rewards.MyBag = {{}, {3, 5, 0}};   // a forced refresh would send the stake
    click(2);
    // The press leaves start-button mode, hides the countdown, shows the ready mark and sets
    // ReadySent, but sends nothing at once.
    EXPECT_FALSE(c.dispatch.StartBtnMode);
    EXPECT_EQ(barPicture(2), 107);
    EXPECT_TRUE(f.OK(0).Visible);
    EXPECT_TRUE(c.play.ReadySent);
    EXPECT_FALSE(c.conn.SoftTimers[connection::ReadyCountdown].Flag);
    EXPECT_FALSE(f.Time_Img.Visible);
    EXPECT_FALSE(f.Number.Visible);
    EXPECT_TRUE(c.view.AnNiuOn[2]);
    EXPECT_FALSE(c.play.NoChipAsk);
    EXPECT_TRUE(queued().isEmpty());
    tickFor(1950);
    EXPECT_TRUE(queued().isEmpty());
    // The ready frame (type 16, word 3 = 1) goes out only when 2000 ms have passed: nothing at
    // 1950, one frame at 2000.
    tickFor(50);
    const QList<MsgFrame> sent = queued();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].type(), 16);
    EXPECT_EQ(sent[0].seat(), Own);
    EXPECT_EQ(sent[0].word(3), 1);

    // A second press in the same hand only hides the result windows.
    c.boards.Score.Show();
    // Because ReadySent is already set, the second press only hides the score board, and no frame
    // follows even after 3000 ms.
    click(2);
    EXPECT_FALSE(c.boards.Score.Visible);
    tickFor(3000);
    EXPECT_TRUE(queued().isEmpty());
}

TEST_F(ButtonBar, ReadyButtonResetsTheTableOnceAndShowsTheDueBoardFirst)
{
    c.view.AnNiuOn[2] = False;
    c.dispatch.TableReset = False;
    c.play.NoChipAsk = False;
    c.rewards.ScoreFormDue = True;
    c.rewards.ScoreDueTime = TickStamp(w.clock().tickMs());
    c.rewards.MyBag = {{}, {3, 5, 0}};
    giveOwnHand({0x11, 0x12});
    // With TableReset false, the press clears the hand and at once sends the saved stake as an
    // item order.
    click(2);
    EXPECT_TRUE(c.dispatch.TableReset);
    EXPECT_EQ(t.Players[0].sum, 0);   // the hand was cleared
    const QList<MsgFrame> stake = queued();   // the forced refresh sends the saved stake
    ASSERT_EQ(stake.size(), 1);
    EXPECT_EQ(wire::DecodeItemOrder(stake[0]), (wire::ItemOrderOut{3, 3, 1}));
    // The due score board shows after 2000 ms, and the ready frame follows after 2000 ms more.
    tickFor(2000);
    EXPECT_TRUE(c.boards.Score.Visible);
    EXPECT_TRUE(queued().isEmpty());
    tickFor(2000);
    EXPECT_EQ(queued().size(), 1);
}

TEST_F(ButtonBar, ReadyButtonAfterTheTableEndedGoesBackToTheHall)
{
    c.conn.ExitPending = True;
    c.dispatch.JuNum = 3;
    // With an exit pending, the press resets the hand count, minimises the window and sends a
    // restore to the hall.
    click(2);
    EXPECT_EQ(c.dispatch.JuNum, 0);
    EXPECT_FALSE(c.dispatch.TableReset);
    EXPECT_EQ(f.WindowState, ui::StateMinimized);
    EXPECT_EQ(w.hall().outgoing().back().wParam, hallmsg::ScRestore);

    w.hall().setPresent(QStringLiteral("Vemba山庄"), false);
    // When the hall is no longer present, the same press ends the program.
    EXPECT_THROW(click(2), fake::ProgramEnded);
}

TEST_F(ButtonBar, ReadyButtonStartsAnAnnouncedSeatChange)
{
    c.view.AnNiuOn[2] = False;
    c.play.ShuffleOn = True;
    c.play.SeatChangeDue = True;
    c.play.ShuffleText[0] = QStringLiteral("正在随机换座中..");
    // An announced seat change clears seat 1's bit, shows the shuffle picture and text, starts its
    // timer and switches ShuffleOn off.
    click(2);
    EXPECT_EQ(t.Players[1].SeatBit, 0);
    EXPECT_TRUE(f.ImgShuffle.Visible);
    EXPECT_TRUE(f.TimerShuffle.running());
    EXPECT_EQ(f.LblShuffle.caption(), "正在随机换座中..");
    EXPECT_TRUE(c.play.ShuffleShown);
    EXPECT_FALSE(c.play.ShuffleOn);
}

TEST_F(ButtonBar, WindowsOfTheBarAndThePluginsBank)
{
    auto& prop = runProp();
    f.Move(0, 0);
    f.Pic1.Move(0, 0, 15360, 11520);
    // Button 1 shows and hides the chat window; the other buttons below open or toggle their
    // windows the same way.
    click(1);
    EXPECT_TRUE(c.chat.Talk->Visible);
    EXPECT_DOUBLE_EQ(c.chat.Talk->Left, 4608);
    EXPECT_DOUBLE_EQ(c.chat.Talk->Top, 7262.4);
    click(1);
    EXPECT_FALSE(c.chat.Talk->Visible);

    c.boards.Score.Show();
    click(6);
    EXPECT_FALSE(c.boards.Score.Visible);
    EXPECT_TRUE(c.boards.Hero.Visible);
    EXPECT_EQ(c.boards.Hero.owner(), &f);
    click(5);
    EXPECT_TRUE(c.boards.Score.Visible);
    click(7);
    EXPECT_TRUE(c.settings.FrmRule.get().Visible);
    click(7);
    EXPECT_FALSE(c.settings.FrmRule.get().Visible);
    click(3);
    EXPECT_TRUE(c.settings.VosSet.get().Visible);
    click(8);
    EXPECT_TRUE(c.frmExit.Visible);
    click(8);
    EXPECT_FALSE(c.frmExit.Visible);
    // The bank closes for 3, 5, 6 and 8, hiding too; never for 7 or 4.
    EXPECT_EQ(prop.calls.count("setbankstate 2"), 5);
    for (int i : {9, -1}) {
        // The out-of-range indexes 9 and -1 do nothing on click or hover, so the bank count stays
        // at 5.
        click(i);
        hover(i);
    }
    EXPECT_EQ(prop.calls.count("setbankstate 2"), 5);
}

TEST_F(ButtonBar, MinimiseButtonHidesTheWindowsAndRunsTheBossKey)
{
    auto& prop = runProp();
    c.play.TurnSeconds = 8;
    c.boards.Hero.Show();
    c.settings.FrmRule.get().Show();
    c.chat.Talk->Show();
    // Minimising hides the open windows, presses the boss key and tells the hall to minimise,
    // while the turn seconds stay at 8.
    click(4);
    EXPECT_EQ(f.WindowState, ui::StateMinimized);
    EXPECT_FALSE(c.boards.Hero.Visible);
    EXPECT_FALSE(c.settings.FrmRule.get().Visible);
    EXPECT_FALSE(c.chat.Talk->Visible);
    EXPECT_TRUE(c.play.BossKeyDown);
    EXPECT_EQ(c.play.TurnSeconds, 8);
    EXPECT_EQ(prop.calls, QStringList{"SetKeyDown 112"});
    EXPECT_EQ(w.hall().outgoing().back().wParam, hallmsg::ScMinimize);
}

} // namespace
} // namespace torvelle::testing
