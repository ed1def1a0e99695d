#pragma once
// The frames the game server sends, one struct each with its decoder (what
// the client reads) and its encoder (what the stand-in server writes). An
// encoder writes the whole frame but the token bytes, which the sender
// stamps in.
//
// The client reads only the low byte of a header word, except in the
// settlement frame (type 17), whose words are signed 16-bit values.
#include "wire/MsgFrame.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace torvelle::wire {

// The header of a received frame: byte 3 as the type, the seat's low four
// bits, and the words signed for the settlement message, else their low
// byte only.
MsgHead DecodeHead(const MsgFrame& frame);

// Type 18: the reply to the login frame.
struct LoginReply {
    int result = 0;          // w3: 1 accepted, 2 start refused, other: bad login
    int turnSeconds = 0;     // w1 And 15
    int timeoutLimit = 0;    // w0
    QString adUrl{};         // bytes 16..115, one character per byte, to a zero
    friend bool operator==(const LoginReply&, const LoginReply&) = default;
};
LoginReply DecodeLoginReply(const MsgFrame& f);
MsgFrame EncodeLoginReply(const LoginReply& m);

// Type 29: the reply to the reconnect frame.
struct ReconnectReply {
    bool accepted = false;   // w3 = 1
    friend bool operator==(const ReconnectReply&, const ReconnectReply&) = default;
};
ReconnectReply DecodeReconnectReply(const MsgFrame& f);
MsgFrame EncodeReconnectReply(const ReconnectReply& m);

// Type 9: one seat's result of the hand.
struct SeatResult {
    uint8_t seat = 0;            // seat bit (low four bits)
    int64_t totalScore = 0;      // 16..23 signed, negated on the wire when w1 = 0
    double goldChange = 0;       // 24..31 unsigned
    bool scoreFlag = false;      // 32 non-zero
    bool hasPctLabel = false;    // w1 = 1
    QString pctLabel{};          // 35..54 (a lead at 54 takes 55; zeros kept)
    uint8_t goldCapped = 0;      // 116
    int64_t bonus = 0;           // 127, negated when 126 = 1
    int64_t subTotal = 0;        // 129..136, negated when 128 = 1
    friend bool operator==(const SeatResult&, const SeatResult&) = default;
};
SeatResult DecodeSeatResult(const MsgFrame& f);
MsgFrame EncodeSeatResult(const SeatResult& m);

// Type 17: one seat's settlement column. Row r (2..100) of the column is
// frame byte 14 + r.
struct Settlement {
    static constexpr int FirstRow = 2;
    static constexpr int Rows = 99;
    uint8_t seat = 0;
    int16_t baseStake = 0;                 // w1, signed
    int16_t currency = 0;                  // w3, signed
    std::array<uint8_t, Rows> rows{};      // rows 2..100 = bytes 16..114
    uint8_t pct = 0;                       // byte 115
    friend bool operator==(const Settlement&, const Settlement&) = default;
};
Settlement DecodeSettlement(const MsgFrame& f);
MsgFrame EncodeSettlement(const Settlement& m);

// The user record a user-information frame (type 20) carries.
struct UserRecord {
    QString NickName{};    // 16..47, mixed GBK
    QString FaceCode{};    // 48..63; "m1" when empty
    uint8_t SexByte = 0;   // 64: non-zero = male
    QString PlaceName{};   // 72..79, pairs
    double Points = 0;     // 80..87
    double MemberLevel = 0;// 88..95
    double Gold = 0;       // 96..103
    double Num40 = 0;      // 104..111
    QString LevelTitle{};  // 112..127, pairs
    double Num52 = 0;      // 76..83, over the place name and the points: not written
    double Num60 = 0;      // 136..143
    double RoomWord = 0;   // 144..151
    // Counters of the player card; held wide so that no value is cut.
    int64_t LoginCount = 0, DropCount = 0, WinCount = 0, LossCount = 0;  // 152..167
    QString AccountName{}; // 168..183, single-byte
    QString TagText{};     // 184..207, pairs
    QString VoiceLang{};   // 210..217
    QString VoiceCode{};   // 218..225
    double UserId = 0;     // 226..233
    int16_t VipGrade = 0;  // 209
    friend bool operator==(const UserRecord&, const UserRecord&) = default;
};

