#pragma once
// The inside of the animated-GIF control: loads a GIF file's frames into
// the frame strip (frame 1 at once, the rest 20 ms later unless told
// otherwise), steps through them on a timer with each frame's delay,
// counts passes against the loop count, and draws the current frame. The
// control around it owns the surface, the events and the saved settings;
// the animation tells it when to repaint, when the loops have ended and
// which size it takes.
#include "controls/GifImage.h"
#include "platform/Timer.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>

namespace torvelle::controls {

class GifAnimation {
public:
    explicit GifAnimation(TimerHost& timers);

    // The control draws the current frame now (its paint).
    std::function<void()> onRepaint;
    // The animation reached its loop count and stopped.
    std::function<void()> onLoopsEnded;
    // The control takes this size (a Stretch change sized it).
    std::function<void(QSize)> onSized;

    // The GIF file to load; dropped once its frames are decoded.
    QByteArray GifBytes;
    // The control's inner size in pixels, kept current by the control.
    QSize ControlSize;

    // Loads GifBytes; the number of frames, 0 when nothing could be loaded
    // (the animation is then cleared and GifBytes dropped).
    int LoadGIF();
    // Stops and frees everything but GifBytes and the settings.
    void ClearGIF();

    int Stretch() const { return stretch_; }
    void setStretch(int value);
    int Mirrored() const { return mirrored_; }
    void setMirrored(int value);
    int MinFrameDelay() const { return minFrameDelay_; }
    void setMinFrameDelay(int ms);
    int loops() const { return img_.Info.Loops; }
    void setLoops(int count);
    // Takes effect at the next load.
    int DelayAnimation() const { return delayAnimation_; }
    void setDelayAnimation(int mode);
    // 0 stop, 1 play, 2 pause, 3 next frame, 4 restart; reads the play state.
    int Action() const { return PlayState_; }
    void setAction(int act);

    int FrameCount() const;
    int LoopsRemaining() const;
    int CurFrame() const { return CurFrame_; }
    int PlayState() const { return PlayState_; }
    int LoopCounter() const { return LoopCounter_; }
    // Frames found by the last load; the control reports when it paints that one.
    int ParsedFrameCount() const { return parsedCount_; }

    // The control came into sight (resumes the animation) or went out of
    // it (pauses it). Out of sight an animation told to play waits paused
    // until it is shown, so that nothing wakes for it.
    void shown();
    void hidden();
    // Whether the control can be seen, as it is put on a surface: out of
    // sight a playing animation pauses; nothing starts.
    void setSeen(bool seen);
    bool seen() const { return seen_; }
    // Sizes the control by Stretch: sets the display scale for ControlSize,
    // which becomes the size the control takes, and returns it.
    QSize fitControl();
    // Draws the current frame onto target, which holds what lies under the
    // control. Returns the part of target drawn on: empty when no frame
    // is current.
    QRegion paint(QImage& target);
    // Draws the current frame in place of the earlier picture on target,
    // which covers stale; target is see-through elsewhere. Returns the part
    // of target drawn on.
    QRegion paintAnew(QImage& target, const QRegion& stale);
    // The current frame as a one-image GIF file, and as a picture; empty
    // when no frame is current.
    QByteArray encodeFrame() const;
    QImage picture() const;

    const GifImage& image() const { return img_; }
    const Timer& stepTimer() const { return timer_; }
    // Frame 1 is shown and the others wait for the 20 ms decode timer.
    bool decodePending() const { return delayedDecode_; }
    // Decodes the frames still waiting for the 20 ms timer now (and drops
    // GifBytes as that decoding does).
    void finishPendingDecode();

private:
    bool StartStopTimer(int kind);
    void arm(int ms);
    int frameInterval() const;
    void onTimer();
    void step();
    void decodeLater();
    bool decodeFirstPass();
    void decodeRest();
    void finishDecoding();
    void MirrorFrames(int target, bool firstOnly, bool alsoCanvas);
    void computeScale();
    void repaint();

    GifImage img_;
    Timer timer_;
    int binding_ = 0;   // 1 the step, 2 the delayed decoding
    int CurFrame_ = 0;
    int PlayState_ = 0;
    int LoopCounter_ = 0;
    int parsedCount_ = 0;
    int minFrameDelay_ = 50;
    int stretch_ = 1;
    int delayAnimation_ = 1;
    int loadDelay_ = 1;   // DelayAnimation as the current load began
    int mirrored_ = 0;
    bool frame1Mirrored_ = false;   // frame 1 already flipped, the rest not decoded
    bool delayedDecode_ = false;
    bool seen_ = true;
};

} // namespace torvelle::controls
