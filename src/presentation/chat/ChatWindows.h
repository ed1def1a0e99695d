#pragma once
// The small windows of the table chat: the history window (its list Text1),
// the quick-phrase window (its two phrase lists from "chat.ini"), the
// emoticon picker and the speech bubble of a seat with its fade. Their
// behaviour lives beside them (HistoryWindow, QuickPhrases, Emoticons,
// SpeechBubbles); here are their controls.
#include "controls/ucAniGIF.h"
#include "platform/Timer.h"
#include "ui/Form.h"
#include "ui/ControlArray.h"
#include "ui/UserControl.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace torvelle::chat {

// The chat history window "聊天": every chat and system line since start.
class TalkWindow : public ui::Form {
public:
    TalkWindow();
    ui::ListBox Text1{*this, "Text1"};
    // Holds the smaller background used on small screens (never shown).
    ui::PictureBox Pic1{*this, "Pic1"};
    // The close button.
    ui::Label Label1{*this, "Label1"};
};

// The quick-phrase window: List1 and List2 hold the phrases of the two
// lists; entry k is phrase number k + 1.
class QuickPhraseWindow : public ui::Form {
public:
    QuickPhraseWindow();
    ui::ListBox List1{*this, "List1"};
    ui::ListBox List2{*this, "List2"};
    // The tab pictures: Picture1 shows List2, Picture2 shows List1.
    ui::Image Picture1{*this, "Picture1"};
    ui::Image Picture2{*this, "Picture2"};
    // The close button.
    ui::Label Label1{*this, "Label1"};

    // Phrase n (1-based) of list 1 or 2; empty when the list has no such entry.
    QString phrase(int list, int n) const;
};

// The emoticon picker "FormBQ": eight emoticons a page, three pages.
class EmoticonPicker : public ui::Form {
public:
    EmoticonPicker(TimerHost& timers, HttpDownload& http);
    static constexpr int Players = 8;
    // The surfaces of the page's emoticons and their players.
    ui::ControlArray<ui::UserControl> ucAni_DBQ{"ucAni_DBQ"};
    std::array<std::unique_ptr<controls::ucAniGIF>, Players> DBQ{};
    ui::Label Lbl_Dcp{*this, "Lbl_Dcp"};   // the page number
    ui::Image Img_dd{*this, "Img_dd"};     // the caption picture
    ui::Image Cmd_Dpp{*this, "Cmd_Dpp"};   // previous page
    ui::Image Cmd_Dnp{*this, "Cmd_Dnp"};   // next page
    int16_t EmoticonPage = 1;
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
