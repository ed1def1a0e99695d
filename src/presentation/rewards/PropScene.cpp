/*
 * Runs the treasure chest scene of the prop plug-in and its texts over the table. OpenChest,
 * reached by a click or a chestOpening event, flies the chests to the centre in steps that run
 * events between them, then hands TimerProp to the opening. Each TimerProp_Timer period advances
 * ChestAniTick through ShowPrizeText until endOpening shows the final text and flies the prizes to
 * their seats. When no opening runs, the same timer counts down a plug-in timed text. Because the
 * waits run events, ChestScene is compared before and after each flight, and a changed scene ends
 * the work where it stands.
 */
#include "rewards/PropScene.h"

#include "chat/ChatBox.h"
#include "chat/SysMessages.h"
#include "client/Client.h"
#include "input/PlayerCard.h"
#include "input/TableKeys.h"
#include "play/Countdowns.h"
#include "platform/Waits.h"
#include "props/PropBridge.h"
#include "rewards/PrizeText.h"

#include <algorithm>
#include <cmath>

namespace torvelle::rewards {

namespace {

constexpr int SysLineWidth = 44;
constexpr int FlightSteps = 5;
constexpr int FlightStepMs = 37;
constexpr int ChestsPerSeat = 5;
constexpr int OpeningDefaultMs = 50;

using ChestArray = ui::ControlArray<ui::Image>;

// The chest picture held, while it exists and the scene it flies in is
// still the current one.
ui::Image* stillFlying(Client& c, const ChestArray::Held& held, uint32_t scene)
{
    return c.play.ChestScene == scene ? c.view.MainForm.ImgProp.find(held) : nullptr;
}

// Five steps from (x1, y1) to (x2, y2), whole pixels, events running
// between them. Those events may stop the plug-in, which unloads the
// picture, or end the scene: the flight then ends where it stands and
// gives false.
bool MoveInSteps(Client& c, double x1, double y1, double x2, double y2, const ChestArray::Held& held)
{
    const uint32_t scene = c.play.ChestScene;
    // From (100, 50) to (200, 100), dx is 20 and dy is 10, so the steps land at (120, 60) through
    // (200, 100), taking about 185 ms in all.
    const float dx = static_cast<float>((x2 - x1) / FlightSteps);
    const float dy = static_cast<float>((y2 - y1) / FlightSteps);
    for (int i = 1; i <= FlightSteps; ++i) {
        ui::Image* ctl = stillFlying(c, held, scene);
        if (!ctl)
            return false;
        ctl->Move(std::round(x1 + i * dx), std::round(y1 + i * dy), ctl->Width, ctl->Height);
        WaitMs(c.platform, FlightStepMs);
    }
    // Checked once more, since the last wait may also have ended the scene or unloaded the
    // picture.
    return stillFlying(c, held, scene) != nullptr;
}

ui::Image* chestPicture(Client& c, int k)
{
    auto& imgs = c.view.MainForm.ImgProp;
    return imgs.exists(k) ? &imgs(k) : nullptr;
}

// The opening chest flies to the centre; the rest of its group goes.
void flyChest(Client& c, int chest)
{
    const auto& l = c.rewards.Chests;
    ui::Image* im = chestPicture(c, chest);
    if (!im)
        return;
    im->Enabled = false;
    // The seat's group of five: chest 7 gives 5 to 9.
    const int first = ChestsPerSeat * (chest / ChestsPerSeat);
    for (int k = first; k < first + ChestsPerSeat; ++k)
        if (ui::Image* other = chestPicture(c, k); other && k != chest && other->Visible) {
            other->Visible = false;
            other->Enabled = false;
        }
    // Held so the picture can be found again after the waits' events; it is hidden at the centre
    // only when the flight arrived.
    const auto held = c.view.MainForm.ImgProp.hold(chest);
    if (MoveInSteps(c, im->Left, im->Top, l.chestTarget[0] - l.chestSize[0] / 2.0,
                    l.chestTarget[1] - l.chestSize[1] / 2.0, held))
        c.view.MainForm.ImgProp.find(held)->Visible = false;
}

// The chest picture becomes the prize and flies to the seat.
void flyPrize(Client& c, int chest, int seat)
{
    const auto& l = c.rewards.Chests;
    ui::Image* im = chestPicture(c, chest);
    if (!im || seat < 0 || seat > 3)
        return;
    // Starts centred on the same target as the chests, at prize size and with the prize picture.
    im->Move(l.chestTarget[0] - l.prizeSize[0] / 2.0, l.chestTarget[1] - l.prizeSize[1] / 2.0, l.prizeSize[0],
             l.prizeSize[1]);
    im->setPicture(l.prizePic);
    im->Visible = true;
    const auto& to = l.prizeTarget[static_cast<std::size_t>(seat)];
    MoveInSteps(c, im->Left, im->Top, to[0], to[1], c.view.MainForm.ImgProp.hold(chest));
}

// The prizes fly to the seats that won them; false when the scene ended
// during a flight.
bool flyPrizes(Client& c)
{
    auto& p = c.play;
    const uint32_t scene = p.ChestScene;
    // When the player opened a chest, only that prize flies, to seat 0. Otherwise each of seats 1
    // to 3 whose slot isn't -1 gets its prize.
    if (p.Prop_BaoChs[0] != -1) {
        flyPrize(c, p.Prop_BaoChs[0], 0);
        return p.ChestScene == scene;
    }
    for (int s = 1; s <= 3 && p.ChestScene == scene; ++s)
        if (p.Prop_BaoChs[static_cast<std::size_t>(s)] != -1)
            flyPrize(c, p.Prop_BaoChs[static_cast<std::size_t>(s)], s);
    return p.ChestScene == scene;
}

void endOpening(Client& c)
{
    auto& p = c.play;
    p.ChestAniOn = False;
    p.ChestAniTick = 0;
    // A step equal to the tick count makes ShowPrizeText draw the end.
    ShowPrizeText(c, p.ChestAniTime);
    CallRunningProp(c, "ShowGif", [](PropPlugin& q) { q.ShowGif(1, false); });
    // A scene that ended during the flights skips the score and the hiding of the label.
    if (!flyPrizes(c))
        return;
    play::ScoreDisplay(c);
    if (c.rewards.PropState > 0) {
        // With a plug-in state above 0, the final text stays for a second before the label hides.
        SleepSeconds(c.platform, 1);
        c.view.MainForm.LbProp.Visible = false;
    }
}

void stepTimedText(Client& c)
{
    auto& r = c.rewards;
    auto& t = c.view.MainForm.TimerProp;
    // TimerProp is disabled on entry to each period, so it is re-enabled on every path except the
    // one that finishes the count.
    if (!r.PropTextOn) {
        t.setEnabled(true);
        return;
    }
    if (++r.PropTextTick != r.PropTextTicks) {
        t.setEnabled(true);
        return;
    }
    auto& lb = c.view.MainForm.LbProp;
    lb.setCaption(QString());
    lb.Visible = false;
    r.PropTextTick = 0;
    r.PropTextOn = False;
}

void runPropOutput(Client& c, const PropOutputReceived& o)
{
    switch (o.kind) {
    case 0: AddPropMsgToTalk(c, o.text); break;
    case 1: ShowPropText(c, o.text, o.rect, o.params); break;
    case 3: chat::Tou_Click(c, o.value); break;
    case 4: view::Pic1_KeyDown(c, o.value, 0); break;
    case 5: view::Tou_MouseMove(c, o.value); break;
    // Other kinds, 2 among them, do nothing.
    default: break;
    }
}

} // namespace

void AddPropMsgToTalk(Client& c, const QString& text)
{
    chat::ShowLine(c, text, SysLineWidth);
}

void ShowPropText(Client& c, const QString& text, const std::vector<int32_t>& rect,
                  const std::vector<int32_t>& params)
{
    // Fewer than four rect values show nothing; missing params count as 0.
    if (rect.size() < 4)
        return;
    const auto param = [&](std::size_t i) { return i < params.size() ? params[i] : 0; };
    auto& lb = c.view.MainForm.LbProp;
    lb.Move(rect[2], rect[3], rect[0], rect[1]);
    lb.FontSize = param(2);
    lb.ForeColor = param(3);
    lb.Alignment = param(4);
    lb.setCaption(text);
    lb.Visible = true;
    lb.ZOrder(0);
    // Without both a positive interval and a positive tick count, the text stays until something
    // else changes the label.
    if (param(0) < 1 || param(1) < 1)
        return;
    auto& r = c.rewards;
    c.view.MainForm.TimerProp.setInterval(param(0));
    // Capped to fit the 16-bit counter.
    r.PropTextTicks = static_cast<int16_t>(std::min(param(1), 32767));
    r.PropTextTick = 0;
    r.PropTextOn = True;
    c.view.MainForm.TimerProp.setEnabled(true);
}

void OpenChest(Client& c, int choice)
{
    auto& p = c.play;
    const uint32_t scene = p.ChestScene;
    if (choice == -1) {
        for (int s = 1; s <= 3 && p.ChestScene == scene; ++s)
            if (p.Prop_BaoChs[static_cast<std::size_t>(s)] != -1)
                flyChest(c, p.Prop_BaoChs[static_cast<std::size_t>(s)]);
    } else {
        // Slot 0 records the player's own chest, which flyPrizes later checks.
        p.Prop_BaoChs[0] = static_cast<int16_t>(choice);
        flyChest(c, choice);
    }
    if (p.ChestScene != scene)
        return;   // the plug-in stopped, or the next hand began, during a flight
    // Every drawn chest is hidden and disabled once the flights are over.
    for (int16_t k : p.Prop_BaoChs)
        if (ui::Image* im = k != -1 ? chestPicture(c, k) : nullptr) {
            im->Visible = false;
            im->Enabled = false;
        }
    if (c.rewards.PropState == 2)
        CallRunningProp(c, "ShowGif", [](PropPlugin& q) { q.ShowGif(1, true); });
    // The plug-in's timing is taken within bounds: an interval below 1 ms
    // as the tick's 50, a length below one tick as one (the final prize
    // lines then come on the first tick).
    const auto& timing = c.rewards.Chests.timing;
    auto& t = c.view.MainForm.TimerProp;
    t.setInterval(timing[0] < 1 ? OpeningDefaultMs : timing[0]);
    p.ChestAniTick = 0;
    p.ChestAniOn = True;
    // Cancels a pending timed text so it can't resume after the animation.
    c.rewards.PropTextOn = False;
    p.ChestAniTime = std::max<int16_t>(1, timing[1]);
    // The start stage runs before the timer is enabled, so the first tick finds its per-tick
    // state.
    ShowPrizeText(c, -1);
    t.setEnabled(true);
}

void ImgProp_Click(Client& c, int index)
{
    if (c.rewards.PropState != 2) {
        auto& imgs = c.view.MainForm.ImgProp;
        // Outside state 2, the pictures are unloaded from the top down to index 1; index 0 stays.
        for (int k = imgs.ubound(); k >= 1; --k)
            if (imgs.exists(k))
                imgs.Unload(k);
        return;
    }
    // OwnChestClicked lets only the first click open a chest.
    if (c.play.OwnChestClicked)
        return;
    c.play.OwnChestClicked = True;
    OpenChest(c, index);
}

void TimerProp_Timer(Client& c)
{
    auto& p = c.play;
    c.view.MainForm.TimerProp.setEnabled(false);
    if (!p.ChestAniOn) {
        stepTimedText(c);
        return;
    }
    ++p.ChestAniTick;
    // With a ChestAniTime of 3, ticks 1 and 2 draw the rising figures and tick 3 ends the opening,
    // leaving the timer off.
    if (p.ChestAniTick < p.ChestAniTime) {
        ShowPrizeText(c, p.ChestAniTick);
        c.view.MainForm.TimerProp.setEnabled(true);
        return;
    }
    endOpening(c);
}

void WirePropScene(Client& c)
{
    // The handlers keep a reference to c, which must outlive them.
    c.tableEvents.propOutput.listen([&c](const PropOutputReceived& o) { runPropOutput(c, o); });
    c.tableEvents.chestOpening.listen([&c](const ChestOpening& o) { OpenChest(c, o.chest); });
    c.view.MainForm.TimerProp.onTimer = [&c] { TimerProp_Timer(c); };
    c.view.MainForm.ImgProp.onClick = [&c](int index) { ImgProp_Click(c, index); };
}

} // namespace torvelle::rewards
