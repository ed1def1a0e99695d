#pragma once
// The prize winners the server announces: the nine newest, and besides them
// up to three big prizes that are no longer among the newest.
#include "platform/Flags.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace torvelle {
struct Table;
}

namespace torvelle::rewards {

// A winner's kind when the win is an ordinary one; any other is a big prize.
constexpr uint8_t OrdinaryWin = 255;

struct PrizeWinner {
    int32_t WinKey = 0;   // ordering key, newest largest; 0 an empty slot
    QString WinnerName;
    int32_t WinTime = 0;  // seconds since 1970-01-01 00:00 UTC
    QString WinText;
    int16_t WinShort = 0;
    int32_t WinLong = 0;
    uint8_t WinItemCount = 0;
    // Goods ids and counts of the items won, used from element 1.
    std::vector<int32_t> WinItemIds{0};
    std::vector<int32_t> WinItemCounts{0};
    uint8_t WinKind = 0;
    friend bool operator==(const PrizeWinner&, const PrizeWinner&) = default;
};

struct PrizeListState {
    // Slots 1..9, largest key first; slot 0 holds nothing.
    std::array<PrizeWinner, 10> PrizeWinners{};
    // Big prizes in slots 1..3; slot 0 holds nothing.
    std::array<PrizeWinner, 4> BigPrizes{};
    // BigPrizes slots with a key, counted when a big prize is filed.
    int16_t BigPrizeCount = 0;
    // The server announced news since the panel was last opened.
    int16_t PrizeRefresh = False;
    // The list has not been asked for since the set-up.
    int16_t PrizeFirstOpen = True;
    // The drawing: distance from one column centre to the next, the first
    // column's centre, the rows' top offset and pitch (pixels).
    std::array<int16_t, 6> PrizeColStep{120, 130, 105, 140, 120, 90};
    float PrizeLeft = 60;
    float PrizeTop = 60;
    int16_t PrizeRowHeight = 20;
};

// Files one record: a new key takes its place among the newest; the one
// that leaves the visible rows, or the record itself when all nine are
// newer, joins the big prizes when its kind is not ordinary.
void AddPrizeWinner(PrizeListState& s, const PrizeWinner& rec);

// The set-up of the list and its panel: the drawing values, the panel's
// place (hidden), both lists emptied, the first opening asks for the whole.
void InitPrizeList(Table& c);

} // namespace torvelle::rewards
