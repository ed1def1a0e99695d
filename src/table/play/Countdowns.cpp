#include "play/Countdowns.h"

#include "wire/NumberText.h"
#include "connection/Senders.h"
#include "play/AnDaoChooser.h"
#include "play/Claims.h"
#include "play/HandReset.h"
#include "play/HandSort.h"
#include "play/TableLayout.h"
#include "play/TileImages.h"
#include "props/ChipStake.h"
#include "props/PropBridge.h"
#include "props/PropShows.h"
#include "table/Table.h"
#include "wire/ClientMessages.h"
#include "view/ControlPictures.h"
#include "view/WebPanels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace torvelle::play {
namespace {

using connection::ReadyCountdown;
using connection::TurnCountdown;

// The most plug-in outputs one tick takes.
constexpr int PropOutputsPerTick = 256;
// The send ring keeps room for this many of the client's own frames: while
// the plug-in's frames fill the rest, its outputs wait in the plug-in.
constexpr int RoomKeptFromProp = 256;

// A second has passed since stamp (or the clock passed midnight).
bool SecondPassed(Table& c, double& stamp)
{
    const double now = c.platform.clock.secondsSinceMidnight();
    const double d = now - stamp;
    if (d >= 1 || d < 0) {
        stamp = now;
        return true;
    }
    return false;
}

void ShowSeconds(Table& c, bool warn)
{
    auto& n = c.view.MainForm.Number;
    n.setCaption(QString::number(c.play.CountDown));
    n.ForeColor = c.play.CountDown > 5 ? 0xFF00 : 0xFF;
    if (warn && c.play.CountDown <= 5)
        PlaySound(c, c.play.SoundFile[6]);
}

void HideClock(Table& c)
{
    c.view.MainForm.Time_Img.Visible = false;
    c.view.MainForm.Number.Visible = false;
    c.play.CountDown = c.play.TurnSeconds;
}

void HideChoiceButtons(Table& c)
{
    HideClaimBar(c);
    HideChoices(c);
}

// The concealed slot to discard at a laid-down time-out: the drawn tile by
// its code, else the last concealed slot; -1 when there is none.
int LaidDownDiscardSlot(const PlayerState& me, TileCode t)
{
    const int last = me.HandStart + me.sum - 1;
    for (int j = last; j >= me.HandStart; --j)
        if (ValidSlot(j) && me.Hand[static_cast<std::size_t>(j)].Tile == t)
            return j;
    return me.sum > 0 && ValidSlot(last) ? last : -1;
}

void LaidDownDiscard(Table& c)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    t.CanDiscard = False;
    SetTileSize(c, 0, 36, 50);
    const int j = LaidDownDiscardSlot(me, t.HintTiles[0]);
    if (j < 0)
        return;
    const TileCode tile = me.Hand[static_cast<std::size_t>(j)].Tile;
    if (!SendDiscard(c, tile, 0))
        return;
    t.LastDiscardImg = me.Hand[static_cast<std::size_t>(j)].Img;
    t.LastOwnDiscard = static_cast<TileCode>(tile & 255);
    t.LastDiscarder = 0;
    ShowTile(c, t.LastDiscardImg, TileEntry(tile, 0));
    CentreTile(c, t.LastDiscardImg, 0, 0);
    SetTileSize(c, 0, 48, 78);
    for (int i = j; i <= me.HandStart + me.sum - 2 && ValidSlot(i + 1); ++i) {
        me.Hand[static_cast<std::size_t>(i)] = me.Hand[static_cast<std::size_t>(i + 1)];
        if (ui::Image* im = TileImage(c, me.Hand[static_cast<std::size_t>(i)].Img))
            im->Move(me.HandLeft + i * t.TileW[0], me.HandTop, im->Width, im->Height);
    }
    --me.sum;
    --me.sum2;
    if (t.LiangDone[0] == 0)
        SortHand(c, 0, me.sum2);
    LowerRaisedTiles(c);
}

void LaidDownTimeout(Table& c)
{
    HideChoiceButtons(c);
    if (AnDaoChooserOpen(c) && c.table.AnDaoCount > 0)
        imgCancel_Click(c);
    if (!c.play.ClaimSent)
        SendPass(c);
    if (DiscardDue(c.table.Players[0].sum))
        LaidDownDiscard(c);
}

