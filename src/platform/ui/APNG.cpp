#include "ui/APNG.h"

#include <QPainter>

#include <limits>

namespace torvelle::ui {

APNG::APNG(Container& parent, QString name, int index) : UserControl(parent, std::move(name), index)
{
    WholeAreaHits = true;
    // The window paints the current cell whenever the control comes up or
    // takes a new size, not only when the cell changes.
    onShow = [this] { Refresh(); };
    onResize = [this] { Refresh(); };
}

void APNG::bind(TimerHost& timers, const PictureStore& pictures)
{
    pictures_ = &pictures;
    timers_ = &timers;
    const int interval = timer_ ? timer_->interval() : 0;
    timer_ = std::make_unique<Timer>(timers, name());
    timer_->setInterval(interval);
    timer_->onTimer = [this] { tick(); };
}

int APNG::LoadAnimation(int resId, int left, int top, int countX, int countY)
{
    if (countX < 1 || countY < 1 || !pictures_)
        return 0;
    QImage sheet = QImage::fromData(pictures_->resourceData(resId, QStringLiteral("GIF")));
    if (sheet.isNull())
        return 0;
    // A sheet whose pixels do not fit a 32-bit signed byte count is refused
    // like one that cannot be decoded.
    if (int64_t(sheet.width()) * sheet.height() * 4 > std::numeric_limits<int32_t>::max())
        return 0;
    sheet_ = sheet.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    countX_ = countX;
    countY_ = countY;
    cellW_ = sheet_.width() / countX;
    cellH_ = sheet_.height() / countY;
    left_ = left;
    top_ = top;
    return 0;
}

void APNG::Refresh()
{
    Cls();
    lastSource_ = {};
    if (countX_ > 0 && countY_ > 0) {
        frame_ %= countX_ * countY_;
        if (frame_ < 0)
            frame_ += countX_ * countY_;
        const QRect source((frame_ % countX_) * cellW_, (frame_ / countX_) * cellH_, cellW_, cellH_);
        QImage& s = surface();
        if (!s.isNull()) {
            QPainter p(&s);
            p.drawImage(QRect(left_, top_, cellW_, cellH_), sheet_, source);
        }
        lastSource_ = source;
    }
    refreshScreen();
}

void APNG::Pause(int frameIndex)
{
    if (timer_)
        timer_->setEnabled(false);
    if (frameIndex >= 0) {
        frame_ = frameIndex;
        Refresh();
    }
}

void APNG::Start(int frameIndex, int interval)
{
    if (frameIndex >= 0) {
        frame_ = frameIndex;
        Refresh();
    }
    if (!timer_)
        return;
    if (interval > 0)
        timer_->setInterval(interval);
    timer_->setEnabled(true);
}

void APNG::tick()
{
    if (frame_ < std::numeric_limits<int>::max())
        ++frame_;
    else
        frame_ = 0;
    Refresh();
}

void APNG::copyFrom(const APNG& o)
{
    copyCommon(o);
    if (o.timers_ && o.pictures_)
        bind(*o.timers_, *o.pictures_);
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
