// The animation's timer, its steps, the play actions and the settings.
#include "controls/GifAnimation.h"

#include "controls/GifCompositor.h"
#include "controls/GifDecoder.h"
#include "controls/GifEncoder.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace torvelle::controls {

namespace {
constexpr int DecodeDelayMs = 20;
constexpr int ShortestDelayMs = 10;
constexpr int LongestDelayMs = 32700;
} // namespace

// The one timer calls onTimer, which dispatches on binding_, the kind of the last successful
// start.
GifAnimation::GifAnimation(TimerHost& timers) : timer_(timers, QStringLiteral("StepTimer"))
{
    timer_.onTimer = [this] { onTimer(); };
}

// kind 0 stops; 1 starts the animation with the current frame's interval;
// 2 arms the decode timer. True when a timer was armed.
bool GifAnimation::StartStopTimer(int kind)
{
    if (kind == 0) {
        timer_.setEnabled(false);
        PlayState_ = 0;
        return false;
    }
    // A start while already playing is ignored, keeping the running interval.
    if (PlayState_ == 1)
        return false;
    PlayState_ = 0;
    // CurFrame_ 0 is treated as no frame throughout. A single-frame image can only arm the decode
    // timer.
    if (CurFrame_ == 0 || (img_.frameCount() <= 1 && kind != 2))
        return false;
    // PlayState_ 2 marks it paused until shown() calls StartStopTimer(1).
    if (kind == 1 && !seen_) {
        PlayState_ = 2;   // resumed when the control comes into sight
        return false;
    }
    binding_ = kind;
    arm(kind == 2 ? DecodeDelayMs : frameInterval());
    PlayState_ = 1;
    return true;
}

void GifAnimation::arm(int ms)
{
    timer_.setEnabled(false);
    timer_.setInterval(ms);
    timer_.setEnabled(true);
}

int GifAnimation::frameInterval() const
{
    // The delay of the 1-based current frame, floored at minFrameDelay_: a delay of 0 with floor
    // 10 gives 10 ms.
    return std::max(img_.Frames[size_t(CurFrame_ - 1)].DelayMs, minFrameDelay_);
}

void GifAnimation::onTimer()
{
    if (binding_ == 1)
        step();
    else if (binding_ == 2)
        decodeLater();
}

// One step: the next frame, counting a pass at every wrap to frame 1.
void GifAnimation::step()
{
    timer_.setEnabled(false);
    const int n = img_.frameCount();
    // For n = 3, frame 3 wraps to 1 and counts a pass.
    const bool wrap = CurFrame_ >= n;
    CurFrame_ = wrap ? 1 : CurFrame_ + 1;
    bool goOn = true;
    if (n == 1) {
        LoopCounter_ = 1;
        PlayState_ = 0;
        goOn = false;
    } else if (wrap && img_.Info.Loops != 0 && ++LoopCounter_ >= img_.Info.Loops) {
        PlayState_ = 0;
        setAction(0);
        LoopCounter_ = 0;
        goOn = false;
    }
    repaint();
    // onLoopsEnded also fires at every step of a single-frame image.
    if (!goOn) {
        if (onLoopsEnded)
            onLoopsEnded();
    } else if (CurFrame_ != 0 && PlayState_ == 1) {
        // The timer is re-armed only while still playing with a frame shown.
        arm(frameInterval());
    }
}

void GifAnimation::setAction(int act)
{
    if (CurFrame_ == 0 || act < 0 || act > 4)
        return;
    // Every action except play first finishes a pending decode.
    if (act != 1)
        finishPendingDecode();
    switch (act) {
    case 0:
        StartStopTimer(0);
        LoopCounter_ = 0;
        CurFrame_ = 0;
        repaint();
        break;
    case 1:
        StartStopTimer(1);
        break;
    case 2:
        // Only a playing or paused animation is stopped and marked paused.
        if (PlayState_ != 0) {
            StartStopTimer(0);
            PlayState_ = 2;
        }
        break;
    case 3:
        StartStopTimer(0);
        // Steps one frame forward, frame 3 of 3 going to 1, and stays paused.
        CurFrame_ = CurFrame_ % img_.frameCount() + 1;
        PlayState_ = 2;
        repaint();
        break;
    case 4:
        StartStopTimer(0);
        // Rewinds to frame 1 with a fresh loop count and starts again.
        LoopCounter_ = 0;
        CurFrame_ = 1;
        repaint();
        StartStopTimer(1);
        break;
    }
}

