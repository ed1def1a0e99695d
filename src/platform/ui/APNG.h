#pragma once
// The sprite-sheet animation: one PNG picture of the numbered pictures cut
// into CountX x CountY equal cells (row-major), one cell shown at a time at
// (DrawLeft, DrawTop) with its own alpha over what lies behind, stepped one
// cell per tick of its own timer. The whole rectangle takes the mouse. The
// current cell is painted again whenever the control is shown or resized.
// A running animation that cannot be seen goes on counting its cells by the
// clock, with its timer suspended: nothing wakes for it until it is shown,
// and it then shows the cell it has reached and steps on in its phase.
#include "platform/Clock.h"
#include "platform/PictureStore.h"
#include "platform/Timer.h"
#include "ui/UserControl.h"

#include <memory>

namespace torvelle::ui {

class APNG : public UserControl {
public:
    APNG(Container& parent, QString name, int index = -1);

    // The timers, the numbered pictures and the clock the control uses; a
    // control loaded into an array takes those of the element it copies.
    void bind(TimerHost& timers, const PictureStore& pictures, const Clock& clock);

    // Loads sheet resId as a countX x countY grid drawn at (left, top);
    // always 0. A grid under 1 x 1 or a sheet that cannot be read (or is
    // too large to hold) keeps the present sheet. Nothing is repainted. The
    // sheet's pixels are decoded once, when a cell is first drawn.
    int LoadAnimation(int resId, int left, int top, int countX, int countY);
    // Stops the timer; a frame index of 0 or more is shown at once.
    void Pause(int frameIndex = -1);
    // A frame index of 0 or more is shown at once; an interval above 0
    // becomes the timer's; then the timer runs.
    void Start(int frameIndex = -1, int interval = 40);
    // The paint: draws the current cell (the index reduced to the grid).
    // A hidden control draws when it is shown again.
    void Refresh();

    int CountX() const { return countX_; }
    int CountY() const { return countY_; }
    int DrawLeft() const { return left_; }
    int DrawTop() const { return top_; }
    QSize cellSize() const { return {cellW_, cellH_}; }
    // The cell index, counted on by the clock while the control is hidden.
    int frameIndex() const;
    // The sheet's rectangle the last paint drew; empty when none.
    QRect lastSource() const { return lastSource_; }
    const Timer* timer() const { return timer_.get(); }

    void copyFrom(const APNG& o);
    void shownChanged() override;
    // Whether the sheet's pixels have been decoded.
    bool sheetDecoded() const { return sheet_ && !sheet_->pixels.isNull(); }

private:
    // A sheet whose header was read at the load; its file is read again and
    // its pixels decoded at the first draw, so that a sheet never shown
    // keeps neither. Shared by the elements of an array copied from one
    // another.
    struct Sheet {
        const PictureStore* store = nullptr;
        int resId = 0;
        bool decodePending = true;
        QSize size;
        QImage pixels;   // premultiplied alpha
    };
    const QImage& pixels();
    void tick();
    // Out of sight the timer is suspended; back in sight it resumes where
    // the clock says the current period is.
    void sleep();
    void wake();
    // The whole periods since the current one began, while suspended.
    int64_t periodsPassed() const;
    // The index after that many more cells.
    int cellAfter(int64_t cells) const;
    // Takes the cells counted while suspended into the index.
    void settle();
    std::unique_ptr<Timer> timer_;
    TimerHost* timers_ = nullptr;
    const PictureStore* pictures_ = nullptr;
    const Clock* clock_ = nullptr;
    int64_t periodStart_ = 0;   // the clock when the current period began
    std::shared_ptr<Sheet> sheet_;
    bool stale_ = false;   // a paint was put off while hidden
    int countX_ = 0, countY_ = 0;
    int left_ = 0, top_ = 0;
    int cellW_ = 0, cellH_ = 0;
    int frame_ = 0;
    QRect lastSource_;
};

} // namespace torvelle::ui
