#pragma once
// The match messages of sign-ups, the schedule, the match-information file
// and the server clock: a struct each, the client's decoder and the
// stand-in server's encoder; and the client's match requests with the
// server's decoders.
#include "wire/MsgFrame.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace torvelle::wire {

// Type 72 from the server: the reply to a sign-up.
struct MatchSignReply {
    int32_t id = 0;          // 16..19
    int32_t start = 0;       // 20..23, seconds
    uint8_t result = 0;      // 24: 1 signed up
    int32_t signNum = 0;     // 25..26
    int32_t pool = 0;        // 27..30
    QString text{};          // 31..255
    friend bool operator==(const MatchSignReply&, const MatchSignReply&) = default;
};
MatchSignReply DecodeMatchSignReply(const MsgFrame& f);
MsgFrame EncodeMatchSignReply(const MatchSignReply& m);

// Type 73: a sign-up withdrawn.
struct MatchUnsign {
    int32_t id = 0;          // 16..19
    int32_t start = 0;       // 20..23 (not used by the client)
    uint8_t result = 0;      // 24: 1 withdrawn
    QString text{};          // 25..255
    friend bool operator==(const MatchUnsign&, const MatchUnsign&) = default;
};
MatchUnsign DecodeMatchUnsign(const MsgFrame& f);
MsgFrame EncodeMatchUnsign(const MatchUnsign& m);

// Type 74: the runs the player is signed up for, nine bytes each from 17.
// At most 28 fit the frame; a larger count reads 28.
struct MySignList {
    static constexpr int MaxEntries = 28;
    struct Entry {
        int32_t id = 0;
        int32_t start = 0;
        uint8_t state = 0;   // 2 under way
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    std::vector<Entry> entries{};
    friend bool operator==(const MySignList&, const MySignList&) = default;
};
MySignList DecodeMySignList(const MsgFrame& f);
MsgFrame EncodeMySignList(const MySignList& m);

// Type 80: the match-information file. The digest at 16..47 and the URL
// from 48 are GBK texts ended by a zero byte; after the URL's zero byte z
// come three unused bytes and the room base (z+4..z+7).
struct MatchConfig {
    QString digest{};        // as read, not trimmed
    QString url{};           // as read, not trimmed
    bool hasRoomBase = false;   // the URL's zero byte was found
    uint32_t roomBase = 0;
    friend bool operator==(const MatchConfig&, const MatchConfig&) = default;
};
MatchConfig DecodeMatchConfig(const MsgFrame& f);
MsgFrame EncodeMatchConfig(const MatchConfig& m);

// Type 81 from the server: its clock, seconds since 1970-01-01.
struct ServerClock {
    int32_t seconds = 0;     // 16..19
    friend bool operator==(const ServerClock&, const ServerClock&) = default;
};
ServerClock DecodeServerClock(const MsgFrame& f);
MsgFrame EncodeServerClock(const ServerClock& m);

// Type 82: the schedule, fourteen bytes per match from 17. At most 18 fit
// the frame; a larger count reads 18.
struct MatchList {
    static constexpr int MaxEntries = 18;
    struct Entry {
        int32_t id = 0;
        bool hasRun = true;     // false: the start's top byte is above 0x7F
        int32_t start = 0;
        int32_t duration = 0;
        int32_t pool = 0;       // 16-bit on the wire
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    int count = 0;              // byte 16 as sent
    std::vector<Entry> entries{};
    friend bool operator==(const MatchList&, const MatchList&) = default;
};
MatchList DecodeMatchList(const MsgFrame& f);
MsgFrame EncodeMatchList(const MatchList& m);

// Type 90: the automatic sign-up window in seconds.
struct AutoSignTime {
    int32_t seconds = 0;     // 16..19
    friend bool operator==(const AutoSignTime&, const AutoSignTime&) = default;
};
AutoSignTime DecodeAutoSignTime(const MsgFrame& f);
MsgFrame EncodeAutoSignTime(const AutoSignTime& m);

// The client's requests: sign-up (72) and ranking (79) with a match id at
// 16..19, and the time request (81) without a body.
MsgFrame EncodeSignRequest(int32_t id);
MsgFrame EncodeSortRequest(int32_t id);
MsgFrame EncodeTimeRequest();
// The id of a sign-up or ranking request, as the stand-in server reads it.
int32_t DecodeRequestId(const MsgFrame& f);

} // namespace torvelle::wire
