#pragma once
// The state the dispatcher keeps between messages: the user records, the
// settlement values of the hand, the counters of the seating messages and
// the table's flags.
#include "dispatch/SnapshotState.h"
#include "dispatch/UserInfo.h"
#include "wire/MsgFrame.h"

#include <QString>
#include <array>
#include <cstdint>

namespace torvelle::dispatch {

constexpr int SettleRows = 101;

// A name and face number for the hand history.
struct HistName {
    QString Name;
    QString PicIndex;
};

struct DispatchState {
    // Start values and the flags of the table that start-up, the tick and
    // hand play share live in their states (conn, play, view); these are
    // the dispatcher's own.

    // ---- login
    // The advertisement page of the login reply; totals since login.
    QString AdUrl;
    std::array<double, 3> SessionTotal{};

    // ---- seating and user records
    std::array<UserInfo, 3> Users{};
    // Type-3 frames (and user frames while the seat wind is due) counted.
    int16_t UserFrameCount = 0;
    // The seat-wind draw is due once the user frames are in.
    int16_t ShowWindReq = 0;
    // The VIP badges are animated.
    int16_t VipBadges = 0;
    // The wealth multiplier of the table (0 none) and per seat.
    int64_t WealthDouble = 0;
    std::array<int64_t, 4> WealthMul{};
    // Each seat's voice code, and the voice numbers given out at this table.
    std::array<QString, 3> SavedVoice{};
    std::array<int16_t, 6> ManVoiceUsed{};
    std::array<int16_t, 6> WomanVoiceUsed{};
    std::array<HistName, 4> HistNames{};
    // The three user frames a watcher keeps before it seats the table.
    std::array<MsgFrame, 3> WatchUserFrames{};

    // ---- table status
    // A hand runs: from the hand start until the score change.
    int16_t HandLive = 0;
    // The table is in a hand or ready phase.
    int16_t TableActive = 0;
    // The next waiting status or departure ends the hand state.
    int16_t HandEndPending = -1;
    // The id the reconnect frame sends back, as its four bytes.
    std::array<uint8_t, 4> ReconnectId{};

    // ---- hand results
    // Settlement values by row (0..100) and relative seat; rows 0 and 1 are
    // signed words, the others one frame byte each.
    std::array<std::array<int16_t, 3>, SettleRows> SettleTable{};
    int16_t SettleFrames = 0;
    uint8_t SettlePct = 0;
    QString PctLabel;
    std::array<uint8_t, 3> GoldCapped{};
    // Hand results per seat: flags and gold change.
    std::array<int16_t, 4> ScoreFlags{};
    std::array<double, 4> GoldChange{};
    // The wealth-multiplier text the settlement shows.
    QString PropLine;

    // ---- table snapshot after a reconnection
    SnapshotState Snap;
};

} // namespace torvelle::dispatch