void OwnTimeout(Table& c)
{
    auto& p = c.play;
    // The time-out's frames go together (a laid-down hand's: the chooser's
    // cancel, the pass and the discard); while the send ring cannot take
    // them all the turn stays open and the next second tries again.
    if (!connection::RoomToSend(c, 3))
        return;
    p.ActState = 3;
    if (!c.play.BossKeyDown) {
        ++c.play.TimeoutCount;
        if (p.TimeoutLimit > 0 && c.play.TimeoutCount >= p.TimeoutLimit && !c.table.LiangPending) {
            rewards::CallRunningProp(c, "SetKeyDown", [](PropPlugin& p) { p.SetKeyDown(112); });
            c.tableEvents.bossKey.notify({112});
        }
    }
    HideClock(c);
    c.conn.SoftTimers[TurnCountdown].Flag = False;
    if (!c.table.OwnLiang)
        AutoPlayOnTimeout(c);
    if (p.TipShown) {
        p.TipShown = False;
        c.view.MainForm.img_tip.Visible = false;
    }
    if (c.table.OwnLiang)
        LaidDownTimeout(c);
}

} // namespace

void StartShuffle(Table& c)
{
    auto& f = c.view.MainForm;
    auto& p = c.play;
    for (auto& pl : c.table.Players)
        pl.SeatBit = 0;
    f.ImgShuffle.Visible = f.LblShuffle.Visible = true;
    f.ImgShuffle.ZOrder(0);
    f.LblShuffle.ZOrder(0);
    f.TimerShuffle.setInterval(300);
    f.TimerShuffle.setEnabled(true);
    f.LblShuffle.setCaption(c.play.ShuffleText[0]);
    f.WebBrowser3.Navigate(p.GameAdUrl);
    f.WebBrowser3.ZOrder(0);
    f.WebBrowser3.Visible = !view::WebPanelFailed(c, 3);
    c.play.ShuffleShown = True;
    c.play.ShuffleIdx = 0;
    c.play.ShuffleOn = False;
}

namespace {

// The number a text output carries: its leading number (0 when it has
// none) rounded to a whole number; nothing when that does not fit 16 bits.
std::optional<int> OutputNumber(const QString& text)
{
    const auto v = RoundToRange(LeadingNumber(text), INT16_MIN, INT16_MAX);
    if (!v)
        return std::nullopt;
    return static_cast<int>(*v);
}

// An output for the windows around the table, told to them.
void tellPropOutput(Table& c, const PropOutput& o, int value)
{
    c.tableEvents.propOutput.notify({o.kind, o.text, o.rect, o.params, value});
}

// The seats an output may name: kind 3 whispers to seat 1 or 2, kind 5
// shows the card of seat 0..2.
bool SeatFits(int kind, int v)
{
    if (kind == 3)
        return v >= 1 && v <= 2;
    if (kind == 5)
        return v >= 0 && v <= 2;
    return true;
}

void RunPropOutput(Table& c, PropOutput& o)
{
    const bool numbered = o.kind >= 3 && o.kind <= 5;
    const std::optional<int> number = numbered ? OutputNumber(o.text) : std::nullopt;
    if (numbered && (!number || !SeatFits(o.kind, *number)))
        return;
    switch (o.kind) {
    case 0:
        if (!o.text.isEmpty()) tellPropOutput(c, o, 0);
        break;
    case 1:
        if (!o.text.isEmpty() && o.rect.size() == 4) tellPropOutput(c, o, 0);
        break;
    case 2:
        if (o.frame.size() == FrameSize)
            connection::SendFrame(c, MsgFrame::fromBytes(o.frame.data(), o.frame.size()));
        break;
    case 3: case 4: case 5:
        tellPropOutput(c, o, *number);
        break;
    default: break;
    }
}

// Gold as the plug-in gives it, taken as a whole amount the texts can
// show: what is no number counts as none, the rest is held within the
// range a double counts exactly.
double PrizeGoldOf(double gold)
{
    constexpr double Most = 9e15;
    return std::isfinite(gold) ? std::clamp(gold, -Most, Most) : 0.0;
}

// The plug-in's answer to the hand's prizes, copied where the scene and
// the settlement read them.
void TakeScoreInfo(Table& c, const PropScoreInfo& info)
{
    c.rewards.PrizeLines.assign(info.prizeText.begin(), info.prizeText.end());
    for (std::size_t s = 0; s < 4; ++s) {
        c.play.PrizeGold[s] = PrizeGoldOf(info.gold[s]);
        c.play.ChestInfo[s] = {info.chests[0][s], info.chests[1][s]};
    }
}

} // namespace

