// Loading a GIF into the animation: parsing, the two decoding passes and
// the flips of the Mirrored setting.
#include "controls/GifAnimation.h"

#include "controls/GifCompositor.h"
#include "controls/GifDecoder.h"
#include "controls/GifParser.h"

#include <algorithm>

namespace torvelle::controls {

int GifAnimation::LoadGIF()
{
    ClearGIF();
    img_.Info = CanvasInfo{};
    LoopCounter_ = 0;
    loadDelay_ = delayAnimation_;
    int count = ParseGIF(GifBytes, img_);
    parsedCount_ = count;
    if (count > 0) {
        if (!decodeFirstPass())
            count = 0;
        else if (count == 1)
            repaint();
    }
    if (count == 0) {
        GifBytes.clear();
        ClearGIF();
    }
    return count;
}

void GifAnimation::ClearGIF()
{
    StartStopTimer(0);
    const CanvasInfo info = img_.Info;
    img_ = GifImage{};
    img_.Info = info;
    PlayState_ = 0;
    CurFrame_ = 0;
    binding_ = 0;
    frame1Mirrored_ = false;
    delayedDecode_ = false;
}

// Frame 1 into a strip made for all frames, and the canvas the animation
// needs; then the other frames now or 20 ms later. False when the strip
// cannot be made.
bool GifAnimation::decodeFirstPass()
{
    const int n = img_.frameCount();
    int64_t width = 0;
    int64_t height = 0;
    for (const GifFrame& f : img_.Frames) {
        width += f.Width;
        height = std::max<int64_t>(height, f.Height);
    }
    if (n == 1) {
        width = img_.Frames.front().Width;
        height = img_.Frames.front().Height;
    }
    if (!CreateStrip(img_.Strip, width, height))
        return false;
    int32_t x = 0;
    for (GifFrame& f : img_.Frames) {
        f.StripX = x;
        x += f.Width;
    }
    CreateCanvas(img_, CanvasNeeded(img_));
    DecodeFrame(GifBytes, img_.Spans.front(), img_.Frames.front(), img_.Strip);
    CurFrame_ = 1;
    computeScale();
    if (loadDelay_ == 0) {
        decodeRest();
    } else if (n == 1) {
        finishDecoding();
    } else {
        MirrorFrames(0, true, false);
        frame1Mirrored_ = true;
        delayedDecode_ = true;
        StartStopTimer(2);
    }
    return true;
}

void GifAnimation::decodeRest()
{
    for (int i = 1; i < img_.frameCount(); ++i)
        DecodeFrame(GifBytes, img_.Spans[size_t(i)], img_.Frames[size_t(i)], img_.Strip);
    finishDecoding();
}

void GifAnimation::finishDecoding()
{
    img_.Spans = {};
    delayedDecode_ = false;
    MirrorFrames(0, false, false);
    GifBytes.clear();
    if ((loadDelay_ & 2) == 0)
        StartStopTimer(1);
}

// The timer's second use: the frames after the first, 20 ms after a load.
void GifAnimation::decodeLater()
{
    StartStopTimer(0);
    decodeRest();
}

// Whatever would kill the pending decode timer decodes the waiting frames
// first, so that no frame is ever shown undecoded.
void GifAnimation::finishPendingDecode()
{
    if (delayedDecode_)
        decodeLater();
}

// The frames carry the stored Mirrored setting; turn them (and with
// alsoCanvas the canvas) into target's. Fresh frames count as 0.
void GifAnimation::MirrorFrames(int target, bool firstOnly, bool alsoCanvas)
{
    int first = 0;
    if (frame1Mirrored_) {
        frame1Mirrored_ = false;
        first = 1;
    }
    if (mirrored_ == target)
        return;
    const int flip = mirrored_ ^ target;
    FlipFrames(img_, first, firstOnly ? 0 : img_.frameCount() - 1, flip);
    if (alsoCanvas)
        FlipCanvas(img_.Canvas, flip);
}

} // namespace torvelle::controls
