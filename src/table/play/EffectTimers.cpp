/*
 * Three tick handlers that keep their progress as decimal text in control Tags, so each tick reads
 * its state back from there. Timer_ani hides every frame, steps the frame number in its own tag
 * and shows that one frame, or stops past the last. The bonus-tile handler moves the tile by steps
 * held in the two tip tags and counts ticks in the label tag. The shuffle handler cycles the
 * caption through four texts. WireEffectTimers must run before any timer is enabled.
 */
#include "play/EffectTimers.h"

#include "table/Table.h"
#include "wire/NumberText.h"

namespace torvelle::play {

namespace {

constexpr int AniFrames = 3;
constexpr int SlideSteps = 10;

} // namespace

void Timer_ani_Timer(Table& c)
{
    auto& f = c.view.MainForm;
    for (auto& frame : f.Picture_ani)
        frame.Visible = false;
    // A tag of "0" gives next 1, so frame 1 is shown; "2" gives 3, which reaches AniFrames, so the
    // timer stops with all frames hidden.
    const int next = int(LeadingNumber(f.Timer_ani.tag)) + 1;
    f.Timer_ani.tag = QString::number(next);
    if (next >= AniFrames || next < 0) {
        f.Timer_ani.setEnabled(false);
        c.view.AniOn = False;
        return;
    }
    if (f.Picture_ani.exists(next)) {
        f.Picture_ani(next).Visible = true;
        f.Picture_ani(next).ZOrder(0);
    }
}

void Timer_ShowAddScore_Timer(Table& c)
{
    auto& f = c.view.MainForm;
    auto& timer = f.Timer_ShowAddScore;
    if (timer.tag.isEmpty()) {
        timer.setEnabled(false);
        return;
    }
    const int p = int(LeadingNumber(timer.tag));
    const int counter = int(LeadingNumber(f.LblAddScoreTip.Tag));
    ui::Image* tile = f.MJ_Image.exists(p) ? &f.MJ_Image(p) : nullptr;
    // The two tip Tags hold the per-tick x and y step; the tile moves before the count is checked,
    // so the final tick still moves it.
    if (tile)
        tile->Move(tile->Left + LeadingNumber(f.PicAddScoreTip.Tag), tile->Top + LeadingNumber(f.ImgAddScoreTip.Tag));
    if (counter + 1 > SlideSteps) {
        if (tile)
            tile->Visible = false;
        for (ui::Image* tip : {&f.PicAddScoreTip, &f.ImgAddScoreTip, &f.LblAddScoreTip}) {
            tip->Visible = true;
            tip->ZOrder(0);
        }
        timer.tag.clear();
        timer.setEnabled(false);
        return;
    }
    f.LblAddScoreTip.Tag = QString::number(counter + 1);
}

void TimerShuffle_Timer(Table& c)
{
    auto& idx = c.play.ShuffleIdx;
    // An index outside 0..3 restarts at 0 before it indexes ShuffleText.
    if (idx < 0 || idx > 3)
        idx = 0;
    c.view.MainForm.LblShuffle.setCaption(c.play.ShuffleText[std::size_t(idx)]);
    idx = int16_t(idx >= 3 ? 0 : idx + 1);
}

void WireEffectTimers(Table& c)
{
    auto& f = c.view.MainForm;
    f.Timer_ani.onTimer = [&c] { Timer_ani_Timer(c); };
    f.Timer_ShowAddScore.onTimer = [&c] { Timer_ShowAddScore_Timer(c); };
    f.TimerShuffle.onTimer = [&c] { TimerShuffle_Timer(c); };
}

} // namespace torvelle::play