// Type 20: a user's record and what the frame carries beside it.
struct UserFrame {
    uint8_t rawSeat = 0;       // byte 6 as sent; the seat is its low four bits
    bool ready = false;        // byte 208 = 1
    int64_t wealth = 0;        // 234..237, little-endian, unsigned
    bool wealthFlag = false;   // 238 non-zero
    bool noPlugin = false;     // 255 non-zero
    UserRecord record{};
    uint8_t seat() const { return static_cast<uint8_t>(rawSeat & 15); }
    friend bool operator==(const UserFrame&, const UserFrame&) = default;
};
UserFrame DecodeUserFrame(const MsgFrame& f);
MsgFrame EncodeUserFrame(const UserFrame& m);

// Types 3 (a seat's name) and 23 (a seat is ready, w3 = 1).
struct NameMessage {
    uint8_t seat = 0;
    int w3 = 0;
    QString name{};            // 16..31, one character per byte, to a zero
    friend bool operator==(const NameMessage&, const NameMessage&) = default;
};
NameMessage DecodeNameMessage(const MsgFrame& f);
MsgFrame EncodeSeatName(const NameMessage& m);
MsgFrame EncodeReady(const NameMessage& m);

// Type 16: the table's status.
struct TableStatus {
    enum Kind { Waiting = 0, PlayerLeft = 1, TableFormed = 2 };  // any other: gold shortage
    int kind = 0;              // w3
    uint8_t seat = 0;          // low four bits of byte 6
    int w1 = 0;                // byte 11
    int64_t wealth = 0;        // 16..19, little-endian, unsigned
    std::array<uint8_t, 4> reconnectId{};  // 268..271 as sent
    friend bool operator==(const TableStatus&, const TableStatus&) = default;
};
TableStatus DecodeTableStatus(const MsgFrame& f);
MsgFrame EncodeTableStatus(const TableStatus& m);

// Type 21: a user left the table.
struct UserLeave {
    QString name{};            // 16..31 (first byte one less when byte 8 = 1)
    bool shortCountdown = false;  // w1 = 1: ten seconds, else fifteen
    friend bool operator==(const UserLeave&, const UserLeave&) = default;
};
UserLeave DecodeUserLeave(const MsgFrame& f);
MsgFrame EncodeUserLeave(const UserLeave& m);

// Type 22: a notice that ends the own seat.
struct ExitNotice {
    QString text{};            // 16..215, mixed GBK, to a zero
    friend bool operator==(const ExitNotice&, const ExitNotice&) = default;
};
ExitNotice DecodeExitNotice(const MsgFrame& f);
MsgFrame EncodeExitNotice(const ExitNotice& m);

// Type 93: a notice for the ticker above the table.
struct MarqueeNotice {
    QString text{};            // 16..255, mixed GBK, to a zero
    friend bool operator==(const MarqueeNotice&, const MarqueeNotice&) = default;
};
MarqueeNotice DecodeMarqueeNotice(const MsgFrame& f);
MsgFrame EncodeMarqueeNotice(const MarqueeNotice& m);

// Type 91: the player's gold changes by a signed amount (sign byte 16,
// unsigned 64-bit little-endian amount 17..24); a text for the system
// messages from 25, "%d" standing for the amount.
struct MyGold {
    double amount = 0;         // negative when taken away
    QString text{};
    friend bool operator==(const MyGold&, const MyGold&) = default;
};
MyGold DecodeMyGold(const MsgFrame& f);
MsgFrame EncodeMyGold(const MyGold& m);

// Type 95: a notice of a sub-type (16..17, little-endian); its text from
// byte 18, from 19 for the sub-types 7 and 8.
struct ServerNotice {
    int subtype = 0;
    QString text{};
    friend bool operator==(const ServerNotice&, const ServerNotice&) = default;
};
ServerNotice DecodeServerNotice(const MsgFrame& f);
MsgFrame EncodeServerNotice(const ServerNotice& m);

