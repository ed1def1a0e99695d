#pragma once
// The state of the table view: the screen scale, the picture-id tables, the
// table window and the small flags of its layout and button bar.
#include "platform/Platform.h"
#include "view/MainForm.h"
#include "view/Pictures.h"

#include <array>
#include <cstdint>

namespace torvelle::view {

struct ViewState {
    explicit ViewState(Platform& p) : MainForm(p.timers) { MainForm.bindServices(p.pictures, p.loop, p.clock); }

    // 1.0, or 0.78125 on screens smaller than the table.
    double XScale = 1.0;
    double YScale = 1.0;
    PictureIds Ids;
    view::MainForm MainForm;

    // The button bar: which buttons are on, and which show their hover face.
    std::array<int16_t, 9> AnNiuOn{};
    std::array<int16_t, 9> AnNiuHover{};
    // The 3-2-1 start animation runs.
    int16_t AniOn = 0;
    // The VIP badge animation per seat: tick counter and phase.
    std::array<int16_t, 3> VipTick{};
    std::array<int16_t, 3> VipPhase{};
    // The chip-buying panel: gold kept back, and the step the match sets.
    double BuyMin = 200;
    int16_t BuyStep = 0;
    // The caption bar's buttons show their idle faces.
    int16_t FrameBtnIdle = True;
    // The goods button shows its hover picture.
    int16_t BankHover = False;
    // The keys of the chat-history shortcut seen: Alt (0) and C (1).
    std::array<int16_t, 2> AltCState{};
    // How often the window frame was painted.
    int DrawSkinCount = 0;
    // The advertisement page failed to load (panel 1, panel 2).
    int16_t AdFailed = False;
    int16_t AdFailed2 = False;
    // Panel 3's latest navigation failed (its next one clears it).
    int16_t AdFailed3 = False;
    // Where panel 2's advertisement pages come from (scheme and host).
    QString AdHost = QStringLiteral("http://ad.vemba.net");
    // The request each web panel waits for (0: none).
    std::array<int, 3> PanelRequests{};
    // The chat box may send (the short lock after a line is over).
    int16_t ChatReady = True;
};

} // namespace torvelle::view
