#pragma once
// The 272-byte frames of the game protocol: one encoder per message the
// server sends, one decoder per message it receives.
#include "Scoring.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace tableserver {

constexpr int kFrameSize = 272;
using Frame = std::array<std::uint8_t, kFrameSize>;
using Token = std::array<std::uint8_t, 2>;

enum MsgType : int {
    kDeal = 1, kDiscard = 2, kSeatName = 3, kHandStart = 4, kDraw = 5, kTurnPrompt = 6,
    kAction = 7, kSeatResult = 9, kLiangDaoPick = 10, kLiangDaoList = 11, kShowHands = 15,
    kTableState = 16, kSettle = 17, kLogin = 18, kChat = 19, kUserInfo = 20, kUserLeave = 21,
    kExitNotice = 22, kReady = 23, kHeartbeat = 24, kReconnect = 28, kReconnectReply = 29,
    kSnapshot = 40,
};

// Action codes of claims and their results.
enum ActionCode : int {
    kActPass = 1, kActChow = 4, kActPong = 8, kActDirectKong = 16, kActConcealedKong = 32,
    kActAddedKong = 64, kActWin = 128,
};

// Header access.
int frameType(const Frame& f);
int frameSeat(const Frame& f);  // byte 6, low four bits
int frameOption(const Frame& f);  // byte 7
int frameWord(const Frame& f, int i);  // signed 16-bit big-endian word i (0..3)
Token frameToken(const Frame& f);
std::uint32_t frameReconnectId(const Frame& f);

struct Header {
    int type = 0;
    std::uint8_t seat = 0;
    std::uint8_t option = 0;
    std::array<int, 4> w{};
};
// A frame with the header and the token bytes set and an empty body.
Frame makeFrame(const Header& h, Token token);

QByteArray toGbk(const QString& text);

// ---- Server to client -------------------------------------------------

struct UserRecord {
    QString nickName;
    QString account;
    QString faceCode = QStringLiteral("m1");
    std::uint8_t sex = 1;
    std::uint64_t gold = 10000;
    std::uint64_t points = 100;
    QString levelTitle = QStringLiteral("新手");
    QString tag = QStringLiteral("玩家");
    QString voiceLang = QStringLiteral("27");
    QString voiceCode = QStringLiteral("10");
    std::uint64_t userId = 0;
    bool ready = false;
};

struct PromptInfo {
    std::uint8_t option = 0;   // echoed by the client in byte 7
    int claims = 0;            // action bits offered
    bool mayDeclare = false;   // 亮倒 offered, with the hint tiles
    Tiles hints;               // at most 14
    int seconds = 8;
};

struct SnapshotSeat {
    int riverCount = 0;
    int frontTaken = 0;
    int backWord = 0;
    Tiles faceUp;     // meld tiles, a kong's four included
    Tiles concealed;
};

Frame encodeLoginReply(Token t, int result, int turnSeconds, int timeoutLimit);
Frame encodeSeatName(Token t, std::uint8_t seat, const QString& account);
Frame encodeUserInfo(Token t, std::uint8_t seat, const UserRecord& u);
Frame encodeReady(Token t, std::uint8_t seat, const QString& account);
Frame encodeHandStart(Token t, std::uint8_t bankerBit, std::array<int, 4> dice, bool diceDouble);
Frame encodeDeal(Token t, std::uint8_t seat, std::array<Tile, 4> tiles);
Frame encodeDraw(Token t, std::uint8_t seat, Tile tile);
Frame encodeTurnPrompt(Token t, std::uint8_t seat, const PromptInfo& p);
Frame encodeDiscard(Token t, std::uint8_t seat, Tile tile, int declareKind, int hiddenTriplets);
Frame encodeAction(Token t, std::uint8_t seat, int action, std::array<Tile, 3> tiles,
                   int declareKind = 0, int hiddenTriplets = 0);
Frame encodeLiangDaoPick(Token t, std::uint8_t seat);
Frame encodeLiangDaoList(Token t, std::uint8_t seat, int mode, const Tiles& hints);
Frame encodeShowHands(Token t, std::uint8_t seat, const Tiles& concealed);
Frame encodeTableState(Token t, std::uint8_t seatByte, int status, int w1,
                       std::uint32_t wealth, std::uint32_t reconnectId);
Frame encodeSeatResult(Token t, std::uint8_t seat, const SeatSettlement& s);
Frame encodeSettle(Token t, std::uint8_t seat, const Settlement& s, int seatIndex,
                   const QString& levelTitle);
Frame encodeUserLeave(Token t, const QString& account);
Frame encodeExitNotice(Token t, const QString& text);
Frame encodeReconnectReply(Token t, int result);
Frame encodeSnapshot(Token t, std::uint8_t seat, const SnapshotSeat& s);

// The back-count word of a snapshot for a number of tiles taken from the back.
int snapshotBackWord(int backTaken);

// ---- Client to server -------------------------------------------------

struct LoginRequest {  // types 18 and 28
    bool reconnect = false;
    QString account;
    QString credential;
    Token token{};
    std::uint32_t reconnectId = 0;
};
struct DiscardRequest {  // type 2
    int seat = 0;
    int option = 0;
    Tile tile = 0;
    int flag = 0;
};
struct ActionRequest {  // type 7
    int seat = 0;
    int option = 0;
    int action = 0;
    std::array<Tile, 3> tiles{};
    bool declares = false;  // the show-hand list is appended
    Tiles hiddenTriplets;   // at most 4
};
struct ContinueRequest {  // type 16
    int seat = 0;
    bool ready = false;    // w3 = 1
    bool standUp = false;  // the stand-up frame: no token, all words 0
};
struct HeartbeatRequest {  // type 24
    int seat = 0;
};

std::optional<LoginRequest> decodeLogin(const Frame& f);
std::optional<DiscardRequest> decodeDiscard(const Frame& f);
std::optional<ActionRequest> decodeAction(const Frame& f);
std::optional<ContinueRequest> decodeContinue(const Frame& f);
std::optional<HeartbeatRequest> decodeHeartbeat(const Frame& f);

} // namespace tableserver
