#pragma once
// The state of the hand in play beside the table model: the clocks and the
// open prompt, the claim bar's offers, the river and blink bookkeeping, the
// next-hand and seat-change flags and the plug-in pump's state.
#include "platform/Clock.h"
#include "wire/MsgFrame.h"
#include "wire/ServerMessages.h"
#include "table/TableState.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace torvelle {
struct Table;
}

namespace torvelle::play {

struct PlayState {
    // ---- clocks
    int16_t CountDown = 0;
    double TurnStamp = 0, AnDaoStamp = 0, ReadyStamp = 0;
    int16_t OwnPrompt = False;
    int16_t ActState = 0;           // 0 waiting, 1 button pressed, 2 done, 3 timed out
    int16_t TimeoutLimit = 0;
    // Seconds a turn lasts (the login reply's; 2 for a robot).
    int16_t TurnSeconds = 8;
    // Turns in a row the player let time out.
    int16_t TimeoutCount = 0;
    // The boss key hid the table; the restore gives the turn back its time.
    int16_t BossKeyDown = False;
    // The option byte of the last own turn prompt, sent back with the claim.
    uint8_t PromptOption = 0;
    // The continue for the next hand went out.
    int16_t ReadySent = False;
    // Steps left of the last discard's blink and of the chat button's.
    int16_t BlinkLeft = 0;
    int16_t ChatBlink = 0;
    // The seat-change animation: its step, on, shown, and its four captions.
    int16_t ShuffleIdx = 0;
    int16_t ShuffleOn = False;
    int16_t ShuffleShown = False;
    std::array<QString, 4> ShuffleText{};
    // Sound switches: background music, system sounds, voices and effects.
    int16_t BgMusicOn = True;
    int16_t SysSoundOn = True;
    int16_t FuncSoundOn = True;

    // ---- the open prompt and the claim bar
    std::array<int16_t, 6> OperState{};
    int16_t ClaimFlags = 0;
    // The kongs the last turn prompt (of any seat) offered; the kong choice
    // reads them.
    wire::KongOffer PromptKongs;
    int16_t ClaimSent = False;
    int16_t TipShown = False;
    std::array<int16_t, 6> ChiOptions{};
    std::array<int16_t, 10> GangOptions{};

    // ---- the hand
    int16_t DiceDouble = 0;
    int16_t AinitDue = False;
    int16_t SeatChangeDue = False;
    int16_t HandsShown = False;
    int16_t NoRiverDraw = False;
    double RiverX = 0;
    int16_t RiverY = 0;

    // ---- next hand
    int16_t NoChipAsk = False;
    QString GameAdUrl;

    // ---- sounds
    std::array<QString, 7> SoundFile{};   // 1..6
    QString VoicePath;
    // The main channel holds a clip (the last PlayWave found its file).
    int16_t MainBuffer = False;

    // ---- plug-in, score wait, chests, emoticons
    int16_t PropStarted = False;
    int16_t ScoreWait = False;
    int16_t Msg46Seen = False;
    // The chest scene: the player clicked his chest; the five-second
    // countdown runs, its ticks towards the next second and seconds left.
    int16_t OwnChestClicked = False;
    int16_t ChestPicking = False;
    int16_t ChestSecTicks = 0;
    int16_t ChestSecs = 0;
    // The chest picture chosen per seat (-1 none); the opening runs and its
    // TimerProp ticks counted.
    std::array<int16_t, 4> Prop_BaoChs{-1, -1, -1, -1};
    int16_t ChestAniOn = False;
    int16_t ChestAniTick = 0;
    // Counts the chest scenes begun and those ended early (the plug-in
    // stopped, the next deal): a flight whose wait returns to another count
    // was overtaken and goes no further.
    uint32_t ChestScene = 0;
    std::array<double, 4> PrizeGold{};
    std::array<std::array<QString, 2>, 4> ChestInfo{};
    // The chest animation: its ticks, where its prize text is centred, each
    // seat's prize caption and the figures of the count-up.
    int16_t ChestAniTime = 0;
    std::array<double, 2> ChestTextPos{};
    std::array<QString, 4> PrizeLists{};
    std::array<float, 4> PrizeStepGold{};
    std::array<double, 4> PrizeShownGold{};
    int16_t PrizeNameWidth = 0;
    int16_t PrizeDigitCount = 0;
    int16_t DBQS_flag = False;
    int16_t DBQS_Num = 0;
    // When the player last sent an emoticon; none while he sent none.
    TickStamp DBQ_click_time;

};

} // namespace torvelle::play
