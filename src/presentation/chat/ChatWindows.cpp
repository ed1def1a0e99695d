#include "chat/ChatWindows.h"

#include "wire/IniFile.h"

namespace torvelle::chat {

TalkWindow::TalkWindow() : ui::Form(QStringLiteral("Talk"))
{
    Caption = QStringLiteral("聊天");
}

QuickPhraseWindow::QuickPhraseWindow(QString iniPath)
    : ui::Form(QStringLiteral("huifu")), iniPath_(std::move(iniPath))
{
    onLoad = [this] { loadPhrases(); };
}

void QuickPhraseWindow::loadPhrases()
{
    IniFile ini;
    ini.setINIFileName(iniPath_);
    const auto fill = [&ini](ui::ListBox& list, const QString& section) {
        const int n = static_cast<int16_t>(qRound(ini.GetIniKey(section, QStringLiteral("num")).toDouble()));
        for (int i = 1; i <= n; ++i)
            list.AddItem(ini.GetIniKey(section, QString::number(i)));
    };
    fill(List1, QStringLiteral("Phrase1"));
    fill(List2, QStringLiteral("Phrase2"));
    List1.Visible = false;
    List2.Visible = true;
}

QString QuickPhraseWindow::phrase(int list, int n) const
{
    const ui::ListBox& l = list == 1 ? List1 : List2;
    if (n < 1 || n > l.ListCount())
        return {};
    return l.List(n - 1);
}

SpeakBox::SpeakBox(TimerHost& timers, int seat)
    : ui::Form(QStringLiteral("frmSpeakBox")), tmrFadeIn(timers, QStringLiteral("tmrFadeIn"))
{
    Caption = QStringLiteral("speakbox");
    Tag = QString::number(seat) + QStringLiteral("speak");
    labPhrase.setCaption(QStringLiteral("  "));
    tmrFadeIn.setInterval(1);
    tmrFadeIn.onTimer = [this] { tmrFadeIn_Timer(); };
}

void SpeakBox::showMe(const Table& t, int seat, const QString& phrase, int16_t newPerc, int16_t newFadeIn,
                      int16_t newFadeOut, int16_t newShowTime)
{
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
    FadeCounter = 0;
}

void SpeakBox::SetFormAlpha(int alpha)
{
    if (alpha >= 0 && alpha <= 255)
        Alpha = alpha;
}

void SpeakBox::tmrFadeIn_Timer()
{
    FadeCounter = static_cast<int16_t>(FadeCounter + fadeIn);
    if (FadeCounter < perc)
        SetFormAlpha(FadeCounter);
    if (FadeCounter > perc + showTime) {
        perc = static_cast<int16_t>(perc - fadeOut);
        SetFormAlpha(perc);
        if (perc <= 1) {
            tmrFadeIn.setEnabled(false);
            labPhrase.setCaption({});
            Left = -2 * Width;
        }
    }
}

} // namespace torvelle::chat
