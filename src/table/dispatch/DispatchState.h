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
#include <optional>

namespace torvelle::dispatch {

constexpr int SettleRows = 101;

// A name and face number for the hand history.
struct HistName {
    QString Name;
    QString PicIndex;
};

struct DispatchState {
    // ---- the table as the dispatcher keeps it
    // The button bar's first button starts a hand (True) or continues one.
    int16_t StartBtnMode = True;
    // The names seen at the last seating, and how many seats were named.
    std::array<QString, 3> PrevNames{};
    int16_t NameCount = 0;
    // The table was reset for the next hand and waits for it.
    int16_t TableReset = False;
    // A hand has started at this table since the seating.
    int16_t HandStarted = False;
    // Seated players at the table.
    int16_t PlayerCount = 0;
    // The table's pictures are being laid out (user records wait).
    int16_t LoadingUI = False;
    // Hands played at this table.
    int16_t JuNum = 0;
    // The hand has ended and its results are shown.
    int16_t HandEnded = False;
    // The room's match kind (1 a plain room).
    int16_t G_MatchType = 0;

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
    std::array<std::optional<wire::UserFrame>, 3> WatchUserFrames{};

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