void ScoreDisplay(Table& c)
{
    if (c.rewards.PrizeSummary)
        ShowScoreWithPrizes(c);
    else
        ShowJieSuan(c);
    rewards::CallRunningProp(c, "InitShowNext", [](PropPlugin& p) { p.InitShowNext(false); });
}

void CountEmoticonTicks(Table& c) { ++c.play.DBQS_Num; }

void StepTurnCountdown(Table& c)
{
    auto& p = c.play;
    if (!c.conn.SoftTimers[TurnCountdown].Flag || !c.conn.HandRunning || !SecondPassed(c, p.TurnStamp))
        return;
    if (p.CountDown > 0) {
        --p.CountDown;
        ShowSeconds(c, true);
    } else if (!p.OwnPrompt) {
        HideClock(c);
        c.conn.SoftTimers[TurnCountdown].Flag = False;
    } else if (p.ActState < 2) {
        OwnTimeout(c);
    }
}

void StepAnDaoCountdown(Table& c)
{
    auto& p = c.play;
    if (!c.table.AnDaoTimer || !c.conn.HandRunning || !SecondPassed(c, p.AnDaoStamp))
        return;
    if (p.CountDown > 0) {
        --p.CountDown;
        ShowSeconds(c, true);
        return;
    }
    // Refused by a full send ring, the cancel is tried again at the next
    // second, the clock still up at 0.
    imgCancel_Click(c);
    if (!c.frmAnDao.isLoaded())
        HideClock(c);
}

void StepNextHandCountdown(Table& c)
{
    auto& p = c.play;
    if (!c.conn.SoftTimers[ReadyCountdown].Flag || !c.conn.HandRunning || !SecondPassed(c, p.ReadyStamp))
        return;
    if (p.CountDown > 0) {
        --p.CountDown;
        ShowSeconds(c, false);
        return;
    }
    // The stake and the continue frame go together, or the countdown ends
    // at a later second.
    if (!connection::RoomToSend(c, 2))
        return;
    c.view.MainForm.Number.Visible = c.view.MainForm.Time_Img.Visible = false;
    if (!c.dispatch.TableReset) {
        auto& bar = c.view.MainForm.AnNiu;
        if (bar.exists(2))
            view::LoadResPic(c.platform.pictures, c.view.Ids.AnNiuResId[6].toInt(), view::kPictureType, bar(2));
        c.view.AnNiuOn[2] = True;
        ClearHand(c);
        InitDesk(c);
        ResetGameData(c);
        c.dispatch.TableReset = True;
    }
    if (!p.NoChipAsk) {
        rewards::RefreshChipText(c, true);
    } else {
        p.NoChipAsk = False;
    }
    connection::SendFrame(c, wire::EncodeContinue(c.table.Players[0].SeatBit));
    if (c.play.ShuffleOn && p.SeatChangeDue)
        StartShuffle(c);
    c.conn.SoftTimers[ReadyCountdown].Flag = False;
}

void ExpireBubbles(Table& c)
{
    const uint32_t now = c.platform.clock.tickMs();
    auto expire = [&](ui::Image& b) {
        if (b.Visible && static_cast<int64_t>(static_cast<uint32_t>(now - b.Tag.toUInt())) > 3000)
            b.Visible = false;
    };
    for (int i = 0; i <= 2; ++i) {
        if (c.view.MainForm.Speak.exists(i)) expire(c.view.MainForm.Speak(i));
        if (c.view.MainForm.tsSpeak.exists(i)) expire(c.view.MainForm.tsSpeak(i));
    }
}

bool PumpPropPlugin(Table& c)
{
    auto& p = c.play;
    if (!p.PropStarted)
        return true;
    // A plug-in that throws ends its own share of the tick, nothing more;
    // what waits beyond one tick's share, or beyond the ring's room for it,
    // is asked for again next tick.
    const int n = rewards::CallRunningProp(c, "CheckSendBuff", [](PropPlugin& q) { return q.CheckSendBuff(); })
                      .value_or(0);
    for (int k = 1; k <= std::min(n, PropOutputsPerTick); ++k) {
        if (!rewards::RunningProp(c))
            return false;
        if (connection::SendRoom(c) <= RoomKeptFromProp)
            return true;
        PropOutput o;
        if (!rewards::CallRunningProp(c, "GetSendBuff", [&o](PropPlugin& q) { q.GetSendBuff(o); }))
            return true;
        RunPropOutput(c, o);
    }
    return true;
}