// Type 94, sub-type 4 (byte 16): prize winners. Byte 17 = 255 announces
// news; byte 18 counts the records that follow from byte 19, each 56 + 6n
// bytes (n its item count), all numbers little-endian. Only the records that
// end by byte 271 are read.
struct PrizeWinnerRecord {
    int32_t key = 0;            // +0; 0 marks no record
    QString name{};             // +4, 16 bytes
    int32_t time = 0;           // +20, seconds since 1970 UTC
    QString text{};             // +24, 24 bytes; a long text is cut with "..."
    int16_t shortNumber = 0;    // +48
    int32_t longNumber = 0;     // +50
    // +54 the item count n, then n items of a 16-bit id and a 32-bit count
    std::vector<int32_t> itemIds{};
    std::vector<int32_t> itemCounts{};
    uint8_t kind = 0;           // +55 + 6n; 255 an ordinary win
    friend bool operator==(const PrizeWinnerRecord&, const PrizeWinnerRecord&) = default;
};
struct PrizeWinners {
    static constexpr uint8_t SubType = 4;
    static constexpr uint8_t NewsMark = 255;
    bool news = false;
    std::vector<PrizeWinnerRecord> records{};
    friend bool operator==(const PrizeWinners&, const PrizeWinners&) = default;
};
// Nothing for another sub-type.
std::optional<PrizeWinners> DecodePrizeWinners(const MsgFrame& f);
// Writes the records that fit the frame (texts cut to whole characters).
MsgFrame EncodePrizeWinners(const PrizeWinners& m);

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
    // The encoder writes the face-up tiles first.
    std::array<int16_t, Entries> faceUp{};
    int faceUpCount = 0;
    std::array<int16_t, HandPlaces> concealed{};
    int concealedCount = 0;
    friend bool operator==(const SeatSnapshot&, const SeatSnapshot&) = default;
};
SeatSnapshot DecodeSeatSnapshot(const MsgFrame& f);
MsgFrame EncodeSeatSnapshot(const SeatSnapshot& m);

// Type 4: a hand starts.
struct HandStart {
    uint8_t seat = 0;                 // banker's seat bit
    std::array<int16_t, 4> dice{};    // w0..w3: two throws of two dice
    uint8_t diceDouble = 0;           // body byte 18
    friend bool operator==(const HandStart&, const HandStart&) = default;
};
HandStart DecodeHandStart(const MsgFrame& f);
MsgFrame EncodeHandStart(const HandStart& m);

// Types 1 and 5: tiles for one seat (a deal carries four, a draw w3 only).
struct TileDraw {
    uint8_t seat = 0;
    std::array<int16_t, 4> tiles{};   // w0..w3
    friend bool operator==(const TileDraw&, const TileDraw&) = default;
};
TileDraw DecodeTileDraw(const MsgFrame& f);
MsgFrame EncodeDeal(const TileDraw& m);
MsgFrame EncodeDraw(const TileDraw& m);

// Type 13: the 3-2-1 countdown.
struct StartCountdown {
    bool start = false;               // w0 = 2
    friend bool operator==(const StartCountdown&, const StartCountdown&) = default;
};
StartCountdown DecodeStartCountdown(const MsgFrame& f);
MsgFrame EncodeStartCountdown(const StartCountdown& m);

// The kongs a turn prompt offers: byte 11 the number of concealed-kong
// tiles, byte 12 the added-kong tile, bytes 13 onward the concealed-kong
// tiles (a list of more than three runs on into the body).
struct KongOffer {
    uint8_t added = 0;
    std::vector<uint8_t> concealed{};
    friend bool operator==(const KongOffer&, const KongOffer&) = default;
};

// Type 6: a seat must act.
struct TurnPrompt {
    uint8_t seat = 0;
    uint8_t option = 0;               // b4
    int16_t claims = 0;               // w0
    KongOffer kongs{};
    uint8_t liangOffer = 0;           // body 16: 1 show hand offered, 4 drawn tile is the hint
    std::array<int16_t, 14> hints{};  // body 20..33
    uint8_t seconds = 0;              // body 100
    friend bool operator==(const TurnPrompt&, const TurnPrompt&) = default;
};
TurnPrompt DecodeTurnPrompt(const MsgFrame& f);
MsgFrame EncodeTurnPrompt(const TurnPrompt& m);

// The face-up tiles of a shown hand: byte 18 = count, 20.. codes (at most
// the 14 a hand can hold).
struct ShownTiles {
    int count = 0;
    std::array<uint8_t, 14> tiles{};
    friend bool operator==(const ShownTiles&, const ShownTiles&) = default;
};

// A declaration that may come with a discard or a claim.
struct Declaration {
    uint8_t kind = 0;                 // body 16: 1 shown hand, 2 gives up winning
    uint8_t hidden = 0;               // body 17: triplets kept face down
    ShownTiles shown{};
    friend bool operator==(const Declaration&, const Declaration&) = default;
};

