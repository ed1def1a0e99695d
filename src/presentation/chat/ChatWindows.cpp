/*
 * Builds the controls of the chat windows and runs the speech bubble's fade. showMe places a
 * bubble for its seat, stores the fade values, resets the counter and starts a 15 ms timer. Each
 * tick raises the counter by the fade-in step and uses it as the opacity while it is below the
 * ceiling. Once the counter passes the ceiling plus the hold, the ceiling drops by the fade-out
 * step each tick until the bubble stops and parks off screen.
 */
#include "chat/ChatWindows.h"

namespace torvelle::chat {

namespace {
// The bubble's fade ticks: the counter advances once a tick.
constexpr int FadeTickMs = 15;
} // namespace

TalkWindow::TalkWindow() : ui::Form(QStringLiteral("Talk"))
{
    Caption = QStringLiteral("聊天");
    ScaleMode = ui::ScalePixels;
    Pic1.Visible = false;
}

QuickPhraseWindow::QuickPhraseWindow() : ui::Form(QStringLiteral("huifu")) {}

QString QuickPhraseWindow::phrase(int list, int n) const
{
    // Any list number other than 1 reads List2.
    const ui::ListBox& l = list == 1 ? List1 : List2;
    // Phrase numbers are 1-based; 0, negative numbers and numbers past the end give an empty
    // string.
    if (n < 1 || n > l.ListCount())
        return {};
    return l.List(n - 1);
}

EmoticonPicker::EmoticonPicker(TimerHost& timers, HttpDownload& http) : ui::Form(QStringLiteral("frmBiaoqing"))
{
    Caption = QStringLiteral("FormBQ");
    ScaleMode = ui::ScalePixels;
    for (int i = 0; i < Players; ++i) {
        ucAni_DBQ.create(i, *this);
        // Each surface gets its own player; LoadEmoticonPicker attaches them.
        DBQ[std::size_t(i)] = std::make_unique<controls::ucAniGIF>(timers, http);
    }
}

SpeakBox::SpeakBox(TimerHost& timers, int seat)
    : ui::Form(QStringLiteral("frmSpeakBox")), tmrFadeIn(timers, QStringLiteral("tmrFadeIn"))
{
    Caption = QStringLiteral("speakbox");
    Passive = true;
    Tag = QString::number(seat) + QStringLiteral("speak");
    labPhrase.setCaption(QStringLiteral("  "));
    tmrFadeIn.setInterval(FadeTickMs);
    tmrFadeIn.onTimer = [this] { tmrFadeIn_Timer(); };
}

void SpeakBox::showMe(const Table& t, int seat, const QString& phrase, int16_t newPerc, int16_t newFadeIn,
                      int16_t newFadeOut, int16_t newShowTime)
{
    // Seats 1 and 2 share one height. Seat 0 sits lower, and any other seat keeps the bubble where
    // it was.
    const double sideTop = t.top + t.pic1Top + 0.11 * t.pic1Height + 80 * t.yScale;
    switch (seat) {
    case 0: Move(t.left + 1500 * t.xScale, t.top + 8550 * t.yScale); break;
    case 1: Move(t.left + 1050 * t.xScale - 400 * t.xScale, sideTop); break;
    case 2: Move(t.left + 11175 * t.xScale - 400 * t.xScale, sideTop); break;
    default: break;
    }
    perc = newPerc;
    fadeIn = newFadeIn;
    fadeOut = newFadeOut;
    showTime = newShowTime;
    labPhrase.setCaption(phrase);
    tmrFadeIn.setEnabled(true);
    // The counter is reset on every call, so showing a phrase again restarts the fade from zero.
    FadeCounter = 0;
}

void SpeakBox::SetFormAlpha(int alpha)
{
    if (alpha >= 0 && alpha <= 255)
        Opacity = alpha;
}

void SpeakBox::tmrFadeIn_Timer()
{
    FadeCounter = static_cast<int16_t>(FadeCounter + fadeIn);
    if (FadeCounter < perc)
        SetFormAlpha(FadeCounter);
    // Example with 210, 8, 4 and 2000: opacity rises 8 to 208 over 26 ticks. The counter passes
    // 2210 at tick 277, then the opacity falls 206, 202 down to 2. At -2 the timer stops, and
    // SetFormAlpha ignores that value.
    if (FadeCounter > perc + showTime) {
        perc = static_cast<int16_t>(perc - fadeOut);
        SetFormAlpha(perc);
        if (perc <= 1) {
            tmrFadeIn.setEnabled(false);
            labPhrase.setCaption({});
            // The bubble is parked two widths left of the screen instead of being hidden.
            Left = -2 * Width;
        }
    }
}

} // namespace torvelle::chat
