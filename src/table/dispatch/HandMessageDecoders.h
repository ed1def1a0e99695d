#pragma once
// The hand-play messages from the server, each decoded from the received
// header and frame into named fields.
#include "wire/MsgFrame.h"

#include <array>
#include <cstdint>

namespace torvelle::dispatch {

// Type 4: a hand starts.
struct HandStart {
    uint8_t seat = 0;                 // banker's seat bit
    std::array<int16_t, 4> dice{};    // w0..w3: two throws of two dice
    uint8_t diceDouble = 0;           // body byte 18
};
HandStart DecodeHandStart(const MsgHead& h, const MsgFrame& f);

// Types 1 and 5: tiles for one seat (a deal carries four, a draw w3 only).
struct TileDraw {
    uint8_t seat = 0;                 // as received
    std::array<int16_t, 4> tiles{};   // w0..w3
};
TileDraw DecodeTileDraw(const MsgHead& h);

// Type 13: the 3-2-1 countdown.
struct StartCountdown {
    bool start = false;               // w0 = 2
};
StartCountdown DecodeStartCountdown(const MsgHead& h);

// Type 6: a seat must act.
struct TurnPrompt {
    uint8_t seat = 0;
    uint8_t option = 0;               // b4
    int16_t claims = 0;               // w0
    uint8_t liangOffer = 0;           // body 16: 1 show hand offered, 4 drawn tile is the hint
    std::array<int16_t, 14> hints{};  // body 20..33
    uint8_t seconds = 0;              // body 100
};
TurnPrompt DecodeTurnPrompt(const MsgHead& h, const MsgFrame& f);

// A declaration that may come with a discard or a claim.
struct Declaration {
    uint8_t kind = 0;                 // body 16: 1 shown hand, 2 gives up winning
    uint8_t hidden = 0;               // body 17: triplets kept face down
};

// Type 2: a seat discarded.
struct Discard {
    uint8_t seat = 0;                 // low four bits
    int16_t tile = 0;                 // w3
    int16_t notDrawn = 0;             // w1
    Declaration decl;
};
Discard DecodeDiscard(const MsgHead& h, const MsgFrame& f);

// Type 7: a seat performed a claim.
struct Claim {
    uint8_t seat = 0;                 // as received
    int16_t action = 0;               // w0
    std::array<int16_t, 3> tiles{};   // w1..w3
    Declaration decl;
};
Claim DecodeClaim(const MsgHead& h, const MsgFrame& f);

// Types 10 and 11: the own declaration accepted.
struct LiangAccept {
    uint8_t seat = 0;                 // low four bits
    uint8_t mode = 0;                 // type 11 body 16: 2 with list, 3 whole hand
    std::array<int16_t, 14> hints{};  // body 20..33
};
LiangAccept DecodeLiangAccept(const MsgHead& h, const MsgFrame& f);

// Type 12: a wall tile turned face up.
struct FlipTile {
    int16_t tile = 0;                 // w3
    int16_t multiplier = 0;           // w1
    bool atOnce = false;              // body 16 = 1
};
FlipTile DecodeFlipTile(const MsgHead& h, const MsgFrame& f);

// Type 15: every hand is revealed.
struct ShowHands {
    uint8_t seat = 0;                 // low four bits
};
ShowHands DecodeShowHands(const MsgHead& h);

// The face-up tiles of a shown hand in the frame: byte 18 = count, 20.. codes
// (at most the 14 a hand can hold).
struct ShownTiles {
    int count = 0;
    std::array<uint8_t, 14> tiles{};
};
ShownTiles DecodeShownTiles(const MsgFrame& f);

} // namespace torvelle::dispatch
