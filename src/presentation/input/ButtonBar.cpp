/*
 * Drives the table's nine-button bar. WireButtonBar routes the bar's click and move events to
 * AnNiu_Click and AnNiu_MouseMove, which dispatch by button index to the chat, ready, settings,
 * minimise, result and exit handlers. Pictures come from the AnNiuResId table through
 * BarPictureEntry, which maps an index and a hover flag to a table entry. The hover state lives in
 * the client's AnNiuHover array and the pressed ready state in AnNiuOn; the table-wide hover reset
 * reads both to restore normal pictures. Several handlers also pass a bank state to a running prop
 * plugin after their work.
 */
#include "input/ButtonBar.h"

#include "chat/ChatBox.h"
#include "chat/HistoryWindow.h"
#include "client/Client.h"
#include "connection/HallWindow.h"
#include "connection/Senders.h"
#include "dispatch/TableHelpers.h"
#include "input/TableKeys.h"
#include "play/Countdowns.h"
#include "play/HandReset.h"
#include "play/OwnedWindows.h"
#include "play/ScoreWindow.h"
#include "play/Settlement.h"
#include "play/TableLayout.h"
#include "props/ChipStake.h"
#include "props/PropBridge.h"
#include "rewards/RewardPopups.h"
#include "settings/RuleWindow.h"
#include "settings/SoundSettings.h"
#include "window/Leaving.h"
#include "wire/ClientMessages.h"

#include <array>