// Type 2: a seat discarded.
struct SeatDiscard {
    uint8_t seat = 0;                 // low four bits
    int16_t tile = 0;                 // w3
    int16_t notDrawn = 0;             // w1
    Declaration decl{};
    friend bool operator==(const SeatDiscard&, const SeatDiscard&) = default;
};
SeatDiscard DecodeSeatDiscard(const MsgFrame& f);
MsgFrame EncodeSeatDiscard(const SeatDiscard& m);

// Type 7: a seat performed a claim.
struct SeatClaim {
    uint8_t seat = 0;
    int16_t action = 0;               // w0
    std::array<int16_t, 3> tiles{};   // w1..w3
    Declaration decl{};
    friend bool operator==(const SeatClaim&, const SeatClaim&) = default;
};
SeatClaim DecodeSeatClaim(const MsgFrame& f);
MsgFrame EncodeSeatClaim(const SeatClaim& m);

// Types 10 and 11: the own declaration accepted.
struct LiangAccept {
    uint8_t seat = 0;                 // low four bits
    uint8_t mode = 0;                 // type 11 body 16: 2 with list, 3 whole hand
    std::array<int16_t, 14> hints{};  // body 20..33
    friend bool operator==(const LiangAccept&, const LiangAccept&) = default;
};
LiangAccept DecodeLiangAccept(const MsgFrame& f);
MsgFrame EncodeShowHandAccepted(const LiangAccept& m);
MsgFrame EncodeShowHandList(const LiangAccept& m);

// Type 12: a wall tile turned face up.
struct FlipTile {
    int16_t tile = 0;                 // w3
    int16_t multiplier = 0;           // w1
    bool atOnce = false;              // body 16 = 1
    friend bool operator==(const FlipTile&, const FlipTile&) = default;
};
FlipTile DecodeFlipTile(const MsgFrame& f);
MsgFrame EncodeFlipTile(const FlipTile& m);

// Type 15: a seat's hand revealed.
struct ShowHands {
    static constexpr int MaxTiles = 18;
    uint8_t seat = 0;                 // low four bits
    std::vector<uint8_t> tiles{};     // body 16.., to the first zero
    friend bool operator==(const ShowHands&, const ShowHands&) = default;
};
ShowHands DecodeShowHands(const MsgFrame& f);
MsgFrame EncodeShowHands(const ShowHands& m);

// Type 19 as another client's line reaches this one.
struct ChatLine {
    int kind = 0;            // w0 low byte: 0 text, 1/2 quick phrase, 3 emoticon
    int number = 0;          // w3 low byte: phrase number or emoticon id
    QString text{};          // bytes 16.., mixed GBK, up to the first zero
    QString senderName{};    // bytes 217..232, single-byte, up to a zero
    int seatBit = 0;         // byte 6, low four bits
    friend bool operator==(const ChatLine&, const ChatLine&) = default;
};
ChatLine DecodeChatLine(const MsgFrame& f);
MsgFrame EncodeChatLine(const ChatLine& m);
// A chat frame meant for the prop plug-in: bytes 236..239 hold 272 or 260
// as a big-endian number.
bool IsPluginChat(const MsgFrame& f);

// Type 85: the player's whole bag. Byte 16 is the number of entries; entry
// i is the six bytes from 17 + 6 (i - 1): a 16-bit and a 32-bit count, both
// little-endian. Only the entries that end by byte 256 are read.
struct BagEntry {
    int32_t itemId = 0;      // 16-bit unsigned on the wire
    int32_t count = 0;
    friend bool operator==(const BagEntry&, const BagEntry&) = default;
};
struct BagList {
    static constexpr int MaxEntries = 40;
    std::vector<BagEntry> entries{};
    friend bool operator==(const BagList&, const BagList&) = default;
};
BagList DecodeBagList(const MsgFrame& f);
MsgFrame EncodeBagList(const BagList& m);

// Type 86: one item of the bag now has this count (0: gone).
struct BagChange {
    BagEntry item{};         // id at 16-17, count at 18-21, little-endian
    friend bool operator==(const BagChange&, const BagChange&) = default;
};
BagChange DecodeBagChange(const MsgFrame& f);
MsgFrame EncodeBagChange(const BagChange& m);

} // namespace torvelle::wire
