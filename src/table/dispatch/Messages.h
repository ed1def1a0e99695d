#pragma once
// The server messages this folder handles, each decoded from the received
// header and frame into named fields, so that no handler reads raw offsets.
#include "dispatch/DispatchState.h"
#include "wire/MsgFrame.h"

#include <QString>
#include <array>
#include <cstdint>

namespace torvelle::dispatch {

// Type 18: the reply to the login frame.
struct LoginReply {
    int result = 0;          // w3: 1 accepted, 2 start refused, other: bad login
    int turnSeconds = 0;     // w1 And 15
    int timeoutLimit = 0;    // w0
    QString adUrl;           // bytes 16..115, one character per byte, to a zero
};
LoginReply DecodeLoginReply(const MsgHead& h, const MsgFrame& f);

// Type 29: the reply to the reconnect frame (its frame is not kept).
struct ReconnectReply {
    bool accepted = false;   // w3 = 1
};
ReconnectReply DecodeReconnectReply(const MsgHead& h);

// Type 9: one seat's result of the hand.
struct SeatResult {
    uint8_t seat = 0;            // seat bit (low four bits)
    int64_t totalScore = 0;      // 16..23 signed, negated when w1 = 0
    double goldChange = 0;       // 24..31 unsigned
    bool scoreFlag = false;      // 32 non-zero
    bool hasPctLabel = false;    // w1 = 1
    QString pctLabel;            // 35..54 (a lead at 54 takes 55; zeros kept)
    uint8_t goldCapped = 0;      // 116
    int64_t bonus = 0;           // 127, negated when 126 = 1
    int64_t subTotal = 0;        // 129..136, negated when 128 = 1
};
SeatResult DecodeSeatResult(const MsgHead& h, const MsgFrame& f);

// Type 17: one seat's settlement column.
struct Settlement {
    uint8_t seat = 0;
    int16_t baseStake = 0;                 // w1, signed
    int16_t currency = 0;                  // w3, signed
    std::array<uint8_t, SettleRows - 2> rows{};  // rows 2..100 = bytes 16..114
    uint8_t pct = 0;                       // byte 115
};
Settlement DecodeSettlement(const MsgHead& h, const MsgFrame& f);

// Type 20: the extras of a user-information frame beside the record.
struct UserFrame {
    uint8_t seat = 0;          // low four bits of byte 6
    uint8_t rawSeat = 0;       // byte 6 as sent
    QString accountName;       // 168..183
    bool ready = false;        // byte 208 = 1
    int64_t wealth = 0;        // 234..237, little-endian, unsigned
    bool wealthFlag = false;   // 238 non-zero
    bool noPlugin = false;     // 255 non-zero
};
UserFrame DecodeUserFrame(const MsgHead& h, const MsgFrame& f);

// Types 3 and 23: a name (and for 23 the ready word).
struct NameMessage {
    uint8_t seat = 0;
    int w3 = 0;
    QString name;              // 16..31, one character per byte, to a zero
};
NameMessage DecodeNameMessage(const MsgHead& h, const MsgFrame& f);

// Type 16: the table's status.
struct TableStatus {
    enum Kind { Waiting = 0, PlayerLeft = 1, TableFormed = 2 };  // any other: gold shortage
    int kind = 0;              // w3
    uint8_t seat = 0;          // low four bits of byte 6
    int w1 = 0;                // byte 11
    int64_t wealth = 0;        // 16..19, little-endian, unsigned
    std::array<uint8_t, 4> reconnectId{};  // 268..271 as sent
};
TableStatus DecodeTableStatus(const MsgHead& h, const MsgFrame& f);

// Type 21: a user left the table.
struct UserLeave {
    QString name;              // 16..31 (first byte one less when byte 8 = 1)
    bool shortCountdown = false;  // w1 = 1: ten seconds, else fifteen
};
UserLeave DecodeUserLeave(const MsgHead& h, const MsgFrame& f);

// Type 22: a notice that ends the own seat.
struct ExitNotice {
    QString text;              // 16..215, mixed GBK, to a zero
};
ExitNotice DecodeExitNotice(const MsgFrame& f);

// Type 40: one seat of the table snapshot after a reconnection.
struct SeatSnapshot {
    static constexpr int Entries = 24;
    static constexpr int HandPlaces = 14;
    uint8_t seat = 0;              // low four bits of byte 6
    int riverCount = 0;            // b4: the seat's discards
    int frontCount = 0;            // byte 11: wall positions taken from the front
    int backCount = 0;             // byte 15: moves the back pointer
    // Entries 16 + 2i (kind, high nibble) / 17 + 2i (tile), in frame order:
    // kind 2 face-up tiles (all 24 may be), kind 1 concealed tiles (the
    // first 14; later ones have no place and are dropped), others nothing.
    std::array<TileCode, Entries> faceUp{};
    int faceUpCount = 0;
    std::array<TileCode, HandPlaces> concealed{};
    int concealedCount = 0;
};
SeatSnapshot DecodeSeatSnapshot(const MsgHead& h, const MsgFrame& f);

} // namespace torvelle::dispatch