bool ServeScoreWait(Table& c)
{
    auto& p = c.play;
    if (!p.ScoreWait)
        return true;
    if (rewards::RunningProp(c) && p.Msg46Seen) {
        PropScoreInfo info;
        const std::optional<int> ready =
            rewards::CallRunningProp(c, "GetScoreInfo", [&info](PropPlugin& q) { return q.GetScoreInfo(info); });
        if (!ready) {
            // No answer: the settlement goes on without the plug-in.
            p.ScoreWait = False;
            ScoreDisplay(c);
            return true;
        }
        if (*ready != 1)
            return true;
        TakeScoreInfo(c, info);
        p.Msg46Seen = p.ScoreWait = p.OwnChestClicked = False;
        if (c.rewards.PropState == 2) {
            rewards::PlayBaoXiang(c);
        } else {
            ScoreDisplay(c);
        }
        return true;
    }
    p.ScoreWait = False;
    ScoreDisplay(c);
    return c.rewards.PropState > 0;
}

void StepChestCountdown(Table& c)
{
    auto& p = c.play;
    if (!p.ChestPicking || ++p.ChestSecTicks < 20)
        return;
    p.ChestSecTicks = 0;
    --p.ChestSecs;
    auto& lb = c.view.MainForm.LbProp;
    if (p.OwnChestClicked) {
        p.ChestPicking = False;
    } else if (!rewards::HasChest(c, 0)) {
        lb.setCaption(QStringLiteral("请等待玩家打开宝箱") + QStringLiteral("\r\n") + QString::number(p.ChestSecs));
        if (p.ChestSecs <= 2) {
            p.ChestPicking = False;
            c.tableEvents.chestOpening.notify({-1});
        }
    } else {
        lb.setCaption(QStringLiteral("请选择一个宝箱打开") + QStringLiteral("\r\n") + QString::number(p.ChestSecs));
        if (p.ChestSecs <= 0) {
            p.ChestPicking = False;
            const int chest = Scaled(static_cast<float>(c.platform.random.rnd()) * 4.0f, 1.0);
            c.tableEvents.chestOpening.notify({chest});
        }
    }
}

void EndEmoticon(Table& c)
{
    auto& p = c.play;
    if (p.DBQS_flag && p.DBQS_Num >= 60) {
        c.tableEvents.emoticonsEnded.notify({});
        p.DBQS_flag = False;
        p.DBQS_Num = 0;
    }
    if (p.DBQS_Num >= 60)
        p.DBQS_Num = 0;
}

void AnimateVipBadges(Table& c)
{
    if (!c.dispatch.VipBadges)
        return;
    auto& badges = c.view.MainForm.img_vip;
    for (int i = 0; i <= 2; ++i) {
        if (!badges.exists(i) || !badges(i).Visible)
            continue;
        auto& tick = c.view.VipTick[static_cast<std::size_t>(i)];
        if (++tick < 10)
            continue;
        auto& phase = c.view.VipPhase[static_cast<std::size_t>(i)];
        phase = static_cast<int16_t>((phase + 1) % 4 + 1);
        const int grade = c.dispatch.Users[static_cast<std::size_t>(i)].VipGrade;
        if (grade >= 1 && grade <= 6) {
            view::LoadResPic(c.platform.pictures, 906 + 4 * grade + phase, view::kPictureType, badges(i));
            badges(i).ZOrder(0);
        } else {
            badges(i).Visible = false;
        }
        tick = 0;
    }
}

void RunCountdownSteps(Table& c)
{
    StepTurnCountdown(c);
    StepAnDaoCountdown(c);
    StepNextHandCountdown(c);
}

bool RunTickEndSteps(Table& c)
{
    ExpireBubbles(c);
    if (!PumpPropPlugin(c)) return false;
    if (!ServeScoreWait(c)) return false;
    StepChestCountdown(c);
    EndEmoticon(c);
    AnimateVipBadges(c);
    return true;
}

} // namespace torvelle::play