namespace torvelle::view {

namespace {

// The enumerator values are the bar's control-array indices, so their order must match the picture
// entries, tooltips and click cases below.
enum Button { Send, History, Ready, Sound, Minimise, HandResult, AllResults, Rules, Exit };

// Loads picture-table entry `entry` onto bar button i; an index with no control is skipped, so
// callers need not check that it exists.
void loadEntry(Client& c, int i, int entry)
{
    auto& bar = c.view.MainForm.AnNiu;
    if (bar.exists(i))
        dispatch::LoadPic(c, bar(i), c.view.Ids.AnNiuResId[std::size_t(entry)].toInt());
}

// Passes bank state 2 to the running prop plugin under the name "setbankstate".
void tellBank(Client& c)
{
    rewards::CallRunningProp(c, "setbankstate", [](PropPlugin& p) { p.setbankstate(2); });
}

// Ready for the next hand: the table reset once per hand, the ready mark,
// and the continue click of the reward pop-ups, which sends the ready
// message after its steps.
void pressReady(Client& c)
{
    auto& f = c.view.MainForm;
    c.boards.Hero.Hide();
    c.boards.Score.Hide();
    // A pending exit takes priority over readiness: the client returns to the hall and none of the
    // ready steps run.
    if (c.conn.ExitPending) {
        connection::ReturnToHall(c);
        return;
    }
    // Once the button is marked on, further presses do nothing, so the steps below run once per
    // hand.
    if (c.view.AnNiuOn[Ready])
        return;
    c.dispatch.StartBtnMode = False;
    // Entry 6 is the normal picture that BarPictureEntry gives once StartBtnMode is off, so the
    // face agrees with the mode just cleared.
    loadEntry(c, Ready, 6);
    if (f.OK.exists(0)) {
        f.OK(0).Visible = true;
        f.OK(0).ZOrder(0);
    }
    c.play.ReadySent = True;
    // The ready countdown is switched off and its clock images hidden, so no ready timeout follows
    // the press.
    c.conn.SoftTimers[connection::ReadyCountdown].Flag = False;
    f.Time_Img.Visible = false;
    f.Number.Visible = false;
    c.view.AnNiuOn[Ready] = True;
    // TableReset makes the desk reset happen at most once until the flag goes back to False.
    if (!c.dispatch.TableReset) {
        play::ClearHand(c);
        play::InitDesk(c);
        play::ResetGameData(c);
        c.dispatch.TableReset = True;
    }
    // NoChipAsk skips one chip-text refresh and is used up by that skip.
    if (c.play.NoChipAsk)
        c.play.NoChipAsk = False;
    else
        rewards::RefreshChipText(c, true);
    rewards::FinishAmountDigits(c);
    // Shuffling starts only when both the shuffle option and a due seat change are set.
    if (c.play.ShuffleOn && c.play.SeatChangeDue)
        play::StartShuffle(c);
}

// Minimises the table, hides the floating windows, then passes F1 through Form_KeyDown with no
// modifier state.
void minimiseTable(Client& c)
{
    c.view.MainForm.setWindowState(ui::StateMinimized);
    c.boards.Hero.Hide();
    c.boards.Score.Hide();
    if (c.chat.Talk.isLoaded())
        c.chat.Talk->Hide();
    c.settings.VosSet.get().Hide();
    c.settings.FrmRule.get().Hide();
    c.chat.frmBiaoqing->Hide();
    int key = KeyF1;
    Form_KeyDown(c, key, 0);
}

// Shows the score sheet if it is hidden, otherwise hides it. For example, with JuNum 5 and a hand
// live it loads hand 4; with no hand live it loads hand 5.
void toggleHandResult(Client& c)
{
    auto& score = c.boards.Score;
    if (!score.Visible) {
        // The last settled hand: while a hand is live its sheet is the one before.
        play::LoadJuInfo(c, c.dispatch.HandLive ? c.dispatch.JuNum - 1 : c.dispatch.JuNum);
        play::ShowScoreWindow(c);
        score.Visible = true;
        return;
    }
    score.Hide();
}

// Hides the all-results board if it is shown. Otherwise the single-hand sheet is hidden first, so
// the two never show together, and the board is centred over the table.
void toggleAllResults(Client& c)
{
    if (c.boards.Hero.Visible) {
        c.boards.Hero.Hide();
        return;
    }
    c.boards.Score.Hide();
    play::ShowCentredOverTable(c, c.boards.Hero);
}

} // namespace

// Entries run two per button (normal, then hover), but the ready button takes two pairs, 4/5 and
// 6/7, so the buttons after it shift by 2. For example, History hover is 2*1+1 = 3 and Sound
// normal is 2*3+2 = 8. Ready shows 4 only before the first hand while StartBtnMode is set.
int BarPictureEntry(const Client& c, int i, bool hover)
{
    const int h = hover ? 1 : 0;
    if (i < Ready)
        return 2 * i + h;
    if (i == Ready)
        return (c.dispatch.JuNum < 1 && c.dispatch.StartBtnMode ? 4 : 6) + h;
    return 2 * i + 2 + h;
}

QString BarToolTip(int i)
{
    // Tooltips are indexed in Button enum order, and the array is sized by BarButtons.
    static const std::array<QString, BarButtons> tips = {
        QStringLiteral("发送信息，快捷键为回车键"), QStringLiteral("点击打开聊天窗口"),
        QStringLiteral("点击开始新一局游戏"), QStringLiteral("游戏的基本设置"),
        QStringLiteral("最小化窗口，快捷键为F1"), QStringLiteral("可以查看当前牌局详细结果"),
        QStringLiteral("可以查看本次游戏的所有牌局详细结果"), QStringLiteral("点击这里了解游戏规则"),
        QStringLiteral("退出游戏"),
    };
    // An out-of-range index gets an empty string instead of reading past the array.
    return i >= 0 && i < BarButtons ? tips[std::size_t(i)] : QString();
}

// Dispatches a click by index. Sound, HandResult, AllResults and Exit also send the bank state;
// Exit sends it before the exit dialog toggles.
void AnNiu_Click(Client& c, int i)
{
    switch (i) {
    case Send: chat::SendChatLine(c); break;
    case History: chat::ToggleTalk(c); break;
    case Ready: pressReady(c); break;
    case Sound:
        settings::ShowSoundSettings(c);
        tellBank(c);
        break;
    case Minimise: minimiseTable(c); break;
    case HandResult:
        toggleHandResult(c);
        tellBank(c);
        break;
    case AllResults:
        toggleAllResults(c);
        tellBank(c);
        break;
    case Rules:
        settings::ToggleRuleWindow(c);
        break;
    case Exit:
        tellBank(c);
        ToggleExitDialog(c);
        break;
    default: break;
    }
}

void AnNiu_MouseMove(Client& c, int i)
{
    auto& bar = c.view.MainForm.AnNiu;
    // Bad indices and missing controls are rejected before AnNiuHover is indexed with i.
    if (i < 0 || i >= BarButtons || !bar.exists(i))
        return;
    auto& hovered = c.view.AnNiuHover[std::size_t(i)];
    // The hover picture loads only on the first move of a visit; resetBar in the hover reset
    // clears the flag again.
    if (!hovered) {
        hovered = True;
        loadEntry(c, i, BarPictureEntry(c, i, true));
    }
    bar(i).ToolTipText = BarToolTip(i);
}

// The handlers capture a raw pointer to c, so the client must outlive the bar's event hooks.
void WireButtonBar(Client& c)
{
    auto& bar = c.view.MainForm.AnNiu;
    Client* cl = &c;
    bar.onClick = [cl](int i) { AnNiu_Click(*cl, i); };
    bar.onMouseMove = [cl](int i, int, int, double, double) { AnNiu_MouseMove(*cl, i); };
}

} // namespace torvelle::view
