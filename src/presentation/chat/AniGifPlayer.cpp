/*
 * Decodes a GIF held in memory into frames with their delays and plays them in the attached
 * picture control. One timer drives playback, and its interval is reset to each frame's own delay.
 * LoadAnimatedGIF_Array stops that timer, rebuilds the frame list, shows frame 0, and restarts the
 * timer only when there are at least two frames. From then on, step moves to the next frame. The
 * player stops by itself once the control shows any image other than its current frame.
 */
#include "chat/AniGifPlayer.h"

#include <QBuffer>
#include <QImageReader>

namespace torvelle::chat {

namespace {
// A GIF frame delay of 0 or below is shown for this long.
constexpr int DefaultDelayMs = 100;
constexpr int EmoticonPictureId = 0;
} // namespace

AniGifPlayer::AniGifPlayer(TimerHost& timers) : timer_(timers, QStringLiteral("ucAniGIF"))
{
    timer_.onTimer = [this] { step(); };
}

void AniGifPlayer::attach(ui::Image* target)
{
    target_ = target;
    if (target_)
        target_->Stretch = true;
}

bool AniGifPlayer::LoadAnimatedGIF_Array(const QByteArray& bytes)
{
    // The timer is stopped before frames_ is rebuilt, so a step cannot read a list that is being
    // cleared.
    timer_.setEnabled(false);
    bytes_ = bytes;
    frames_.clear();
    current_ = 0;
    QBuffer buffer(&bytes_);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    for (QImage image = reader.read(); !image.isNull(); image = reader.read()) {
        const int delay = reader.nextImageDelay();
        // A delay of 0 or a negative value becomes DefaultDelayMs, so the timer is never set to a
        // zero interval.
        frames_.append({image, delay > 0 ? delay : DefaultDelayMs});
        if (!reader.canRead())
            break;
    }
    if (frames_.isEmpty())
        return false;
    showFrame(0);
    if (frames_.size() > 1) {
        timer_.setInterval(frames_.front().delayMs);
        timer_.setEnabled(true);
    }
    return true;
}

void AniGifPlayer::showFrame(int i)
{
    current_ = i;
    if (target_)
        target_->setPicture(ui::Picture{EmoticonPictureId, QStringLiteral("GIF"), frames_.at(i).image});
}

void AniGifPlayer::step()
{
    // The owner releases the player by clearing the control or giving it another picture; it needs
    // no call into the player. The same check stops playback when no control is attached.
    const bool released = !target_ || target_->picture().image != frames_.at(current_).image;
    if (released) {
        timer_.setEnabled(false);
        return;
    }
    // The frame index wraps around: with 3 frames, frame 2 is followed by frame 0.
    const int next = (current_ + 1) % int(frames_.size());
    showFrame(next);
    timer_.setInterval(frames_.at(next).delayMs);
}

} // namespace torvelle::chat
