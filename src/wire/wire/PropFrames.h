#pragma once
// The prop plug-in's own frames, as the shipped plug-in and the stand-in
// server write and read them. The client only carries them: it hands the
// server's to the plug-in and sends the plug-in's unchanged.
//
//   45 prop used (plug-in -> server): 16 prop, 17 target seat bit.
//   44 prop notice (server -> plug-in): 16 prop, 17 user's seat bit,
//      18 target's seat bit, from 20 the notice text in GBK (up to 239).
//   46 hand prizes (server -> plug-in): 16 the number of winners (0..3);
//      winner i at 17 + 48 i: seat bit, gold (32-bit little-endian), the
//      prize text in GBK (43 bytes, zero-padded).
#include "wire/MsgFrame.h"

#include <QList>

namespace torvelle::wire::prop {

constexpr int UseType = 45;
constexpr int NoticeType = 44;
constexpr int PrizeType = 46;
constexpr int MaxPrizeWinners = 3;

struct PropUse {
    uint8_t prop = 0;
    uint8_t target = 0;   // seat bit
    friend bool operator==(const PropUse&, const PropUse&) = default;
};

struct PropNotice {
    uint8_t prop = 0;
    uint8_t user = 0;     // seat bits
    uint8_t target = 0;
    QString text;
    friend bool operator==(const PropNotice&, const PropNotice&) = default;
};

struct PrizeWinner {
    uint8_t seatBit = 0;
    uint32_t gold = 0;
    QString prize;
    friend bool operator==(const PrizeWinner&, const PrizeWinner&) = default;
};

MsgFrame EncodePropUse(const PropUse& u);
PropUse DecodePropUse(const MsgFrame& f);
MsgFrame EncodePropNotice(const PropNotice& n);
PropNotice DecodePropNotice(const MsgFrame& f);
// At most MaxPrizeWinners are written or read.
MsgFrame EncodeHandPrizes(const QList<PrizeWinner>& winners);
QList<PrizeWinner> DecodeHandPrizes(const MsgFrame& f);

} // namespace torvelle::wire::prop