void GifAnimation::setStretch(int value)
{
    if (value < 0 || value > 4 || value == stretch_)
        return;
    finishPendingDecode();
    // Whether it was playing is taken before the pause, so play resumes after the resize;
    // otherwise the control is repainted once.
    const bool playing = PlayState_ == 1;
    stretch_ = value;
    setAction(2);
    fitControl();
    if (onSized)
        onSized(ControlSize);
    if (playing)
        setAction(1);
    else
        repaint();
}

void GifAnimation::setMirrored(int value)
{
    if (value < 0 || value > 3)
        return;
    // With no frame the value is only stored; MirrorFrames runs only when frames exist and the
    // value changes.
    if (CurFrame_ == 0) {
        mirrored_ = value;
        return;
    }
    if (value == mirrored_)
        return;
    finishPendingDecode();
    const bool playing = PlayState_ == 1;
    setAction(2);
    MirrorFrames(value, false, true);
    mirrored_ = value;
    if (playing)
        setAction(1);
    else
        repaint();
}

void GifAnimation::setMinFrameDelay(int ms)
{
    // For example, 5 becomes 10 and 40000 becomes 32700.
    minFrameDelay_ = std::clamp(ms, ShortestDelayMs, LongestDelayMs);
}

void GifAnimation::setLoops(int count)
{
    if (count != img_.Info.Loops)
        img_.Info.Loops = count == INT_MIN ? INT_MAX : std::abs(count);
}

void GifAnimation::setDelayAnimation(int mode)
{
    if (mode >= 0 && mode <= 3)
        delayAnimation_ = mode;
}

int GifAnimation::FrameCount() const
{
    return CurFrame_ == 0 ? 0 : img_.frameCount();
}

int GifAnimation::LoopsRemaining() const
{
    if (CurFrame_ == 0)
        return -1;
    // -1 means no frame, 0 means endless; otherwise it is Loops minus the passes done.
    return img_.Info.Loops == 0 ? 0 : img_.Info.Loops - LoopCounter_;
}

void GifAnimation::shown()
{
    seen_ = true;
    StartStopTimer(1);
}

void GifAnimation::hidden()
{
    // Hiding pauses the animation.
    setSeen(false);
}

void GifAnimation::setSeen(bool seen)
{
    seen_ = seen;
    if (!seen)
        setAction(2);
}

QSize GifAnimation::fitControl()
{
    if (CurFrame_ != 0) {
        int w = ControlSize.width();
        int h = ControlSize.height();
        // CalcStretch may change w and h by stretch_; fitControl keeps them as the control's size.
        CalcStretch(stretch_, w, h, img_.Info);
        ControlSize = QSize(w, h);
    }
    return ControlSize;
}

// The display scale for the control's present size, leaving the size alone.
void GifAnimation::computeScale()
{
    int w = ControlSize.width();
    int h = ControlSize.height();
    CalcStretch(stretch_, w, h, img_.Info);
}

QRegion GifAnimation::paint(QImage& target)
{
    return RenderFrame(img_, CurFrame_, target);
}

QRegion GifAnimation::paintAnew(QImage& target, const QRegion& stale)
{
    return RepaintFrame(img_, CurFrame_, target, stale);
}

QByteArray GifAnimation::encodeFrame() const
{
    // Only the current frame is encoded; picture() decodes it back and is empty when there is no
    // frame.
    return CurFrame_ == 0 ? QByteArray() : EncodeGIF(img_, CurFrame_);
}

QImage GifAnimation::picture() const
{
    const QByteArray file = encodeFrame();
    return file.isEmpty() ? QImage() : DecodeGifPicture(file);
}

void GifAnimation::repaint()
{
    // Repainting only notifies the owner; with no handler nothing is drawn.
    if (onRepaint)
        onRepaint();
}

} // namespace torvelle::controls
