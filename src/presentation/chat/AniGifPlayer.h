#pragma once
// The animated-GIF player of the seat emoticons: takes the bytes of a GIF
// file, decodes its frames and delays, and shows them in turn in its picture
// control. It stops when the control's picture is taken away by its owner
// (the tick clears the emoticons after their time).
#include "platform/Timer.h"
#include "ui/Controls.h"

#include <QByteArray>
#include <QList>

namespace torvelle::chat {

class AniGifPlayer {
public:
    explicit AniGifPlayer(TimerHost& timers);

    // The control the frames are shown in (nullptr: none); they are drawn
    // at the control's size.
    void attach(ui::Image* target);
    // True when the bytes were a GIF with at least one frame; the animation
    // then starts at its first frame. False leaves nothing playing.
    bool LoadAnimatedGIF_Array(const QByteArray& bytes);

    const QByteArray& bytes() const { return bytes_; }
    int frameCount() const { return int(frames_.size()); }
    int currentFrame() const { return current_; }
    bool playing() const { return timer_.enabled(); }

private:
    void showFrame(int i);
    void step();

    struct Frame {
        QImage image;
        int delayMs = 100;
    };
    Timer timer_;
    ui::Image* target_ = nullptr;
    QByteArray bytes_;
    QList<Frame> frames_;
    int current_ = 0;
};

} // namespace torvelle::chat
