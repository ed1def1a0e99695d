#pragma once
// Scoring of a finished hand: the patterns of the winning hand, the win
// payments and the kong payments, per seat.
#include "HandRules.h"

#include <array>
#include <cstdint>

namespace tableserver {

// Pattern bits of the winning-hand word (huPaiKind), as the result board reads them.
constexpr std::uint32_t kPatPiHu = 0x01, kPatPengPengHu = 0x02, kPatQiDui = 0x04,
                        kPatLongQiDui = 0x08, kPatQingYiSe = 0x10u << 16;

struct FinishedHand {
    int winner = -1;     // -1: drawn hand (黄庄)
    int discarder = -1;  // -1: self-drawn
    int banker = 0;
    Tile winTile = 0;
    std::array<Tiles, 3> concealed;  // the winner's includes the winning tile
    std::array<Melds, 3> melds;
    std::array<bool, 3> declared{};  // 亮倒
    bool winOnKongDraw = false;      // 杠开
    bool discardAfterKong = false;   // 杠上炮
    bool lastTile = false;           // 海捞
    int baseStake = 10;
};

struct KongRecord {
    std::uint8_t kind = 0;   // 1 direct, 2 added, 3 concealed
    Tile tile = 0;
    std::uint8_t payerBit = 0;  // direct kong only
};

struct SeatSettlement {
    std::uint32_t huPaiKind = 0;
    bool discardedWinner = false, selfDrawn = false, lastTile = false, banker = false,
         discardAfterKong = false, won = false, declared = false, winOnKongDraw = false;
    bool handHasWinner = false;
    std::int64_t huAmount = 0;    // win payments, signed
    std::int64_t kongAmount = 0;  // kong payments, signed
    std::int64_t handAmount() const { return huAmount + kongAmount; }
    std::vector<KongRecord> kongs;
};

struct Settlement {
    int baseStake = 10;
    std::array<SeatSettlement, 3> seats;
};

// The pattern word of a winning hand, and its multiplier (番).
std::uint32_t winPatterns(const Tiles& concealed, const Melds& melds);
int patternFan(std::uint32_t patterns);

Settlement settle(const FinishedHand& hand);

} // namespace tableserver
