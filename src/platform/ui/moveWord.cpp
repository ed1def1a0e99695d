/*
 * Scrolls queued one-line messages across the control, one at a time. Add puts messages into a
 * 200-slot ring between readPos_ and writePos_ and starts the timer. Each tick then redraws the
 * current message ScrollStep pixels further left, or starts the next message, or retires the one
 * that has left. The waits pump the event loop on shared flags, so that Add and tick do not move
 * the ring positions while each other is part way through.
 */
#include "ui/moveWord.h"

#include <QPainter>

#include <cmath>

namespace torvelle::ui {

namespace {
constexpr qint32 kRed = 255;
}

moveWord::moveWord(Container& parent, QString name, int index) : UserControl(parent, std::move(name), index)
{
    MaskColor = kRed;
    FontName = QStringLiteral("宋体");
    FontSize = 16;
}

void moveWord::bind(TimerHost& timers, EventLoop& loop)
{
    loop_ = &loop;
    timer_ = std::make_unique<Timer>(timers, name());
    timer_->onTimer = [this] { tick(); };
}

void moveWord::setFontSize(int val)
{
    // Clamps the size: 30 becomes 24 and 5 becomes 8.
    FontSize = val > 24 ? 24 : (val <= 8 ? 8 : val);
}

void moveWord::setBackPic(const QImage& pic)
{
    backPic_ = pic;
    if (pic.isNull())
        return;
    setMaskPicture(pic);
    const double upp = orphaned() ? 1.0 : parent().unitsPerPixel();
    Width = pic.width() * upp;
    Height = pic.height() * upp;
}

void moveWord::drawText(const QString& text, qint32 color, int left, int top)
{
    QImage& s = surface();
    if (s.isNull())
        return;
    QPainter p(&s);
    // Whole pixels only: a pixel blended with the red background would
    // show as a red fringe instead of being see-through.
    QFont font = toQFont(*this);
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(toQColor(color));
    // Text is clipped to the area from its own top-left point to the surface's bottom-right
    // corner.
    const QRect r(QPoint(left, top), QPoint(s.width() - 1, s.height() - 1));
    p.setClipRect(r);
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void moveWord::PrintText(const QString& text, qint32 fColor, qint32 rColor)
{
    Cls(kRed);
    QImage& s = surface();
    if (!backPic_.isNull() && !s.isNull()) {
        QPainter p(&s);
        p.drawImage(s.rect(), backPic_);
    }
    if (!text.isEmpty()) {
        // The text starts at the right edge and moves 6 pixels per count. With a surface 120
        // pixels wide, count 5 puts it at x = 90.
        const int left = int(std::lround(s.width() - double(ScrollStep) * count_));
        const int top = 2;
        // The shadow is drawn at (left, 2) and the text at (left - 1, 1), so the shadow shows one
        // pixel down and to the right.
        if (isRim != 0)
            drawText(text, rColor, left, top);
        drawText(text, fColor, left - 1, top - 1);
    }
    setMaskPicture(s);
}

void moveWord::waitWhile(const bool& flag)
{
    // Without a bound event loop this returns at once instead of waiting.
    while (flag && loop_)
        loop_->pumpEvents();
}

double moveWord::Add(const QString& text, qint32 foreColor, qint32 shadeColor, int pri)
{
    QString trimmed = text;
    while (trimmed.startsWith(QLatin1Char(' ')))
        trimmed.remove(0, 1);
    while (trimmed.endsWith(QLatin1Char(' ')))
        trimmed.chop(1);
    if (trimmed.isEmpty())
        return 0;
    waitWhile(between_);
    // A full ring takes nothing: the waiting messages keep their order.
    if ((writePos_ + 1) % QueueSlots == readPos_)
        return 0;
    adding_ = true;
    const double id = lastId_ + 1;
    lastId_ = id;
    int slot;
    // The first message ever added, and any message with priority 0, goes at the write end.
    // Otherwise the message takes the slot at the read position, and the read position steps back
    // one.
    if (pri == 0 || nothingAdded_) {
        slot = writePos_;
        writePos_ = (writePos_ + 1) % QueueSlots;
    } else {
        slot = readPos_;
        readPos_ = (readPos_ + QueueSlots - 1) % QueueSlots;
    }
    queue_[size_t(slot)] = {id, trimmed, foreColor, shadeColor};
    adding_ = false;
    nothingAdded_ = false;
    if (timer_ && !timer_->enabled()) {
        timer_->setInterval(speed_);
        timer_->setEnabled(true);
        // A count of 0 makes the first tick start the next message.
        count_ = 0;
        ticksNeeded_ = 0;
    }
    return id;
}

void moveWord::startNext()
{
    if (readPos_ == writePos_) {
        between_ = false;
        return;
    }
    current_ = queue_[size_t(readPos_)];
    between_ = false;
    const int width = pixelSize().width();
    const double measured = textSize(*this, current_.text + QStringLiteral("  ")).width() + width;
    // The message has to travel its own width plus two spaces plus the control width. For example,
    // 60 + 120 = 180 pixels gives 180 / 6 + 1 = 31 ticks.
    ticksNeeded_ = int(std::lround(measured)) / ScrollStep + 1;
    PrintText(current_.text, current_.foreColor, current_.shadeColor);
    refreshScreen();
    count_ = 1;
}

void moveWord::tick()
{
    waitWhile(adding_);
    if (count_ == 0) {
        startNext();
        return;
    }
    if (count_ > ticksNeeded_ && ticksNeeded_ > 0) {
        const double id = current_.id;
        // The slot is released and between_ stays true until the next tick starts a message; Add
        // waits on it meanwhile.
        readPos_ = (readPos_ + 1) % QueueSlots;
        between_ = true;
        count_ = 0;
        if (onEndShow)
            onEndShow(id);
        return;
    }
    PrintText(current_.text, current_.foreColor, current_.shadeColor);
    ++count_;
}

QList<TickerMessage> moveWord::queued() const
{
    QList<TickerMessage> out;
    for (int i = readPos_; i != writePos_; i = (i + 1) % QueueSlots)
        out << queue_[size_t(i)];
    return out;
}

} // namespace torvelle::ui
