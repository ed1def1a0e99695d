/*
 * Implements the sprite-sheet control: LoadAnimation reads only the sheet's header and its grid,
 * pixels() decodes the sheet at the first draw, and Refresh paints the current cell into the
 * control's surface. A Timer made by bind() advances frame_ on each tick. While the control is
 * hidden the timer is suspended, and periodStart_ with the clock lets periodsPassed, cellAfter and
 * settle work out how many cells went by. Pause, Start, Refresh and wake settle before they use
 * frame_, and a paint asked for while hidden sets stale_ and runs on the next shownChanged.
 */
#include "ui/APNG.h"

#include "platform/Faults.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace torvelle::ui {

APNG::APNG(Container& parent, QString name, int index) : UserControl(parent, std::move(name), index)
{
    WholeAreaHits = true;
    // The window paints the current cell whenever the control comes up or
    // takes a new size, not only when the cell changes.
    onShow = [this] {
        wake();
        Refresh();
    };
    onHide = [this] { sleep(); };
    onResize = [this] { Refresh(); };
}

void APNG::bind(TimerHost& timers, const PictureStore& pictures, const Clock& clock)
{
    pictures_ = &pictures;
    timers_ = &timers;
    clock_ = &clock;
    // The interval carries over a rebinding: the new Timer gets the old one's interval, or 0 when
    // there was none.
    const int interval = timer_ ? timer_->interval() : 0;
    timer_ = std::make_unique<Timer>(timers, name());
    timer_->setInterval(interval);
    timer_->onTimer = [this] { tick(); };
    // A control out of sight starts with its timer suspended, as onHide would leave it.
    if (!seen())
        timer_->suspend();
}

int64_t APNG::periodsPassed() const
{
    // Counts only while the timer runs but is suspended; e.g. an interval of 40, periodStart_ at
    // 1000 and the clock at 1130 give 3.
    if (!timer_ || !timer_->suspended() || !timer_->running() || !clock_)
        return 0;
    return std::max<int64_t>(0, (clock_->monotonicMs() - periodStart_) / timer_->interval());
}

int APNG::cellAfter(int64_t cells) const
{
    int64_t f = int64_t(frame_) + cells;
    // Each step is reduced to the grid when it is drawn.
    if (const int n = countX_ * countY_; n > 0 && cells > 0)
        f = (f % n + n) % n;
    return int(std::min<int64_t>(f, std::numeric_limits<int>::max()));
}

int APNG::frameIndex() const { return cellAfter(periodsPassed()); }

void APNG::settle()
{
    const int64_t passed = periodsPassed();
    if (passed == 0)
        return;
    frame_ = cellAfter(passed);
    // Moves only by whole periods, so the part of the current period already gone is kept and the
    // animation stays in phase.
    periodStart_ += passed * timer_->interval();
}

void APNG::sleep()
{
    if (timer_)
        timer_->suspend();
}

void APNG::wake()
{
    if (!timer_)
        return;
    settle();
    int first = 0;
    // The part of the current period still to run: an interval of 40 with 10 ms gone gives 30; a
    // stopped timer resumes with 0.
    if (timer_->running() && clock_)
        first = int(timer_->interval() - (clock_->monotonicMs() - periodStart_));
    timer_->resume(first);
}

int APNG::LoadAnimation(int resId, int left, int top, int countX, int countY)
{
    if (countX < 1 || countY < 1 || !pictures_)
        return 0;
    auto sheet = std::make_shared<Sheet>();
    sheet->store = pictures_;
    sheet->resId = resId;
    QByteArray file = pictures_->resourceData(resId, QStringLiteral("GIF"));
    QBuffer in(&file);
    QImageReader reader(&in);
    sheet->size = reader.canRead() ? reader.size() : QSize();
    if (sheet->size.isEmpty())
        return 0;
    // A sheet whose pixels do not fit a 32-bit signed byte count is refused
    // like one that cannot be decoded.
    if (int64_t(sheet->size.width()) * sheet->size.height() * 4 > std::numeric_limits<int32_t>::max())
        return 0;
    sheet_ = std::move(sheet);
    countX_ = countX;
    countY_ = countY;
    // Integer division: pixels left over at the right and bottom edges are never drawn.
    cellW_ = sheet_->size.width() / countX;
    cellH_ = sheet_->size.height() / countY;
    left_ = left;
    top_ = top;
    return 0;
}

