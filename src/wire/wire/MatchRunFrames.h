#pragma once
// The server's messages about match runs and the match room, one struct
// each with its decoder and the server's encoder: a run's state (75), the
// player's live and final place (77, 78), a ranking slice (79), the next run
// (83), sign-up counts (87), the jade pool (88), the champion (89), another
// seat's gold (92) and the room's standings (47).
//
// Numbers the protocol never carries (a four-byte id, start, place, score,
// count or pool with its top bit set, a two-byte count of 32768 or more, a
// place beyond 32767) make the decoder give nothing: the frame changes
// nothing. Lists longer than their frame are cut to what fits (logged).
#include "wire/MsgFrame.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace torvelle::wire {

// Type 75.
struct RunStateChange {
    int32_t id = 0;
    int32_t start = 0;    // server seconds
    uint8_t state = 0;    // 1 started, 2 ended, 3 cancelled
    QString text;
    friend bool operator==(const RunStateChange&, const RunStateChange&) = default;
};
std::optional<RunStateChange> DecodeRunStateChange(const MsgFrame& f);
MsgFrame EncodeRunStateChange(const RunStateChange& m);

// Types 77 (live) and 78 (final).
struct RunPlace {
    int32_t id = 0;
    int32_t start = 0;
    int32_t place = 0;    // 0 = not ranked; at most 32767
    int32_t score = 0;
    friend bool operator==(const RunPlace&, const RunPlace&) = default;
};
std::optional<RunPlace> DecodeLivePlace(const MsgFrame& f);
MsgFrame EncodeLivePlace(const RunPlace& m);
std::optional<RunPlace> DecodeFinalPlace(const MsgFrame& f);
MsgFrame EncodeFinalPlace(const RunPlace& m);

// Type 79: up to six ranking rows from place `first`.
struct RankRow {
    QString name;
    int32_t score = 0;
    friend bool operator==(const RankRow&, const RankRow&) = default;
};
struct RankSlice {
    int32_t id = 0;
    int32_t start = 0;
    int16_t first = 1;    // 1..32767, and the last row's place too
    std::vector<RankRow> rows;
    friend bool operator==(const RankSlice&, const RankSlice&) = default;
};
constexpr int RankSliceRows = 6;
std::optional<RankSlice> DecodeRankSlice(const MsgFrame& f);
MsgFrame EncodeRankSlice(const RankSlice& m);

// Type 83. A start with its top bit set means "no next run".
struct NextRun {
    int32_t id = 0;
    std::optional<int32_t> start;
    int32_t duration = 0;
    friend bool operator==(const NextRun&, const NextRun&) = default;
};
std::optional<NextRun> DecodeNextRun(const MsgFrame& f);
MsgFrame EncodeNextRun(const NextRun& m);

// Type 87.
struct SignCount {
    int32_t id = 0;
    int32_t start = 0;
    int16_t count = 0;
    int32_t pool = 0;
    friend bool operator==(const SignCount&, const SignCount&) = default;
};
std::optional<SignCount> DecodeSignCount(const MsgFrame& f);
MsgFrame EncodeSignCount(const SignCount& m);

// Type 88.
struct JadePool {
    int32_t id = 0;
    int32_t start = 0;
    int32_t pool = 0;
    friend bool operator==(const JadePool&, const JadePool&) = default;
};
std::optional<JadePool> DecodeJadePool(const MsgFrame& f);
MsgFrame EncodeJadePool(const JadePool& m);

// Type 89.
struct Champion {
    int32_t id = 0;
    int32_t start = 0;
    QString name;
    QString prize;
    friend bool operator==(const Champion&, const Champion&) = default;
};
std::optional<Champion> DecodeChampion(const MsgFrame& f);
MsgFrame EncodeChampion(const Champion& m);

// Type 92: the gold of the seat with that account name changes by amount.
struct SeatGoldChange {
    double amount = 0;    // negative when taken away
    QString account;
    friend bool operator==(const SeatGoldChange&, const SeatGoldChange&) = default;
};
SeatGoldChange DecodeSeatGoldChange(const MsgFrame& f);
MsgFrame EncodeSeatGoldChange(const SeatGoldChange& m);

// Type 47: the number of the match box and up to three standings.
struct RoomStanding {
    QString username;
    int32_t score = 0;
    int32_t place = 0;
    friend bool operator==(const RoomStanding&, const RoomStanding&) = default;
};
struct RoomStandings {
    int16_t number = 0;   // ID_num
    int16_t spare = 0;    // bytes 20-23, carried and unused
    std::vector<RoomStanding> standings;
    friend bool operator==(const RoomStandings&, const RoomStandings&) = default;
};
constexpr int RoomStandingCount = 3;
std::optional<RoomStandings> DecodeRoomStandings(const MsgFrame& f);
MsgFrame EncodeRoomStandings(const RoomStandings& m);

} // namespace torvelle::wire
