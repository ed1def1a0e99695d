#pragma once
// The scrolling text ticker: queued one-line messages enter at the right
// edge, move left 6 pixels per tick of the control's own timer until they
// have left the control, and then EndShow names the message that left and
// the next one starts. The text is drawn over an optional background
// picture, with an optional one-pixel shadow; red pixels are see-through.
#include "platform/EventLoop.h"
#include "platform/Timer.h"
#include "ui/UserControl.h"

#include <array>
#include <memory>

namespace torvelle::ui {

struct TickerMessage {
    double id = 0;
    QString text;
    qint32 foreColor = 0;
    qint32 shadeColor = 0;
};

class moveWord : public UserControl {
public:
    static constexpr int QueueSlots = 200;
    static constexpr int ScrollStep = 6;
    static constexpr qint32 DefaultColor = 16777088;   // 0xFFFF80, a light cyan

    moveWord(Container& parent, QString name, int index = -1);
    // The timer and the event pump of the waits.
    void bind(TimerHost& timers, EventLoop& loop);

    int16_t isRim = 0;
    // Above 24 becomes 24, 8 or less becomes 8; no redraw.
    void setFontSize(int val);
    void setSpeed(int ms) { speed_ = ms; }
    // Turns the shadow on or off (the font is not made bold).
    void setFontBold(int val) { isRim = int16_t(val); }
    const QImage& BackPic() const { return backPic_; }
    // Stores the picture; one that is not null becomes the mask picture and
    // gives the control its size. Nothing is drawn.
    void setBackPic(const QImage& pic);

    // Draws one frame of the message on screen.
    void PrintText(const QString& text, qint32 fColor, qint32 rColor);
    // Queues a message and returns its id; 0 for a blank text, and 0 with
    // nothing queued while all the slots but the one shown are waiting.
    double Add(const QString& text, qint32 foreColor = DefaultColor, qint32 shadeColor = DefaultColor,
               int pri = 0);

    // The id of the message that has just left the control.
    std::function<void(double key)> onEndShow;

    // The messages waiting, in the order they will be shown (the one on
    // screen first while it is shown).
    QList<TickerMessage> queued() const;
    const TickerMessage& current() const { return current_; }
    int count() const { return count_; }
    int ticksNeeded() const { return ticksNeeded_; }
    const Timer* timer() const { return timer_.get(); }

private:
    void tick();
    void startNext();
    void drawText(const QString& text, qint32 color, int left, int top);
    void waitWhile(const bool& flag);

    std::unique_ptr<Timer> timer_;
    EventLoop* loop_ = nullptr;
    QImage backPic_;
    std::array<TickerMessage, QueueSlots> queue_{};
    TickerMessage current_;
    int writePos_ = 0, readPos_ = 0;
    int count_ = 0, ticksNeeded_ = 0;
    double lastId_ = 0;
    bool adding_ = false, between_ = false, nothingAdded_ = true;
    int speed_ = 100;
};

} // namespace torvelle::ui