const QImage& APNG::pixels()
{
    if (sheet_->decodePending) {
        // Cleared before decoding, so a failed decode is not tried again on later draws.
        sheet_->decodePending = false;
        QImage decoded = QImage::fromData(sheet_->store->resourceData(sheet_->resId, QStringLiteral("GIF")));
        decoded.convertTo(QImage::Format_ARGB32_Premultiplied);
        // Pixels that do not come out at the size the file gave (a file
        // damaged past its header) draw as nothing, and the fault is told.
        if (decoded.size() == sheet_->size)
            sheet_->pixels = std::move(decoded);
        else
            reportFault({lcPlatform(), QStringLiteral("animation sheet")},
                        QStringLiteral("the picture's pixels do not decode at its %1x%2")
                            .arg(sheet_->size.width())
                            .arg(sheet_->size.height()));
    }
    return sheet_->pixels;
}

void APNG::shownChanged()
{
    UserControl::shownChanged();
    if (stale_ && Visible)
        Refresh();
}

void APNG::Refresh()
{
    settle();
    if (!Visible) {
        stale_ = true;
        return;
    }
    stale_ = false;
    Cls();
    lastSource_ = {};
    if (countX_ > 0 && countY_ > 0) {
        // Brings frame_ into the grid; C++ keeps the sign of the remainder, so -1 on a 6-cell grid
        // gives -1, which the next step turns into 5.
        frame_ %= countX_ * countY_;
        if (frame_ < 0)
            frame_ += countX_ * countY_;
        const QRect source((frame_ % countX_) * cellW_, (frame_ / countX_) * cellH_, cellW_, cellH_);
        QImage& s = surface();
        // Without a surface nothing is drawn, but lastSource_ still records the cell.
        if (!s.isNull()) {
            QPainter p(&s);
            p.drawImage(QRect(left_, top_, cellW_, cellH_), pixels(), source);
        }
        lastSource_ = source;
    }
    refreshScreen();
}

void APNG::Pause(int frameIndex)
{
    settle();
    if (timer_)
        timer_->setEnabled(false);
    if (frameIndex >= 0) {
        frame_ = frameIndex;
        Refresh();
    }
}

void APNG::Start(int frameIndex, int interval)
{
    settle();
    if (frameIndex >= 0) {
        frame_ = frameIndex;
        Refresh();
    }
    if (!timer_)
        return;
    // A new interval, or the timer switched on, begins a period.
    if (interval > 0 || !timer_->enabled())
        periodStart_ = clock_ ? clock_->monotonicMs() : 0;
    if (interval > 0)
        timer_->setInterval(interval);
    timer_->setEnabled(true);
}

void APNG::tick()
{
    periodStart_ = clock_ ? clock_->monotonicMs() : 0;
    // Wraps to 0 instead of overflowing int.
    if (frame_ < std::numeric_limits<int>::max())
        ++frame_;
    else
        frame_ = 0;
    Refresh();
}

void APNG::copyFrom(const APNG& o)
{
    copyCommon(o);
    // Only a bound source rebinds the copy, which then gets a Timer of its own; the Sheet is
    // shared, not duplicated.
    if (o.timers_ && o.pictures_ && o.clock_)
        bind(*o.timers_, *o.pictures_, *o.clock_);
    sheet_ = o.sheet_;
    countX_ = o.countX_;
    countY_ = o.countY_;
    left_ = o.left_;
    top_ = o.top_;
    cellW_ = o.cellW_;
    cellH_ = o.cellH_;
    frame_ = o.frame_;
    shownChanged();
}

} // namespace torvelle::ui
