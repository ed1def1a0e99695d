#pragma once
// The state of props, prizes and jade tasks that the table reads.
#include "props/GoodsCatalog.h"
#include "props/JadeTasks.h"
#include "props/PrizeWinners.h"

#include "platform/Clock.h"
#include "platform/PropPlugin.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace torvelle::rewards {

// One entry of the player's bag.
struct BagItem {
    int32_t ItemId = 0;
    int32_t Count = 0;
    int16_t GoodsIndex = 0;   // the item's entry in the goods catalogue, 0 none
    friend bool operator==(const BagItem&, const BagItem&) = default;
};

// One entry of the room chip list: the room (its code as text, or "other")
// and the most prize chips a player may stake there.
struct RoomChip {
    QString Id;
    int32_t Num = 0;
    friend bool operator==(const RoomChip&, const RoomChip&) = default;
};

struct RewardsState {
    // The plug-in's end-of-hand call is due at the settlement.
    int16_t PropEndDue = 0;
    // 1 while the plug-in handles the end of the hand, 2 after the settlement.
    int16_t PropScoreState = 0;
    // The prize summary replaces the settlement sheet.
    int16_t PrizeSummary = 0;
    // The plug-in's prize show ran in this hand.
    int16_t PropShowDone = 0;
    // Jade tasks listed on the panel.
    uint8_t JadeCount = 0;
    // The prop plug-in: -1 failed to start, 0 none, 1 and more running.
    int16_t PropState = 0;
    // Cigarettes ordered during the game, held until the hand is settled.
    int32_t BuyCount = 0;
    int16_t BuyPending = False;

    // The prop plug-in (its state is PropState above): kept when it stops,
    // released when Initdll refuses and when the program closes.
    std::unique_ptr<PropPlugin> PropObj;
    // The token the plug-in gives at its start (the VIP link uses it).
    QString VipToken;
    // The chest layout the plug-in gave at its start.
    PropChestLayout Chests;
    // The plug-in's prize text of each seat of the hand (GetScoreInfo).
    std::vector<QString> PrizeLines;
    // The plug-in's timed text on LbProp: it runs, ticks counted and to show.
    int16_t PropTextOn = False;
    int16_t PropTextTick = 0;
    int16_t PropTextTicks = 0;
    // The result board is due after the pop-ups (stamp in ms).
    int16_t ScoreFormDue = 0;
    TickStamp ScoreDueTime;

    // The reward pop-ups after a tournament hand (stamps in ms).
    // The prize amount to show (0 = none) and whether it still waits for
    // the amount banner or the banner's final digits.
    double AmountValue = 0;
    // The prize-pool label: the value shown or rolled to, the roll's start
    // (ms), kind and step, and whether the tick rolls it.
    double PopupValue = 0;
    TickStamp PopupStart;
    int16_t PopupKind = 0;
    int16_t PopupStep = 0;
    int16_t PrizeLabelOn = False;
    int16_t AmountDigits = False;
    // The amount banner is stepped by the tick: its step (0 start, 1 slow
    // spin, 5 fast spin, 10 stop, 11 final digits shown) and when it changed.
    int16_t AmountPopupOn = False;
    uint8_t AmountStep = 0;
    TickStamp AmountStepTime;
    // The jade count as text, one digit picture per character; the jade
    // banner is up; its digits wait for the continue click.
    QString JadeAmount;
    int16_t JadeGainOn = False;
    TickStamp JadeGainTime;
    int16_t JadeDigitsOn = False;
    // The continue sequence runs, and the time of its last step.
    int16_t DigitsOn = False;
    TickStamp DigitsTime;
    // The most cigarettes the player may stake a hand in this room; 0 not
    // yet worked out.
    int32_t RoomChipMax = 0;
    // The site's goods catalogue and its picture download queue.
    GoodsCatalog Goods;
    // The player's bag (entries 1..; element 0 unused) and its display slots
    // in the goods window (one slot holds at most 999999 of an item).
    std::vector<BagItem> MyBag{BagItem{}};
    std::vector<BagItem> BagShow{BagItem{}};
    // The room chip list of the match-information file: entries
    // 1..RoomChipCount, entry 0 never filled.
    std::vector<RoomChip> RoomChips{RoomChip{}};
    int16_t RoomChipCount = 0;
    // The jade levels and tasks of jadetask.xml.
    JadeTables Jade;
    // The prize winners list and its panel's drawing values.
    PrizeListState PrizeList;
};

} // namespace torvelle::rewards
