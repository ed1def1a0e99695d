#pragma once
// The sprite-sheet animation: one PNG picture of the numbered pictures cut
// into CountX x CountY equal cells (row-major), one cell shown at a time at
// (DrawLeft, DrawTop) with its own alpha over what lies behind, stepped one
// cell per tick of its own timer. The whole rectangle takes the mouse. The
// current cell is painted again whenever the control is shown or resized.
#include "platform/PictureStore.h"
#include "platform/Timer.h"
#include "ui/UserControl.h"

#include <memory>

namespace torvelle::ui {

class APNG : public UserControl {
public:
    APNG(Container& parent, QString name, int index = -1);

    // The timers and the numbered pictures the control uses; a control
    // loaded into an array takes those of the element it copies.
    void bind(TimerHost& timers, const PictureStore& pictures);

    // Loads sheet resId as a countX x countY grid drawn at (left, top);
    // always 0. A grid under 1 x 1 or a sheet that cannot be decoded (or
    // is too large to hold) keeps the present sheet. Nothing is repainted.
    int LoadAnimation(int resId, int left, int top, int countX, int countY);
    // Stops the timer; a frame index of 0 or more is shown at once.
    void Pause(int frameIndex = -1);
    // A frame index of 0 or more is shown at once; an interval above 0
    // becomes the timer's; then the timer runs.
    void Start(int frameIndex = -1, int interval = 40);
    // The paint: draws the current cell (the index reduced to the grid).
    void Refresh();

    int CountX() const { return countX_; }
    int CountY() const { return countY_; }
    int DrawLeft() const { return left_; }
    int DrawTop() const { return top_; }
    QSize cellSize() const { return {cellW_, cellH_}; }
    int frameIndex() const { return frame_; }
    // The sheet's rectangle the last paint drew; empty when none.
    QRect lastSource() const { return lastSource_; }
    const Timer* timer() const { return timer_.get(); }

    void copyFrom(const APNG& o);

private:
    void tick();
    std::unique_ptr<Timer> timer_;
    TimerHost* timers_ = nullptr;
    const PictureStore* pictures_ = nullptr;
    QImage sheet_;
    int countX_ = 0, countY_ = 0;
    int left_ = 0, top_ = 0;
    int cellW_ = 0, cellH_ = 0;
    int frame_ = 0;
    QRect lastSource_;
};

} // namespace torvelle::ui
