#pragma once
// The windows of the table chat that received chat fills: the history window
// (its list Text1), the quick-phrase window (its two phrase lists from
// "chat.ini") and the speech bubble of a seat with its fade.
#include "platform/Timer.h"
#include "ui/Form.h"

#include <QString>
#include <cstdint>

namespace torvelle::chat {

// The chat history window "聊天": every chat and system line since start.
class TalkWindow : public ui::Form {
public:
    TalkWindow();
    ui::ListBox Text1{*this, "Text1"};
};

// The quick-phrase window: List1 and List2 hold the phrases of the two
// lists; entry k is phrase number k + 1.
class QuickPhraseWindow : public ui::Form {
public:
    // iniPath: the phrase file, read when the window loads.
    explicit QuickPhraseWindow(QString iniPath);
    ui::ListBox List1{*this, "List1"};
    ui::ListBox List2{*this, "List2"};
    // The tab pictures of the two lists.
    ui::Image Picture1{*this, "Picture1"};
    ui::Image Picture2{*this, "Picture2"};

    // Phrase n (1-based) of list 1 or 2; empty when the list has no such entry.
    QString phrase(int list, int n) const;

private:
    void loadPhrases();
    QString iniPath_;
};

// A speech bubble beside a seat: shows a phrase, fades in to an opacity,
// keeps it and fades out, then parks off the screen.
class SpeakBox : public ui::Form {
public:
    SpeakBox(TimerHost& timers, int seat);

    // The seat digit followed by "speak": the bubble is found by it.
    QString Tag;
    ui::Label labPhrase{*this, "labPhrase"};
    Timer tmrFadeIn;

    int16_t FadeCounter = 0;
    int16_t perc = 0, fadeIn = 0, fadeOut = 0, showTime = 0;
    // The opacity last set (0 transparent .. 255 opaque); -1 never set.
    int Alpha = -1;
    // Kept above every other window.
    bool TopMost = false;

    // Where the bubble is put for its seat (table window's place, Pic1's
    // top and height, the layout scales).
    struct Table {
        double left = 0, top = 0, pic1Top = 0, pic1Height = 0;
        double xScale = 1, yScale = 1;
    };
    void showMe(const Table& t, int seat, const QString& phrase, int16_t perc, int16_t fadeIn,
                int16_t fadeOut, int16_t showTime);
    // Opacity 0..255; other values change nothing.
    void SetFormAlpha(int alpha);
    void SetTopMost(bool on) { TopMost = on; }

private:
    void tmrFadeIn_Timer();
};

} // namespace torvelle::chat
