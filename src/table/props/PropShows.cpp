/*
 * Starts and clears the prop plug-in's chest scene. PlayBaoXiang lays out groups of five chest
 * pictures from the chest layout the plug-in gave, shows a centred countdown prompt, and arms the
 * chest countdown; with no chest at any seat it goes straight to the score display. ResetPropShow,
 * guarded by PropShowDone, hides the pictures and prompt, tells a running plug-in of the next show
 * and erases the hand's prizes. Both bump ChestScene.
 */
#include "props/PropShows.h"

#include "play/Countdowns.h"
#include "play/TileImages.h"
#include "props/PropBridge.h"
#include "table/Table.h"

namespace torvelle::rewards {

namespace {

const QString PickPrompt = QStringLiteral("请选择一个宝箱打开");
const QString WaitPrompt = QStringLiteral("请等待其他玩家打开宝箱");
constexpr int ChestsPerSeat = 5;

// Lays out group g (pictures 5g .. 5g + 4), enabled only for the player.
void layOutGroup(Table& c, int g, bool enabled)
{
    const auto& l = c.rewards.Chests;
    auto& imgs = c.view.MainForm.ImgProp;
    // For g = 1, k runs over pictures 5..9.
    for (int k = ChestsPerSeat * g; k < ChestsPerSeat * (g + 1); ++k) {
        if (!imgs.exists(k))
            continue;
        ui::Image& im = imgs(k);
        const auto& pos = l.chestPos[static_cast<std::size_t>(k)];
        im.Move(pos[0], pos[1], l.chestSize[0], l.chestSize[1]);
        im.setPicture(l.chestPic);
        im.Visible = true;
        im.Enabled = enabled;
        im.ZOrder(0);
    }
}

void showPrompt(Table& c, const QString& text)
{
    const auto& l = c.rewards.Chests;
    auto& lb = c.view.MainForm.LbProp;
    lb.Alignment = ui::AlignCenter;
    // A text of 10 bytes gives w = 140, so the label's left edge is textPos[0] - 70 and it centres
    // on textPos[0].
    const int w = AnsiByteLen(text) * 14;
    lb.Move(l.textPos[0] - w / 2.0, l.textPos[1], w, 50);
    lb.setCaption(text + QStringLiteral("\r\n5"));
    lb.Visible = true;
    lb.ZOrder(0);
}

// A chest 0..4 drawn for a seat: ends half as likely as the middle.
int drawChest(Table& c)
{
    return play::Scaled(static_cast<float>(c.platform.random.rnd()) * 4.0f, 1.0);
}

} // namespace

bool HasChest(const Table& c, int s)
{
    const auto& info = c.play.ChestInfo[static_cast<std::size_t>(s)];
    return !info[0].isEmpty() || !info[1].isEmpty();
}

void PlayBaoXiang(Table& c)
{
    auto& p = c.play;
    ++p.ChestScene;
    c.view.MainForm.LbProp.setCaption(QString());
    // -1 marks a seat with no drawn chest.
    p.Prop_BaoChs = {-1, -1, -1, -1};
    if (!HasChest(c, 0) && !HasChest(c, 1) && !HasChest(c, 2) && !HasChest(c, 3)) {
        play::ScoreDisplay(c);
        return;
    }
    if (HasChest(c, 0)) {
        layOutGroup(c, 0, true);
        showPrompt(c, PickPrompt);
    } else {
        // g counts only seats that hold a chest, so groups pack without gaps. With chests at seats
        // 1 and 3, they use groups 0 and 1, and seat 3's pick is 5 plus the drawn chest.
        int g = 0;
        for (int s = 1; s <= 3; ++s) {
            if (!HasChest(c, s))
                continue;
            layOutGroup(c, g, false);
            p.Prop_BaoChs[static_cast<std::size_t>(s)] = static_cast<int16_t>(ChestsPerSeat * g + drawChest(c));
            ++g;
        }
        showPrompt(c, WaitPrompt);
    }
    // Stops the plug-in's timed text so the countdown prompt keeps LbProp.
    c.rewards.PropTextOn = False;
    p.ChestPicking = True;
    p.ChestSecTicks = 0;
    p.ChestSecs = 5;
}

void ResetPropShow(Table& c)
{
    auto& r = c.rewards;
    // Runs once until PropShowDone is set back to False, which nothing here does.
    if (r.PropShowDone)
        return;
    r.PropShowDone = True;
    ++c.play.ChestScene;
    for (ui::Image& im : c.view.MainForm.ImgProp)
        if (im.Visible || im.Enabled) {
            im.Visible = false;
            im.Enabled = false;
        }
    auto& lb = c.view.MainForm.LbProp;
    if (lb.Visible) {
        lb.setCaption(QString());
        lb.Visible = false;
    }
    // The call is made only when the plug-in runs; a throw is reported and ignored.
    CallRunningProp(c, "InitShowNext", [](PropPlugin& p) { p.InitShowNext(true); });
    r.PrizeLines.clear();
    c.play.PrizeLists = {};
    c.play.PrizeGold = {};
}

} // namespace torvelle::rewards
